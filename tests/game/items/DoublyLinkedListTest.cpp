/*
 * Checks a doubly linked list of ints: adding at both ends, removing by value, and walking in
 * either direction while the list changes. Most tests build a list, change it and hand it to
 * ExpectOrder, which compares both walks, the count and the ends with one expected sequence.
 * Walking both ways matters because a link broken in one direction only would not show in the
 * other. The later tests pin down what a running walk sees when elements are removed or appended
 * under it.
 */
#include "items/DoublyLinkedList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using nestwild::items::DoublyLinkedList;

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using List = DoublyLinkedList<int>;

std::vector<int> Forward(const List& list) {
    return {list.begin(), list.end()};
}

std::vector<int> Backward(const List& list) {
    std::vector<int> seen;
    for (int value : list.BackEnumerator()) {
        seen.push_back(value);
    }
    return seen;
}

// Both ends agree with both walks, and the count with the nodes.
void ExpectOrder(const List& list, const std::vector<int>& order) {
    // The backward walk is compared with the same sequence reversed, so callers state the order
    // once, from head to tail.
    EXPECT_THAT(Forward(list), ElementsAreArray(order));
    EXPECT_THAT(Backward(list), ElementsAreArray(order.rbegin(), order.rend()));
    EXPECT_EQ(list.Count(), static_cast<int>(order.size()));
    EXPECT_EQ(list.IsEmpty(), order.empty());
    // Head and Tail are read only when there is an element for them to return.
    if (!order.empty()) {
        EXPECT_EQ(list.Head(), order.front());
        EXPECT_EQ(list.Tail(), order.back());
    }
}

TEST(DoublyLinkedListTest, FirstNodeIsHeadAndTailWhicheverEndItEntersBy) {
    List appended;
    appended.Add(7);
    ExpectOrder(appended, {7});

    List prepended;
    prepended.AddFirst(7);
    ExpectOrder(prepended, {7});
    // Starting from the single 7, 8 goes behind it and 6 in front, which gives 6, 7, 8. This works
    // only if that first node was recorded as both ends.
    prepended.Add(8);
    prepended.AddFirst(6);
    ExpectOrder(prepended, {6, 7, 8});
}

// `removed` is a value, not a position, and `found` is what Remove must return for it.
struct RemoveCase {
    std::string name;
    std::vector<int> start;
    int removed;
    bool found;
    std::vector<int> after;
};

class DoublyLinkedListRemoveTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(DoublyLinkedListRemoveTest, RelinksNeighboursAndEnds) {
    const RemoveCase& c = GetParam();
    List list;
    for (int value : c.start) {
        list.Add(value);
    }
    EXPECT_EQ(list.Remove(c.removed), c.found);
    ExpectOrder(list, c.after);
    // The list stays usable at both ends.
    list.Add(100);
    // Growing the list at both ends shows that Remove left usable ends behind. For the "Head"
    // case, {2, 3} must become {-100, 2, 3, 100}; for "OnlyNode" the two additions start from an
    // emptied list.
    list.AddFirst(-100);
    std::vector<int> grown = c.after;
    grown.push_back(100);
    grown.insert(grown.begin(), -100);
    ExpectOrder(list, grown);
}

// With equal values only the one nearest the head goes: removing 5 from {5, 1, 5} leaves {1, 5}.
// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoublyLinkedListRemoveTest,
    ::testing::Values(RemoveCase{"OnlyNode", {1}, 1, true, {}}, RemoveCase{"Head", {1, 2, 3}, 1, true, {2, 3}},
                      RemoveCase{"Middle", {1, 2, 3}, 2, true, {1, 3}}, RemoveCase{"Tail", {1, 2, 3}, 3, true, {1, 2}},
                      RemoveCase{"FirstOfEqualOnes", {5, 1, 5}, 5, true, {1, 5}},
                      RemoveCase{"Absent", {1, 2}, 9, false, {1, 2}}, RemoveCase{"FromEmpty", {}, 1, false, {}}),
    [](const auto& info) { return info.param.name; });

TEST(DoublyLinkedListTest, ContainsAndClear) {
    List list;
    list.Add(1);
    list.Add(2);
    EXPECT_TRUE(list.Contains(2));
    EXPECT_FALSE(list.Contains(3));
    list.Clear();
    ExpectOrder(list, {});
    EXPECT_FALSE(list.Contains(1));
    // A cleared list has to accept a first node again, as a new one does.
    list.Add(4);
    ExpectOrder(list, {4});
}

