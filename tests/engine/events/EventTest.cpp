#include "engine/events/Event.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EventTest, RaisesInSubscriptionOrder) {
    Event<int> event;
    std::vector<int> calls;
    Subscription a = event.Subscribe([&](int v) { calls.push_back(v); });
    Subscription b = event.Subscribe([&](int v) { calls.push_back(v * 10); });
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 20}));
}

} // namespace
} // namespace engine
