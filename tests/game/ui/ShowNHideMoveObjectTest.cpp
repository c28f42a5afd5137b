/*
 * Tests a sliding panel that obeys a request only while no slide is running, unless the request
 * places the panel at once. Started loads the panel and runs one frame, which leaves it hidden or
 * shown; the fixture's helpers then check the places.
 */
#include "ui/ShowNHideMoveObject.h"

#include "ui/SlidingPanelFixture.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::ui::ShowNHideMoveObject;

namespace {

class ShowNHideMoveObjectTest : public game::testing::SlidingPanelFixture {
protected:
    ShowNHideMoveObject* Started(const std::string& extra = "") {
        ShowNHideMoveObject* move = LoadPanel<ShowNHideMoveObject>("ShowNHideMoveObject", extra);
        RunFrames(1);
        return move;
    }
};

TEST_F(ShowNHideMoveObjectTest, ObjectsNotShownAtStartLeaveTowardEveryEdgeAtOnce) {
    Started();
    ExpectHidden();
}

TEST_F(ShowNHideMoveObjectTest, RequestWhileASlideRunsIsDroppedButStillAnswersItsTime) {
    ShowNHideMoveObject* move = Started();
    EXPECT_EQ(move->Show(false), 0.5f);
    RunFrames(1);
    EXPECT_EQ(move->Hide(false), 0.25f);
    EXPECT_EQ(move->Show(false), 0.5f);
    RunFrames(3);
    ExpectShown();
    // Three more frames would be enough for a 0.25 s hide to finish, so the dropped request was
    // not kept for later either.
    RunFrames(3);
    ExpectShown();
}

TEST_F(ShowNHideMoveObjectTest, IdleRequestAlwaysRunsEvenTowardTheStateAlreadyReached) {
    ShowNHideMoveObject* move = Started(R"(, "_isStarting": true)");
    EXPECT_EQ(move->Show(false), 0.5f);
    EXPECT_FLOAT_EQ(UpY(), 850.0f) << "back to the hidden place, sliding in again";
    RunFrames(4);
    ExpectShown();
}

TEST_F(ShowNHideMoveObjectTest, PlacementAtOnceEndsARunningSlide) {
    ShowNHideMoveObject* move = Started();
    move->Show(false);
    RunFrames(1);
    EXPECT_EQ(move->Hide(true), 0.0f);
    ExpectHidden();
    RunFrames(5);
    ExpectHidden();
    // A dropped Show answers 0.5 as well, so the real proof is that the panel arrives four frames
    // later.
    EXPECT_EQ(move->Show(false), 0.5f) << "nothing runs any more";
    RunFrames(4);
    ExpectShown();
}

} // namespace
