/*
 * Exercises MessageBus, which passes a published message to the receivers registered for that
 * message's exact class. Record subscribes a receiver that notes its name and the message's value,
 * and most tests compare those notes with the expected order. The class is the dynamic one, so a
 * message published through a base reference reaches receivers of the derived class and not those
 * of the base. Receivers that come, go or throw during a publish follow the same rules as event
 * handlers. ReceiverCount shows whether disposed receivers have really left.
 */
#include "engine/events/MessageBus.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Has no virtual function, so the type known at the call is the one that decides who receives it.
struct Plain {
    int value = 0;
};

struct BaseMessage {
    // The virtual destructor makes the class polymorphic, which lets the real class of a message
    // be found through a base reference.
    virtual ~BaseMessage() = default;
    int value = 0;
};

struct DerivedMessage : BaseMessage {
    std::string extra;
};

// A second base in front of BaseMessage puts that part of the object away from
// its start: a receiver must still get the whole object, not the base's address.
struct Padding {
    virtual ~Padding() = default;
    double padding[4] = {1.0, 2.0, 3.0, 4.0};
};

// The order of the bases matters: Padding comes first so that the BaseMessage part does not start
// where the whole object starts.
struct OffsetMessage : Padding, BaseMessage {
    std::string extra;
};

class MessageBusTest : public ::testing::Test {
protected:
    MessageBus _bus;
    std::vector<std::string> _calls;

    // Works for any message type with a numeric value member, and the caller has to keep the
    // returned handle.
    template <class T> Subscription Record(const std::string& name) {
        return _bus.Receive<T>(
            [this, name](const T& message) { _calls.push_back(name + std::to_string(message.value)); });
    }
};

TEST_F(MessageBusTest, DeliversToReceiversOfTheExactClassInSubscriptionOrder) {
    Subscription a = Record<Plain>("plainA");
    Subscription base = Record<BaseMessage>("base");
    Subscription b = Record<Plain>("plainB");
    Subscription derived = Record<DerivedMessage>("derived");
    _bus.Publish(Plain{1});
    BaseMessage baseMessage;
    baseMessage.value = 2;
    _bus.Publish(baseMessage);
    DerivedMessage derivedMessage;
    derivedMessage.value = 3;
    // The derived message brings "derived3" but no "base3": receivers of a base class are not
    // called for classes derived from it.
    _bus.Publish(derivedMessage);
    EXPECT_EQ(_calls, (std::vector<std::string>{"plainA1", "plainB1", "base2", "derived3"}));
    // Counts receivers of all classes together: two for Plain and one for each of the other two.
    EXPECT_EQ(_bus.ReceiverCount(), 4);
}

