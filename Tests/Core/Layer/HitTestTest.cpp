#include "Core/Layer/RectHitLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace layer {
namespace {

using input::MouseButton;
using math::Vector3;

constexpr math::Rect kSquare = {0, 0, 100, 100};

/// A rectangle that listens to itself and writes "name@x,y" for a press, "name^x,y" for a bubbled one.
class Target : public RectHitLayer, public HitTestListener {
public:
    Target(std::string name, std::string& journal, Layer* parent) : mName(std::move(name)), mJournal(journal) {
        SetRect(kSquare);
        SetHitTestListener(this);
        if (parent != nullptr) {
            parent->AddChild(*this);
        }
    }

    LFResultEnum OnMouseDown(const Vector3& point, MouseButton /*button*/) override { return Answer("@", point); }
    LFResultEnum OnBubbledMouseDown(const Vector3& point, MouseButton /*button*/) override {
        return Answer("^", point);
    }

    HitResult answer = HitResult::Taken;
    LFResultEnum result = LFResultEnum::Ok;
    std::function<void()> action;
    HitTestParam lastHit;

private:
    LFResultEnum Answer(const char* sign, const Vector3& point) {
        mJournal += mName + sign + std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
        mJournal += " ";
        lastHit = GetHit();
        SetHitResult(answer);
        const LFResultEnum outcome = result;
        if (const std::function<void()> call = action) {
            call();
        }
        return outcome;
    }

    std::string mName;
    std::string& mJournal;
};

class HitTestTest : public testing::Test {
protected:
    std::string Press(float x, float y) {
        journal.clear();
        bool taken = false;
        const LFResultEnum result = root.HitTest({x, y, 0}, OnMouseDown{MouseButton::Left}, taken);
        return journal + (Failed(result) ? "failed " : "") + (taken ? "taken" : "missed");
    }

    std::string journal;
    Layer root;
    Target back{"back", journal, &root};
    std::unique_ptr<Target> panel = std::make_unique<Target>("panel", journal, &root);
};

TEST_F(HitTestTest, TheFrontMostLayerTakesThePointInItsOwnSpace) {
    panel->SetPosition({50, 50, 0});
    panel->SetScaleXY(0.5f);
    EXPECT_EQ(Press(50, 50), "panel@0,0 taken");
    EXPECT_EQ(Press(99, 60), "panel@98,20 taken");
    EXPECT_EQ(Press(49, 60), "back@49,60 taken");
    EXPECT_EQ(Press(100, 60), "missed");
    EXPECT_EQ(Press(60, 100), "missed");
}

TEST_F(HitTestTest, ALayerWithoutAListenerReportsToItsNearestListeningAncestor) {
    RectHitLayer picture({0, 0, 10, 10});
    picture.SetX(200);
    panel->SetY(5);
    panel->AddChild(picture);
    EXPECT_EQ(Press(203, 9), "panel@203,4 taken");
    EXPECT_EQ(panel->lastHit.hitLayer.Get(), &picture);
    EXPECT_EQ(panel->lastHit.hitPoint, (Vector3{3, 4, 0}));

    root.AddChild(picture);
    picture.SetX(0);
    EXPECT_EQ(Press(1, 1), "back@1,1 taken") << "nobody listens to the picture now";
}

TEST_F(HitTestTest, AHiddenOrDisabledLayerHidesItsSubtreeAndATiltedOneItsChildren) {
    Target child("child", journal, panel.get());
    panel->SetVisible(false);
    EXPECT_EQ(Press(5, 5), "back@5,5 taken");
    panel->SetVisible(true);
    panel->SetHitTestEnabled(false);
    EXPECT_EQ(Press(5, 5), "back@5,5 taken");
    panel->SetHitTestEnabled(true);
    panel->SetRotationX(0.01f);
    EXPECT_EQ(Press(5, 5), "panel@0,0 taken");
}

TEST_F(HitTestTest, TheListenersAnswerSteersTheWalk) {
    Target lower("lower", journal, panel.get());
    Target upper("upper", journal, panel.get());
    upper.answer = lower.answer = panel->answer = HitResult::GoOn;
    EXPECT_EQ(Press(1, 1), "upper@1,1 lower@1,1 panel@1,1 back@1,1 taken");
    EXPECT_FALSE(back.lastHit.taken);

    upper.answer = HitResult::StopHere;
    EXPECT_EQ(Press(1, 1), "upper@1,1 missed");

    upper.SetHitTestListener(nullptr);
    panel->answer = HitResult::StopHere;
    panel->SetRect({});
    EXPECT_EQ(Press(1, 1), "panel@1,1 back@1,1 taken") << "the panel's other child is skipped";

    panel->result = LFResultEnum::Failure;
    EXPECT_EQ(Press(1, 1), "panel@1,1 failed missed");
}

TEST_F(HitTestTest, AnEventBubblesOnceToEachAncestorThatAsksForItNearestFirst) {
    Target deaf("deaf", journal, panel.get());
    Target inner("inner", journal, &deaf);
    Target leaf("leaf", journal, &inner);
    inner.SetX(10);
    deaf.SetEventMask(OnMouseUp::kMaskBit);
    inner.SetEventMask(OnMouseDown::kMaskBit);
    panel->SetEventMask(OnMouseDown::kMaskBit);
    inner.answer = HitResult::GoOn;
    EXPECT_EQ(Press(15, 1), "leaf@5,1 inner^5,1 panel^15,1 taken");
    EXPECT_TRUE(inner.lastHit.taken);
    EXPECT_FALSE(panel->lastHit.taken);
}

TEST_F(HitTestTest, AHandlerMayDeleteAnyLayerOnThePath) {
    auto lower = std::make_unique<Target>("lower", journal, panel.get());
    auto upper = std::make_unique<Target>("upper", journal, panel.get());
    upper->answer = HitResult::GoOn;
    upper->action = [&] { panel.reset(); };
    EXPECT_EQ(Press(1, 1), "upper@1,1 back@1,1 taken");

    root.AddChild(*lower);
    root.AddChild(*upper);
    upper->action = [&] { lower.reset(); };
    EXPECT_EQ(Press(1, 1), "upper@1,1 back@1,1 taken");

    upper->action = [&] { upper.reset(); };
    EXPECT_EQ(Press(1, 1), "upper@1,1 taken");
}

TEST_F(HitTestTest, ANestedHitTestKeepsTheAnswerOfTheOuterOne) {
    panel->answer = HitResult::GoOn;
    panel->action = [&] {
        bool taken = false;
        EXPECT_EQ(root.HitTest({1, 1, 0}, OnMouseMove{}, taken), LFResultEnum::Ok);
        EXPECT_TRUE(taken);
    };
    EXPECT_EQ(Press(1, 1), "panel@1,1 back@1,1 taken");
}

} // namespace
} // namespace layer