// Consumers remove the item they were just handed, in the middle of a walk.
struct WalkRemoveCase {
    std::string name;
    bool backwards;
    std::vector<int> removeWhenSeen; // removes the element just yielded
    std::vector<int> seen;
    std::vector<int> left;
};

class DoublyLinkedListWalkTest : public ::testing::TestWithParam<WalkRemoveCase> {};

TEST_P(DoublyLinkedListWalkTest, RemovingTheYieldedElementContinuesTheWalk) {
    const WalkRemoveCase& c = GetParam();
    List list;
    for (int value : {1, 2, 3, 4}) {
        list.Add(value);
    }
    std::vector<int> seen;
    // `value` is a copy, so it stays usable after its node is removed. The four values differ, so
    // Remove(value) hits exactly the element just yielded.
    for (int value : list.Enumerate(c.backwards)) {
        seen.push_back(value);
        if (std::find(c.removeWhenSeen.begin(), c.removeWhenSeen.end(), value) != c.removeWhenSeen.end()) {
            list.Remove(value);
        }
    }
    EXPECT_THAT(seen, ElementsAreArray(c.seen));
    ExpectOrder(list, c.left);
}

// Each walk must yield all four elements whatever is removed on the way. The "Every" cases empty
// the list during the walk, and "ForwardHeadAndTail" removes the nodes at which it starts and
// ends.
INSTANTIATE_TEST_SUITE_P(Cases, DoublyLinkedListWalkTest,
                         ::testing::Values(WalkRemoveCase{"ForwardEvery", false, {1, 2, 3, 4}, {1, 2, 3, 4}, {}},
                                           WalkRemoveCase{"ForwardHeadAndTail", false, {1, 4}, {1, 2, 3, 4}, {2, 3}},
                                           WalkRemoveCase{"ForwardMiddle", false, {2}, {1, 2, 3, 4}, {1, 3, 4}},
                                           WalkRemoveCase{"BackwardEvery", true, {1, 2, 3, 4}, {4, 3, 2, 1}, {}},
                                           WalkRemoveCase{"BackwardMiddle", true, {3}, {4, 3, 2, 1}, {1, 2, 4}}),
                         [](const auto& info) { return info.param.name; });

TEST(DoublyLinkedListTest, RemovingTheNextElementTooStillEndsTheWalkCleanly) {
    // The removed node keeps its old links, so the walk reaches the element after
    // it even if that one has left the list meanwhile; it must not crash or loop.
    List list;
    for (int value : {1, 2, 3}) {
        list.Add(value);
    }
    std::vector<int> seen;
    for (int value : list) {
        seen.push_back(value);
        if (value == 1) {
            list.Remove(1);
            list.Remove(2);
        }
    }
    // 2 is still seen although it was already removed, because the walk stands on node 1 and
    // follows its old link to 2, then 2's old link to 3.
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    ExpectOrder(list, {3});
}

TEST(DoublyLinkedListTest, ForwardWalkReachesElementsAppendedBeforeItPassesTheTail) {
    List list;
    list.Add(1);
    list.Add(2);
    std::vector<int> seen;
    for (int value : list) {
        seen.push_back(value);
        if (value == 1) {
            // The walk stands on 1 while 2 is the tail, so 3 is linked behind 2 before the walk
            // gets there.
            list.Add(3);
        }
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST(DoublyLinkedListTest, BackwardSequenceRestartsAtTheTailOfEachWalk) {
    List list;
    list.Add(1);
    // The sequence is taken once, while the list holds only 1. It has to look up the tail at each
    // begin(), or the later walks would miss the added 2 and the clearing.
    auto backwards = list.BackEnumerator();
    EXPECT_THAT(std::vector<int>(backwards.begin(), backwards.end()), ElementsAre(1));
    list.Add(2);
    EXPECT_THAT(std::vector<int>(backwards.begin(), backwards.end()), ElementsAre(2, 1));
    list.Clear();
    EXPECT_THAT(std::vector<int>(backwards.begin(), backwards.end()), IsEmpty());
}

} // namespace
