/*
 * Plays the game at random, frame by frame, and expects a picture from each frame unless it has
 * just been disturbed. Gestures are planned as a queue of small actions; a frame runs one or more
 * of them, may upset the window or device or undo earlier upsets, and then steps the game. When
 * the game has ended, the next frame starts it anew. A stretch closes by calming everything down,
 * so that its caller gets a running, undisturbed game.
 */
#include "Tests/Game/Robustness/Monkey.h"

#include "Game/Level/GameScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

void FindTargets(const layer::Layer& layer, std::vector<math::Vector2>& targets) {
    if (!layer.IsVisible()) {
        return;
    }
    if (layer.GetHitTestListener() != nullptr) {
        const math::AABB& box = layer.GetLocalBox();
        // A box whose minimum lies beyond its maximum is empty, and the layer's own origin is
        // taken instead of a middle.
        const math::Vector3 middle = box.min.x <= box.max.x ? (box.min + box.max) * 0.5f : math::Vector3{};
        const math::Vector3 point = layer.GetWorldTransform().GetMatrix().GetTranslation() + middle;
        targets.push_back({point.x, point.y});
    }
    for (const layer::Layer* child : layer.GetChildLayers()) {
        FindTargets(*child, targets);
    }
}

} // namespace

void Monkey::RunStretch() {
    constexpr Mood kMoods[] = {
        {97, 1000, 0.05f}, {95, 400, 0.15f}, {90, 300, 0.016f}, {70, 200, 0.03f}, {10, 80, 0.05f}};
    mMood = Pick(kMoods);
    // Between 100 and 2099 frames, fewer if an expectation fails.
    for (int frames = 100 + Below(2000); frames > 0 && !testing::Test::HasFailure(); --frames) {
        RunFrame();
    }
    CalmDown();
}

void Monkey::StartGame() {
    // The game before must have ended by itself: further steps are refused and the exit code is 0.
    EXPECT_FALSE(mGame.Step(5)) << "The update loop outlives the window";
    EXPECT_EQ(mGame.ShutDown(), 0) << mGame.GetLog();
    // What was planned for the old game must not be carried out on the new one.
    mPlan.clear();
    mRecoveries.clear();
    if (mGame.Start<Game>() == nullptr) {
        throw std::runtime_error("The game does not start:\n" + mGame.GetLog());
    }
    mRunning = true;
    ++mTally.starts;
}

void Monkey::RunFrame() {
    if (!mRunning) {
        StartGame();
    }
    // Each gesture plans at least one action, which the call of front() below relies on.
    if (mPlan.empty()) {
        PlanGesture();
    }
    // A quick hand gets several messages into one frame.
    do {
        mPlan.front()();
        mPlan.pop_front();
    } while (!mPlan.empty() && OneIn(12));

    // Upsetting and recovering exclude each other within a frame, so a disturbance is never undone
    // in the frame that brought it. With one chance in ten per frame it lasts about ten frames.
    if (OneIn(mMood.framesPerUpset)) {
        Upset();
    } else if (OneIn(10)) {
        Recover();
    }
    // Zero stands twice, which doubles its chance.
    constexpr float kOddFrameSeconds[] = {0.0f, 0.0f, 1e-6f, 0.001f, 0.016f, 0.3f, 1.0f, 5.0f};
    Step(OneIn(30) ? Pick(kOddFrameSeconds) : mMood.usualFrameSeconds);
}

void Monkey::Step(float seconds) {
    const std::size_t presented = mGame.GetDevice().PresentCount();
    mGame.SetFrameSeconds(seconds);
    mRunning = mGame.Step() && !Services().window->IsFinishRequested();
    ++mTally.frames;
    if (!mRunning) {
        return;
    }
    // The check rests after an upset. The count of 3 goes down only in frames that start with
    // nothing left to undo and an idle desktop, so a lost device is given three frames once its
    // reset is allowed.
    if (mFramesToRecover == 0) {
        // The update loop swallows a failure, and only the missing picture tells of it.
        EXPECT_GT(mGame.GetDevice().PresentCount(), presented) << "A frame of " << NameOf(TopScreen()) << " has failed";
    } else if (mRecoveries.empty() && mDesktop.IsIdle()) {
        --mFramesToRecover;
    }
    TakeNote();
}

