#include "engine/events/SubscriptionBag.h"

#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace engine {
namespace {

// A target that reports each disconnection, so a test can act in the middle of
// one, as a routine that ends and makes its owner react does.
class ReportingTarget final : public SubscriptionTarget {
public:
    std::function<void(std::uint64_t)> onUnsubscribe;
    std::vector<std::uint64_t> unsubscribed;

    void Unsubscribe(std::uint64_t id) override {
        unsubscribed.push_back(id);
        if (onUnsubscribe) {
            onUnsubscribe(id);
        }
    }
};

// Anything with a lifetime bag can own subscriptions, as a component does.
struct Owner {
    SubscriptionBag bag;
    SubscriptionBag& LifetimeBag() { return bag; }
};

class SubscriptionBagTest : public ::testing::Test {
protected:
    Event<> _event;
    int _calls = 0;

    Subscription Counter() {
        return _event.Subscribe([this] { ++_calls; });
    }
};

TEST_F(SubscriptionBagTest, HoldsSubscriptionsUntilCleared) {
    SubscriptionBag bag;
    bag.Add(Counter());
    Subscription second = Counter();
    second.In(bag);
    // In() takes the connection out of the handle.
    EXPECT_FALSE(second.Connected()); // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(bag.Count(), 2);
    _event.Raise();
    EXPECT_EQ(_calls, 2);

    bag.Clear();
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_FALSE(_event.HasSubscribers());
    _event.Raise();
    EXPECT_EQ(_calls, 2);

    // Clearing is not the end of the bag.
    EXPECT_FALSE(bag.IsDisposed());
    bag.Add(Counter());
    EXPECT_EQ(bag.Count(), 1);
    _event.Raise();
    EXPECT_EQ(_calls, 3);
}

TEST_F(SubscriptionBagTest, DisposedBagDisconnectsEverythingAddedLater) {
    SubscriptionBag bag;
    bag.Add(Counter());
    bag.Dispose();
    EXPECT_TRUE(bag.IsDisposed());
    EXPECT_EQ(bag.Count(), 0);
    bag.Add(Counter());
    Counter().In(bag);
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_FALSE(_event.HasSubscribers());
    _event.Raise();
    EXPECT_EQ(_calls, 0);
    bag.Clear();
    EXPECT_TRUE(bag.IsDisposed());
}

TEST_F(SubscriptionBagTest, DestroyingTheBagOrItsOwnerDisconnects) {
    {
        SubscriptionBag bag;
        bag.Add(Counter());
    }
    {
        Owner owner;
        Counter().OwnedBy(owner);
        EXPECT_EQ(owner.bag.Count(), 1);
        _event.Raise();
    }
    EXPECT_FALSE(_event.HasSubscribers());
    _event.Raise();
    EXPECT_EQ(_calls, 1);
}

TEST_F(SubscriptionBagTest, ClearAlsoDisposesWhatIsAddedWhileClearing) {
    auto target = std::make_shared<ReportingTarget>();
    SubscriptionBag bag;
    target->onUnsubscribe = [&](std::uint64_t id) {
        if (id == 1) {
            bag.Add(Subscription(target, 3));
        }
    };
    bag.Add(Subscription(target, 1));
    bag.Add(Subscription(target, 2));
    bag.Clear();
    EXPECT_EQ(target->unsubscribed, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_FALSE(bag.IsDisposed());
}

TEST_F(SubscriptionBagTest, DisposeAlsoDisposesWhatIsAddedWhileDisposing) {
    auto target = std::make_shared<ReportingTarget>();
    SubscriptionBag bag;
    target->onUnsubscribe = [&](std::uint64_t id) {
        if (id == 1) {
            bag.Add(Subscription(target, 2));
        }
    };
    bag.Add(Subscription(target, 1));
    bag.Dispose();
    EXPECT_EQ(target->unsubscribed, (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(bag.Count(), 0);
}

TEST_F(SubscriptionBagTest, EachConnectionIsDisconnectedOnceHoweverOftenItIsDisposed) {
    auto target = std::make_shared<ReportingTarget>();
    Subscription subscription(target, 7);
    subscription.Dispose();
    subscription.Dispose();
    Subscription moved(target, 8);
    Subscription taker(std::move(moved));
    // The moved-from handle must do nothing.
    moved.Dispose(); // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    taker.Dispose();
    {
        // Disposing from inside the disconnection itself is not a second one.
        Subscription reentrant(target, 9);
        target->onUnsubscribe = [&](std::uint64_t) { reentrant.Dispose(); };
        reentrant.Dispose();
    }
    EXPECT_EQ(target->unsubscribed, (std::vector<std::uint64_t>{7, 8, 9}));
}

} // namespace
} // namespace engine
