/*
 * Tests a sliding panel that remembers whether it is shown and judges a request by that state: one
 * that asks for the present state answers 0 and changes nothing, one against it is carried out
 * even while a slide runs. The up element's height serves as the ruler, at 100 when shown and 1100
 * when hidden by the default distance. Other tests cover where the end places come from: an
 * offset, a new measurement or authored lists.
 */
#include "ui/ShowNHideMove.h"

#include "ui/SlidingPanelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using nestwild::ui::ShowNHideMove;

namespace {

using engine::Vector3;

class ShowNHideMoveTest : public game::testing::SlidingPanelFixture {
protected:
    ShowNHideMove* Started(const std::string& extra = "") {
        ShowNHideMove* move = LoadPanel<ShowNHideMove>("ShowNHideMove", extra);
        RunFrames(1);
        return move;
    }
};

TEST_F(ShowNHideMoveTest, PanelNotShownAtStartLeavesTowardEveryEdgeAtOnce) {
    Started();
    ExpectHidden();
}

TEST_F(ShowNHideMoveTest, AuthoredOffsetSetsTheSlideDistance) {
    Started(R"(, "offset": 250)");
    ExpectHidden(250.0f);
}

TEST_F(ShowNHideMoveTest, PanelShownAtStartStaysWhereItWasAuthored) {
    Started(R"(, "_isStarting": true)");
    ExpectShown();
}

TEST_F(ShowNHideMoveTest, RequestsAnswerTheirTimeOnlyWhenTheStateChanges) {
    ShowNHideMove* move = Started();
    EXPECT_EQ(move->Hide(false), 0.0f) << "already hidden";
    EXPECT_EQ(move->Hide(true), 0.0f);
    ExpectHidden();

    EXPECT_EQ(move->Show(false), 0.5f);
    EXPECT_FLOAT_EQ(UpY(), 850.0f) << "the first step runs inside the call";
    // A step is 0.125 / 0.5 of 1000, so 250. The step made in the call stands for the first frame
    // run, hence 850 at once, 600 after two frames and 100 after four.
    RunFrames(2);
    EXPECT_FLOAT_EQ(UpY(), 600.0f);
    EXPECT_EQ(move->Show(false), 0.0f) << "already shown: the slide goes on undisturbed";
    RunFrames(2);
    EXPECT_FLOAT_EQ(UpY(), 100.0f);
    RunFrames(1);
    ExpectShown();

    EXPECT_EQ(move->Hide(false), 0.25f);
    EXPECT_EQ(move->Hide(false), 0.0f);
    RunFrames(2);
    ExpectHidden();
}

TEST_F(ShowNHideMoveTest, RequestAgainstTheStateRestartsFromTheRecordedEnd) {
    ShowNHideMove* move = Started();
    move->Show(false);
    RunFrames(3);
    ASSERT_FLOAT_EQ(UpY(), 350.0f);
    EXPECT_EQ(move->Hide(false), 0.25f);
    // From the shown place this is 100 + 0.125 / 0.25 * 1000 = 600; going on from 350 would give
    // 725.
    EXPECT_FLOAT_EQ(UpY(), 600.0f) << "half of the hide from the shown place, not from where it was";
    RunFrames(5);
    ExpectHidden();
}

TEST_F(ShowNHideMoveTest, PlacementAtOnceEndsARunningSlide) {
    ShowNHideMove* move = Started();
    move->Show(false);
    RunFrames(1);
    EXPECT_EQ(move->Hide(true), 0.0f);
    ExpectHidden();
    RunFrames(5);
    ExpectHidden();
    EXPECT_EQ(move->Show(true), 0.0f);
    ExpectShown();
}

TEST_F(ShowNHideMoveTest, RecalculateEdgePositionsMakesTheCurrentPlacesTheShownOnes) {
    ShowNHideMove* move = Started(R"(, "_isStarting": true)");
    // Only the up element is moved, so its hidden place becomes 300 + 1000 while the right one
    // stays at 100 + 1000.
    panel->Child(0).GetTransform().SetLocalPosition({0.0f, 300.0f, 0.0f});
    move->RecalculateEdgePositions();
    move->Hide(true);
    EXPECT_EQ(At(0), Vector3(0.0f, 1300.0f, 0.0f));
    EXPECT_EQ(At(3), Vector3(1100.0f, 0.0f, 0.0f));
    move->Show(true);
    EXPECT_EQ(At(0), Vector3(0.0f, 300.0f, 0.0f));
}

TEST_F(ShowNHideMoveTest, AuthoredPositionsAreKept) {
    Started(R"(, "_upStartPos": [[0, 100, 0]], "_downStartPos": [[0, -100, 0]],
        "_leftStartPos": [[-100, 0, 0]], "_rightStartPos": [[100, 0, 0]],
        "_upEndPos": [[0, 400, 0]], "_downEndPos": [[0, -400, 0]],
        "_leftEndPos": [[-400, 0, 0]], "_rightEndPos": [[400, 0, 0]])");
    // The distance is 400 - 100 from the lists, not the default 1000.
    ExpectHidden(300.0f);
}

TEST_F(ShowNHideMoveTest, PositionListsThatDoNotMatchTheElementsAreReported) {
    ShowNHideMove* move = Started(R"(, "_upStartPos": [[0, 100, 0]], "_upEndPos": [[0, 400, 0]])");
    // Only the up lists are authored, yet exactly one message is expected, about _down. The checks
    // below show that the up element, whose lists match, still moves.
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(
                                  "ShowNHideMove on 'Panel': _down has 1 elements but 0 start and 0 end positions"));
    EXPECT_FLOAT_EQ(UpY(), 400.0f);
    EXPECT_EQ(At(1), Vector3(0.0f, -100.0f, 0.0f)) << "an element without positions stays put";
    move->Show(true);
    EXPECT_FLOAT_EQ(UpY(), 100.0f);
}

} // namespace