void Monkey::TakeNote() {
    mTally.screens.insert(TopScreen());
    if (const auto* level = mGame.FindFrame<GameScreen>()) {
        const GameField& field = level->GetField();
        mTally.levelStates.insert(field.GetState());
        // A move is counted when the board goes from idle to executing while the level is being
        // played, so one that runs over many frames counts once.
        const bool wasExecuting = std::exchange(mWasExecuting, field.GetBoard().IsExecuting());
        mTally.moves += mWasExecuting && !wasExecuting && field.GetState() == GameFieldState::Playing ? 1 : 0;
    }
}

void Monkey::CalmDown() {
    constexpr float kFrameSeconds = 0.25f;
    // The dropped plan may have held the release of a button, so both are let go by hand below.
    mPlan.clear();
    if (mRunning) {
        Recover();
        mDesktop.ReleaseButton(Button::Left);
        mDesktop.ReleaseButton(Button::Right);
    }
    // A click on its way may still close the game.
    for (int quietFrames = 0; mRunning && quietFrames < 8; quietFrames += mDesktop.IsIdle() ? 1 : 0) {
        Step(kFrameSeconds);
    }
    if (!mRunning) {
        StartGame();
    }
    mGame.SetFrameSeconds(kFrameSeconds);
}

void Monkey::PlanGesture() {
    const bool purposeful = Below(100) < mMood.purposefulPercent;
    if (purposeful && TopScreen() == Screen::Level) {
        // A purposeful monkey plays paths in a level and elsewhere takes the known way on. Where
        // there is none, it falls through to the random gestures, of which 11 in 20 are single
        // clicks on a target.
        PlanPath();
    } else if (const auto wayOn = purposeful ? FindWayOn(TopScreen()) : std::nullopt) {
        PlanStroke({*wayOn}, Button::Left);
    } else if (const int choice = Below(20); choice < 11) {
        PlanStroke({AnyTarget()}, Button::Left);
    } else if (choice < 13) {
        const math::Vector2 point = AnyTarget();
        PlanStroke({point}, Button::Left);
        PlanStroke({point}, Button::Left);
    } else if (choice < 16) {
        PlanStroke({AnyTarget(), AnyPoint(), OneIn(2) ? AnyTarget() : AnyPoint()},
                   OneIn(4) ? Button::Right : Button::Left);
    } else if (choice < 18) {
        PlanStroke({AnyPoint()}, OneIn(2) ? Button::Right : Button::Left);
    } else {
        PlanKeys();
    }
    PlanWait(OneIn(3) ? 0 : Below(5));
}

void Monkey::PlanPath() {
    const GameField& field = mGame.GetField();
    const bool ready = field.GetState() == GameFieldState::Playing && !field.GetBoard().IsExecuting();
    const std::vector<ColourGroup>& groups = field.GetBoard().GetGroups().All();
    // One time in ten a path is tried although the board isn't ready, to see it refused.
    if (groups.empty() || (!ready && !OneIn(10))) {
        PlanWait(4);
        return;
    }
    // The group of a chip picked at random, so that the large groups come most often.
    const ColourGroup* group = &groups.front();
    std::size_t chips = 0;
    for (const ColourGroup& other : groups) {
        if (const std::size_t size = other.members.size(); size >= kMinPathLength) {
            chips += size;
            // Each group replaces the choice with a chance of its size over the chips so far:
            // after a group of 3, one of 5 wins with 5 in 8. If no group is large enough, the
            // first one stays and gives a path that is too short.
            group = static_cast<std::size_t>(Below(chips)) < size ? &other : group;
        }
    }
    std::vector<Cell> path = {Pick(group->members).cell};
    std::vector<math::Vector2> points = {mGame.CenterOf(path.back())};
    // A single chip has no neighbour to pick from, hence the check on the size.
    for (int tries = 6 + Below(30); tries > 0 && group->members.size() > 1; --tries) {
        const Cell next = Pick(FindLinks(group->members, path.back())->links.Cells());
        // A cell already on the path is mostly passed over, which uses up a try; one time in forty
        // it is taken, so that paths also cross or turn back.
        if (std::count(path.begin(), path.end(), next) == 0 || OneIn(40)) {
            path.push_back(next);
            points.push_back(mGame.CenterOf(next));
        }
    }
    PlanStroke(points, Button::Left);
}

