/*
 * Exercises Event and the Subscription handles it gives out, above all what happens when the list
 * of handlers changes while a raise is running. Most handlers append their name and the raised
 * value to a list, and the tests compare that list with the exact expected order. A raise works
 * over the handlers present when it began: later additions wait, and disposed ones are skipped. A
 * handle owns its connection, so it must be kept for as long as calls are wanted. The last test
 * checks that exceptions from handlers are logged and do not stop the raise.
 */
#include "engine/events/Event.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Handlers that record who was called, in order, so each test reads as a script.
class EventTest : public ::testing::Test {
protected:
    // Test bodies keep their handles in local variables, so those are gone before the fixture
    // destroys this event.
    Event<int> _event;
    std::vector<std::string> _calls;

    // The caller must keep the returned handle, because dropping it disconnects the handler at
    // once. Record("a") followed by Raise(1) adds "a1" to _calls.
    Subscription Record(const std::string& name) {
        return _event.Subscribe([this, name](int value) { _calls.push_back(name + std::to_string(value)); });
    }
};

TEST_F(EventTest, RaisesInSubscriptionOrderWithTheArguments) {
    Subscription a = Record("a");
    Subscription b = Record("b");
    Subscription c = Record("c");
    _event.Raise(1);
    b.Dispose();
    _event.Raise(2);
    // Added after b has left, d is called last and does not take over b's old place.
    Subscription d = Record("d");
    _event.Raise(3);
    EXPECT_EQ(_calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2", "a3", "c3", "d3"}));
}

TEST_F(EventTest, ArgumentsReachEveryHandlerUnchanged) {
    Event<const std::string&, float> event;
    std::vector<std::string> seen;
    Subscription a =
        event.Subscribe([&](const std::string& text, float value) { seen.push_back(text + std::to_string(value)); });
    // A handler may leave an argument unnamed, but its parameter list still has to accept
    // everything the event passes.
    Subscription b = event.Subscribe([&](const std::string& text, float) { seen.push_back(text); });
    event.Raise("egg", 1.5f);
    // std::to_string prints a float with six decimals, so 1.5 becomes "1.500000".
    EXPECT_EQ(seen, (std::vector<std::string>{"egg1.500000", "egg"}));
}

TEST_F(EventTest, HandlerAddedDuringARaiseWaitsForTheNextOne) {
    std::optional<Subscription> late;
    Subscription adder = _event.Subscribe([&](int value) {
        _calls.push_back("adder" + std::to_string(value));
        // Adds the second handler on the first raise only; without the check each raise would
        // replace it with a new one.
        if (!late) {
            late = Record("late");
        }
    });
    _event.Raise(1);
    EXPECT_EQ(_calls, (std::vector<std::string>{"adder1"}));
    _event.Raise(2);
    EXPECT_EQ(_calls, (std::vector<std::string>{"adder1", "adder2", "late2"}));
}

TEST_F(EventTest, HandlerRemovedDuringARaiseIsSkipped) {
    // Declared empty before the killer because the lambda captures it by reference. It is filled
    // after the killer subscribes, which puts the victim later in the calling order, still waiting
    // when it is disposed.
    Subscription victim;
    Subscription killer = _event.Subscribe([&](int value) {
        _calls.push_back("killer" + std::to_string(value));
        victim.Dispose();
    });
    victim = Record("victim");
    Subscription after = Record("after");
    _event.Raise(1);
    // The killer disposes the victim's handle a second time here, which has to be harmless.
    _event.Raise(2);
    EXPECT_EQ(_calls, (std::vector<std::string>{"killer1", "after1", "killer2", "after2"}));
    EXPECT_FALSE(victim.Connected());
}

TEST_F(EventTest, HandlerDisposingItselfIsCalledOnceAndTheOthersStillRun) {
    Subscription before = Record("before");
    // Declared apart from its assignment, since the handler needs the variable to dispose itself.
    Subscription once;
    once = _event.Subscribe([&](int value) {
        _calls.push_back("once" + std::to_string(value));
        once.Dispose();
        // A raise from inside, still within the same step, must not reach it again.
        if (value == 1) {
            // The inner raise runs to its end before the outer one moves on. After "once1" come
            // "before10" and "after10", and then the outer raise continues with "after1".
            _event.Raise(10);
        }
    });
    Subscription after = Record("after");
    _event.Raise(1);
    _event.Raise(2);
    EXPECT_EQ(_calls,
              (std::vector<std::string>{"before1", "once1", "before10", "after10", "after1", "before2", "after2"}));
}

TEST_F(EventTest, HasSubscribersFollowsLiveSubscriptionsAlsoDuringARaise) {
    EXPECT_FALSE(_event.HasSubscribers());
    Subscription self;
    // Starts as true, so the check below fails if the handler never ran.
    bool hadSubscribersAfterLeaving = true;
    self = _event.Subscribe([&](int) {
        self.Dispose();
        hadSubscribersAfterLeaving = _event.HasSubscribers();
    });
    EXPECT_TRUE(_event.HasSubscribers());
    _event.Raise(0);
    EXPECT_FALSE(hadSubscribersAfterLeaving);
    EXPECT_FALSE(_event.HasSubscribers());

    Subscription a = Record("a");
    Subscription b = Record("b");
    a.Dispose();
    EXPECT_TRUE(_event.HasSubscribers());
    b.Dispose();
    EXPECT_FALSE(_event.HasSubscribers());
}

TEST_F(EventTest, SubscriptionThatOutlivesItsEventDisposesAsANoOp) {
    Subscription survivor;
    {
        Event<int> shortLived;
        survivor = shortLived.Subscribe([](int) {});
        EXPECT_TRUE(survivor.Connected());
    }
    // The event was destroyed at the end of the block, and the handle can tell without touching
    // it.
    EXPECT_FALSE(survivor.Connected());
    survivor.Dispose();
    survivor.Dispose();
    EXPECT_FALSE(survivor.Connected());
}

TEST_F(EventTest, HandlerMayDestroyTheEventItIsCalledFrom) {
    auto owned = std::make_unique<Event<int>>();
    std::vector<std::string> calls;
    Subscription destroyer = owned->Subscribe([&](int) {
        calls.push_back("destroyer");
        // Destroys the event while its own Raise is still on the call stack and this lambda is
        // still running, so neither may depend on the event object from here on.
        owned.reset();
    });
    Subscription next = owned->Subscribe([&](int) { calls.push_back("next"); });
    owned->Raise(0);
    // The raise that was under way finishes over its snapshot.
    EXPECT_EQ(calls, (std::vector<std::string>{"destroyer", "next"}));
    // Both handles now outlive their event. They report no connection, and disposing one must do
    // nothing.
    EXPECT_FALSE(destroyer.Connected());
    next.Dispose();
}

TEST_F(EventTest, MovedSubscriptionKeepsTheConnectionAndTheOldHandleIsEmpty) {
    Subscription original = Record("a");
    Subscription moved(std::move(original));
    // The moved-from state is the point here.
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_FALSE(original.Connected());
    EXPECT_TRUE(moved.Connected());
    // Disposing the emptied handle must not cut the connection that now belongs to moved; the "a1"
    // below proves it.
    original.Dispose();
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    _event.Raise(1);
    EXPECT_EQ(_calls, (std::vector<std::string>{"a1"}));

    // Assigning over a live handle disconnects what it held.
    Subscription other = Record("b");
    // Until now other held b. Raising 2 gives "a2" and no "b2", so the old connection was dropped
    // and the new one taken over.
    other = std::move(moved);
    _event.Raise(2);
    EXPECT_EQ(_calls, (std::vector<std::string>{"a1", "a2"}));

    // Destroying the last handle disconnects.
    {
        // The connection moves into scoped and ends with it at the closing brace.
        Subscription scoped = std::move(other);
    }
    _event.Raise(3);
    EXPECT_EQ(_calls, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_FALSE(_event.HasSubscribers());
}

TEST_F(EventTest, HandlerThatOwnsAnotherSubscriptionCanBeDisposed) {
    // Dropping the first handler destroys what it captured, which disconnects
    // the second one from the same event while the list is being tidied.
    auto inner = std::make_shared<Subscription>(Record("inner"));
    Subscription outer = _event.Subscribe([inner](int) {});
    // From here the captured copy inside the stored handler is what keeps the inner subscription
    // alive, so removing that handler also ends the inner one.
    inner.reset();
    // Shows that the inner handler is still connected before the outer one goes.
    _event.Raise(1);
    outer.Dispose();
    EXPECT_FALSE(_event.HasSubscribers());
    _event.Raise(2);
    EXPECT_EQ(_calls, (std::vector<std::string>{"inner1"}));
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// One listener that throws must not cost the others their call, nor leave the
// event mid-raise: removals then stayed pending for ever and later raises
// walked stale handlers.
TEST(EventFailureTest, AThrowingHandlerIsLoggedWithTheEventsNameAndTheRaiseGoesOn) {
    // The name passed here is the one that must appear in the logged lines.
    Event<int> coinsChanged("ChangeCoinsCountEvent");
    std::vector<std::string> calls;
    Subscription first = coinsChanged.Subscribe([&](int value) { calls.push_back("first" + std::to_string(value)); });
    Subscription broken = coinsChanged.Subscribe([&](int) { throw std::runtime_error("listener broke"); });
    // An int is not a std::exception and has no message, so a general text is expected in the log.
    Subscription unknown = coinsChanged.Subscribe([&](int) { throw 42; });
    Subscription last = coinsChanged.Subscribe([&](int value) { calls.push_back("last" + std::to_string(value)); });

    Log::StartCapture();
    EXPECT_NO_THROW(coinsChanged.Raise(1));
    // The captured lines are taken before the capture is stopped.
    std::vector<LogLine> lines = Log::TakeCaptured();
    Log::StopCapture();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::ERROR);
    EXPECT_EQ(lines[0].text, "A handler of ChangeCoinsCountEvent threw: listener broke");
    EXPECT_EQ(lines[1].text, "A handler of ChangeCoinsCountEvent threw: an exception of unknown type");

    // Still usable: unsubscribing takes effect, a new subscriber is called.
    broken.Dispose();
    unknown.Dispose();
    first.Dispose();
    Subscription added = coinsChanged.Subscribe([&](int value) { calls.push_back("added" + std::to_string(value)); });
    coinsChanged.Raise(2);
    // The second raise gives "last2" and then "added2": the three disposed handlers are gone and
    // the new one stands at the end.
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "last1", "last2", "added2"}));
    EXPECT_TRUE(coinsChanged.HasSubscribers());
    last.Dispose();
    added.Dispose();
    EXPECT_FALSE(coinsChanged.HasSubscribers());
}

} // namespace
} // namespace engine
