/*
 * Keeps what is left of a level's time or moves as one number and makes the counter, the fill and
 * the sparks follow it. In time mode Update counts down and tells the listener at zero; in move
 * mode SpendMove takes one off, and the owner has to ask IsOutOfMoves. The counter glides towards
 * its place, and the fill is cut according to where the counter is, not to the number itself.
 */
#include "Game/Level/Hud/TimeLine.h"

#include "Core/Base/StringFormat.h"
#include "Core/Gui/LayoutLayers.h"
#include "Core/Layer/DrawScope.h"
#include "Game/Level/Effects/ParticlesController.h"
#include "Game/Services.h"

#include <utility>

namespace {

constexpr float kCounterPixelsPerSecond = 100.0f;
constexpr float kEffectPixelsPerSecond = 200.0f;
constexpr float kWarningFromSeconds = 10.0f;
constexpr float kWarningRadiansPerSecond = 10.0f;
constexpr render::Color kWarningColor = {1.0f, 0.0f, 0.0f};

} // namespace

LFResultEnum TimeLine::EffectLayer::DrawSelf(render::Graphics& graphics) {
    const float cut = std::clamp(mCutHeight, 0.0f, GetHeight());
    const layer::DrawScope scope(graphics, *this);
    // Moving the drawing down by the cut keeps the remaining fill in place: at height 200 and cut
    // 50, the lower 150 pixels are drawn 50 down.
    graphics.DrawImageRect(*GetImage(), 0.0f, cut, GetWidth(), GetHeight() - cut).Translate2D(0.0f, cut);
    return LFResultEnum::Ok;
}

LFResultEnum TimeLine::InitTime(file::ImageContainer& layout, float seconds) {
    mTimeMode = true;
    return Build(layout, seconds);
}

LFResultEnum TimeLine::InitMoves(file::ImageContainer& layout, int moves) {
    mTimeMode = false;
    return Build(layout, static_cast<float>(moves));
}

LFResultEnum TimeLine::Build(file::ImageContainer& layout, float limit) {
    mLeft = limit;
    mMaximum = limit;
    LF_TRY(LayerFactory::CreateImage(layout, u"timer/timer_back", this, mBar));
    LF_TRY(gui::LoadIntoLayer(u"timer/timer_effect", &layout, mFill, gui::Placement::AsInLayout));
    AddChild(mFill);
    LF_TRY(LayerFactory::CreateImage(layout, u"timer/timer_count", this, mCounter));
    mNumber.SetFont(Services().fonts->small);
    mCounter->AddChild(mNumber);
    LF_TRY(LayerFactory::CreateImage(layout, u"frame/frame__up", this, mTopFrame));
    SetHitTestEnabled(false);

    // MoveCounter starts from the counter's present place, so it is put at the top first; the call
    // with distance zero then only sets the cut.
    mCounter->SetY(mBar->GetY());
    MoveCounter(0.0f);
    ShowNumber();
    return LFResultEnum::Ok;
}

void TimeLine::Update(float seconds) {
    // A pause holds only the clock; the counter and the sparks go on moving.
    if (mTimeMode && !mPaused) {
        CountDown(seconds);
    }
    MoveCounter(kCounterPixelsPerSecond * seconds);
    MoveEffect(seconds);
}

void TimeLine::SpendMove() {
    if (mTimeMode || IsUsedUp()) {
        return;
    }
    mLeft -= 1.0f;
    ShowNumber();
    if (IsUsedUp()) {
        StopEffect();
    }
}

void TimeLine::AddMoves(int moves) {
    if (!mTimeMode) {
        Add(static_cast<float>(moves));
    }
}

void TimeLine::AddTime(float seconds) {
    if (mTimeMode) {
        // Cleared so that the added time can run out and be reported again.
        mTimeOverReported = false;
        Add(seconds);
        if (mWarning && mLeft > kWarningFromSeconds) {
            StopWarning();
        }
    }
}

void TimeLine::StartEffect() {
    if (!mEffect) {
        mEffectY = mCounter->GetY();
        mEffect = mParticles.PlayLooping("scroll_t1", GetEffectPosition());
    }
}

math::Vector3 TimeLine::CounterCentre() const {
    return mCounter->GetPosition() + math::Vector3{mCounter->GetWidth() / 2, mCounter->GetHeight() / 2};
}

void TimeLine::Add(float amount) {
    mLeft += amount;
    // Raising the maximum keeps the spent share from going below zero: 50 of 60 seconds plus 20
    // gives 70 of 70, a full bar.
    mMaximum = std::max(mMaximum, mLeft);
    ShowNumber();
    if (!IsUsedUp() && !mPaused) {
        StartEffect();
    }
}

void TimeLine::CountDown(float seconds) {
    math::MoveTowards(mLeft, seconds, 0.0f);
    UpdateWarning(seconds);
    ShowNumber();
    // Updates go on at zero, so the flag, set before the listener is called, lets one report
    // through until time is added.
    if (IsUsedUp() && !std::exchange(mTimeOverReported, true)) {
        StopEffect();
        mTimeListener.OnTimeOver();
    }
}

void TimeLine::UpdateWarning(float seconds) {
    if (mWarning) {
        mWarningPhase += kWarningRadiansPerSecond * seconds;
        mNumber.SetTintAmount(0.5f + 0.5f * math::Sin(mWarningPhase));
    } else if (mLeft <= kWarningFromSeconds) {
        mWarning = true;
        mNumber.SetTinted(true);
        mNumber.SetColor(kWarningColor);
        mNumber.SetTintAmount(0.0f);
    }
}

void TimeLine::StopWarning() {
    mWarning = false;
    mWarningPhase = 0.0f;
    mNumber.SetTinted(false);
    mNumber.SetTintAmount(0.0f);
    // Untinted, the number would be multiplied by the warning's red.
    mNumber.SetColor({});
}

void TimeLine::ShowNumber() {
    // The fraction is dropped, so 9.9 seconds show as 9 and the last part of a second as 0. The
    // text is laid out again only when the whole number changes.
    const int number = math::Truncate(mLeft);
    if (std::exchange(mShownNumber, number) != number) {
        mNumber.SetText(base::Format(u"%d", number));
        LayerFactory::CenterText(mNumber, {0, -1, mCounter.info.rect.width, mCounter.info.rect.height});
        mNumber.SnapToPixels();
    }
}

void TimeLine::MoveCounter(float distance) {
    // With 15 of 60 left, spent is 0.75 and the counter heads for three quarters of its travel. A
    // maximum of zero counts as all spent, which avoids dividing by it.
    const float spent = mMaximum > 0.0f ? 1.0f - mLeft / mMaximum : 1.0f;
    float y = mCounter->GetY();
    math::MoveTowards(y, distance, mBar->GetY() + (mBar->GetHeight() - mCounter->GetHeight()) * spent);
    mCounter->SetY(y);
    mFill.SetCut(y - mBar->GetY() - mCounter->GetHeight() / 2);
}

void TimeLine::MoveEffect(float seconds) {
    // The sparks turn round at the bar's bottom and at the counter's lower edge, which itself
    // moves.
    const float goal = mEffectFalling ? mBar.GetRect().Bottom() : mCounter->GetY() + mCounter->GetHeight();
    if (mEffect && math::MoveTowards(mEffectY, kEffectPixelsPerSecond * seconds, goal)) {
        mEffectFalling = !mEffectFalling;
    }
    mEffect.MoveTo(GetEffectPosition());
}