void Monkey::PlanStroke(const std::vector<math::Vector2>& points, Button button) {
    for (const math::Vector2& point : points) {
        // Whether a point is the first is settled now, as the list may be gone when the action
        // runs. The place on the screen is worked out only then, since the window may have moved
        // meanwhile.
        mPlan.emplace_back([this, point, button, first = &point == points.data()] {
            mDesktop.MoveMouse(mGame.GameToScreen(point));
            if (first) {
                mDesktop.PressButton(button);
            }
        });
    }
    // One stroke in fifty leaves the button held down.
    if (!OneIn(50)) {
        mPlan.emplace_back([this, button] { mDesktop.ReleaseButton(button); });
    }
}

void Monkey::PlanKeys() {
    constexpr VirtualKey kKeys[] = {VirtualKey::Back, VirtualKey::Delete, VirtualKey::Return, VirtualKey::Escape,
                                    VirtualKey::Left, VirtualKey::Right,  VirtualKey::Home,   VirtualKey::End};
    // Picked by single code units, so either half of a surrogate pair can arrive alone.
    constexpr std::u16string_view kCharacters = u"aW 9<&\"'%\\\t\x01\x7F\u00E9\u0416\u4E2D\xD83D\xDE00\xFFFF";
    const int kind = Below(4);
    const VirtualKey editKey = Pick(kKeys);
    for (int taps = 1 + Below(OneIn(5) ? 30 : 5); taps > 0; --taps) {
        mPlan.emplace_back([=, this] {
            if (kind == 0) {
                mDesktop.TapKey(editKey);
            } else if (kind == 1) {
                // Drawn anew for each tap, while the kind and the editing key stay the same for
                // the whole gesture.
                mDesktop.TapKey(static_cast<VirtualKey>(Below(256)));
                mDesktop.TurnWheel(Below(7) - 3);
            } else {
                mDesktop.TapKey(VirtualKey::A, Pick(kCharacters));
            }
        });
    }
}

void Monkey::PlanWait(int frames) {
    // Empty actions use up frames; a count of 0 adds none.
    mPlan.insert(mPlan.end(), frames, [] {});
}

math::Vector2 Monkey::AnyPoint() {
    // Reaches beyond the widest window on every side.
    return {static_cast<float>(Below(1500) - 240), static_cast<float>(Below(900) - 60)};
}

math::Vector2 Monkey::AnyTarget() {
    std::vector<math::Vector2> targets;
    const std::vector<widget::Frame*>& frames = Services().frames->GetFrames();
    if (!frames.empty()) {
        // Mostly the frame on top; one time in eight any frame, so that covered ones are clicked
        // at too.
        FindTargets(*(OneIn(8) ? Pick(frames) : frames.back())->GetLayer(), targets);
    }
    return targets.empty() ? AnyPoint() : Pick(targets);
}

void Monkey::Upset() {
    // Set for each kind of upset, also those that leave nothing to undo.
    mFramesToRecover = 3;
    const int choice = Below(32);
    if (choice < 8) {
        mDesktop.SetFocused(false);
        mRecoveries.emplace_back([this] { mDesktop.SetFocused(true); });
    } else if (choice < 12) {
        mDesktop.SetMinimized(true);
        mRecoveries.emplace_back([this] { mDesktop.SetMinimized(false); });
    } else if (choice < 20) {
        // The device stays lost until the recovery allows its reset.
        mGame.GetDevice().Lose();
        mRecoveries.emplace_back([this] { mGame.GetDevice().AllowReset(); });
    } else if (choice < 28) {
        mDesktop.PressAltEnter();
    } else if (choice < 31) {
        mDesktop.DragWindowTo({Below(800) - 400, Below(600) - 300});
    } else {
        mDesktop.CloseWindow();
    }
}

void Monkey::Recover() {
    // The list is emptied before the first recovery runs, so none is carried out twice.
    for (const std::function<void()>& recovery : std::exchange(mRecoveries, {})) {
        recovery();
    }
}

} // namespace test