TEST_F(MessageBusTest, AThrowingReceiverIsLoggedAndTheOthersStillGetTheMessage) {
    Subscription a = Record<Plain>("a");
    Subscription broken = _bus.Receive<Plain>([](const Plain&) { throw std::runtime_error("receiver broke"); });
    Subscription b = Record<Plain>("b");
    Log::StartCapture();
    EXPECT_NO_THROW(_bus.Publish(Plain{1}));
    std::vector<LogLine> lines = Log::TakeCaptured();
    Log::StopCapture();
    // One line for one failing receiver; the assertion also guards the access to lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("threw: receiver broke"), std::string::npos) << lines[0].text;
    broken.Dispose();
    _bus.Publish(Plain{2});
    EXPECT_EQ(_calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
    EXPECT_EQ(_bus.ReceiverCount(), 2);
}

TEST_F(MessageBusTest, MessagePublishedThroughABaseReferenceGoesByItsDynamicClass) {
    Subscription base = Record<BaseMessage>("base");
    std::vector<std::string> seen;
    Subscription derived = _bus.Receive<DerivedMessage>(
        [&](const DerivedMessage& message) { seen.push_back(message.extra + std::to_string(message.value)); });
    Subscription offset = _bus.Receive<OffsetMessage>([&](const OffsetMessage& message) {
        seen.push_back(message.extra + std::to_string(message.value) + "/" + std::to_string(message.padding[3]));
    });

    DerivedMessage derivedMessage;
    derivedMessage.value = 5;
    derivedMessage.extra = "derived";
    const BaseMessage& viaBase = derivedMessage;
    _bus.Publish(viaBase);

    OffsetMessage offsetMessage;
    offsetMessage.value = 6;
    offsetMessage.extra = "offset";
    const BaseMessage& offsetViaBase = offsetMessage;
    // Checks the premise of the test. If both addresses were equal, a bus that passed on the
    // base's address would go unnoticed.
    ASSERT_NE(static_cast<const void*>(&offsetViaBase), static_cast<const void*>(&offsetMessage));
    _bus.Publish(offsetViaBase);

    EXPECT_TRUE(_calls.empty());
    // The last padding value, 4.0, is read from the Padding part. It comes out right only if the
    // receiver was given the whole object from its true start.
    EXPECT_EQ(seen, (std::vector<std::string>{"derived5", "offset6/4.000000"}));
}

TEST_F(MessageBusTest, PredicateChoosesWhichMessagesAReceiverGets) {
    std::vector<int> even;
    std::vector<int> all;
    Subscription evens = _bus.Receive<Plain>([](const Plain& m) { return m.value % 2 == 0; },
                                             [&](const Plain& m) { even.push_back(m.value); });
    // A null predicate means no filter, so this receiver gets all four values.
    Subscription everything = _bus.Receive<Plain>(nullptr, [&](const Plain& m) { all.push_back(m.value); });
    for (int value = 1; value <= 4; ++value) {
        _bus.Publish(Plain{value});
    }
    EXPECT_EQ(even, (std::vector<int>{2, 4}));
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(MessageBusTest, ReceiverAddedDuringAPublishWaitsForTheNextMessage) {
    std::optional<Subscription> late;
    Subscription adder = _bus.Receive<Plain>([&](const Plain& m) {
        _calls.push_back("adder" + std::to_string(m.value));
        // Keeps the second publish from registering the late receiver again. It misses message 1
        // and gets message 2.
        if (!late) {
            late = Record<Plain>("late");
        }
    });
    _bus.Publish(Plain{1});
    _bus.Publish(Plain{2});
    EXPECT_EQ(_calls, (std::vector<std::string>{"adder1", "adder2", "late2"}));
}

TEST_F(MessageBusTest, ReceiversDisposedDuringAPublishAreSkipped) {
    // Both handles exist before the receiver that captures them by reference. The victim
    // subscribes after self, so it is still due for message 1 when it is disposed.
    Subscription self;
    Subscription victim;
    self = _bus.Receive<Plain>([&](const Plain& m) {
        _calls.push_back("self" + std::to_string(m.value));
        self.Dispose();
        victim.Dispose();
        // Delivery inside delivery, in the same step: neither is reached again.
        if (m.value == 1) {
            // The nested publish reaches just the last receiver and finishes first, which is why
            // "after10" comes before "after1".
            _bus.Publish(Plain{10});
        }
    });
    victim = Record<Plain>("victim");
    Subscription after = Record<Plain>("after");
    _bus.Publish(Plain{1});
    _bus.Publish(Plain{2});
    EXPECT_EQ(_calls, (std::vector<std::string>{"self1", "after10", "after1", "after2"}));
    EXPECT_EQ(_bus.ReceiverCount(), 1);
}

TEST_F(MessageBusTest, ReceiverThatOwnsAnotherSubscriptionCanBeDisposed) {
    auto inner = std::make_shared<Subscription>(Record<Plain>("inner"));
    Subscription outer = _bus.Receive<Plain>([inner](const Plain&) {});
    // The outer receiver now holds the last share of the inner subscription, so disposing the
    // outer one must remove both while the bus is already busy with a removal.
    inner.reset();
    outer.Dispose();
    _bus.Publish(Plain{1});
    EXPECT_TRUE(_calls.empty());
    // Zero shows that the inner receiver left the bus too, and did not merely miss the message.
    EXPECT_EQ(_bus.ReceiverCount(), 0);
}

TEST_F(MessageBusTest, SubscriptionThatOutlivesItsBusDisposesAsANoOp) {
    Subscription survivor;
    {
        MessageBus bus;
        survivor = bus.Receive<Plain>([](const Plain&) {});
        EXPECT_TRUE(survivor.Connected());
    }
    // The bus is gone while the handle remains, so it must report no connection and the dispose
    // that follows must do nothing.
    EXPECT_FALSE(survivor.Connected());
    survivor.Dispose();
}

} // namespace
} // namespace engine
