/*
 * Keeps the state of one chip as separate timers for falling, appearing, collecting or changing,
 * and shuffling, which Update and Fall advance. Fall moves the chip itself, while the small
 * motions shift the picture inside it, so they do not disturb the falling. Appearing, collecting
 * and shuffling all write the same scale and alpha, and in one frame the last to run wins. A bonus
 * chip also holds its target list from the time it is shown until it is hidden or fired.
 */
#include "Game/Level/Chips/TavrinChip.h"

#include "Game/Level/Board/TavrinBoard.h"
#include "Game/Level/Chips/ChipTraits.h"
#include "Game/Level/Easing.h"
#include "Game/Level/Effects/ParticlesController.h"
#include "Game/Shell/SoundBank.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kAppearSeconds = 0.2f;
constexpr float kCollectSeconds = 0.4f;
constexpr float kShuffleSeconds = 0.4f;

// A falling chip gets to its top speed after one second.
constexpr float kFallPixelsPerSecondSquared = 1000.0f;
constexpr float kFallMaxPixelsPerSecond = 1000.0f;
constexpr float kFallSoundIntervalSeconds = 0.1f;
constexpr float kLandingDipCells = 0.1f;
constexpr ChipNudge::Timing kLandingTiming = {.outSeconds = 0.17f, .holdSeconds = 0.0f, .backSeconds = 0.17f};
constexpr ChipNudge::Timing kPushTiming = {.outSeconds = 0.2f, .holdSeconds = 0.2f, .backSeconds = 0.5f};

// Every animation of the chip's size has a short part, in which it also fades, and a long one.
constexpr float kShortPart = 0.3f;
// The two parts add up to 1, the whole progress.
constexpr float kLongPart = 0.7f;
constexpr float kSmallScale = 0.8f;
constexpr float kAppearPeakScale = 1.2f;
constexpr float kBurstScale = 1.5f;

// Fully visible from progress 0.3 on.
float FadeIn(float progress) {
    return std::min(progress / kShortPart, 1.0f);
}

// Stays opaque up to progress 0.7, and is half gone at 0.85.
float FadeOut(float progress) {
    return FadeIn(1.0f - progress);
}

float AppearScale(float progress) {
    return progress < kLongPart ? std::lerp(kSmallScale, kAppearPeakScale, EaseInOutSine(progress / kLongPart))
                                : std::lerp(kAppearPeakScale, 1.0f, EaseInSine((progress - kLongPart) / kShortPart));
}

// Shrinks to 0.8 first and then bursts to 1.5, fading over the last 0.3 of the progress.
float CollectScale(float progress) {
    return progress < kShortPart ? std::lerp(1.0f, kSmallScale, EaseInOutSine(progress / kShortPart))
                                 : std::lerp(kSmallScale, kBurstScale, EaseInSine((progress - kShortPart) / kLongPart));
}

/// Returns the new progress of a running animation, and ends it at 1.
float Advance(std::optional<float>& animation, float step) {
    // An animation that is not running counts as finished. The step that ends one still returns 1,
    // so the caller sets the final look.
    const float progress = std::min(animation.value_or(1.0f) + step, 1.0f);
    animation = progress < 1.0f ? std::optional(progress) : std::nullopt;
    return progress;
}

} // namespace

TavrinChip::TavrinChip(TavrinBoard& board) : mBoard(board), mLanding(kLandingTiming), mPush(kPushTiming) {
    AddChild(mSkin);
}

void TavrinChip::Init(ChipColor color) {
    mChipColor = color;
    mBonusKind = BonusKind::None;
    SetCode(MatchCodeOf(color));
    SetSkin(mBoard.GetSkins().Of(color));
}

// A bonus chip has no colour and matches as a wildcard. The new kind must have been set by
// StartBonusChange.
void TavrinChip::BecomeBonus() {
    mChipColor = ChipColor::None;
    mBonusKind = mNewKind;
    SetCode(MatchCode::Wildcard);
    SetSkin(mBoard.GetSkins().Of(mNewKind));
    if (!mSparkle) {
        mSparkle = mBoard.GetContext().upperParticles.PlayLooping("bonus_sp", GetPosition());
    }
}

void TavrinChip::SetSkin(const ChipSkin& skin) {
    // Kept because Update builds the picture's position from it anew each frame. The image stays
    // owned by the skins, which must outlive its use here.
    mSkinOffset = skin.offset;
    mSkin.SetImage(skin.image.get());
    mSkin.SetPosition(skin.offset);
}

void TavrinChip::SetLook(float scale, float alpha) {
    SetScaleXY(scale);
    SetAlpha(alpha);
}

void TavrinChip::Select() {
    mWobble.SetActive(true);
}

void TavrinChip::Deselect() {
    mWobble.SetActive(false);
}

void TavrinChip::ShowBonusTargets(Cell cell) {
    if (IsBonus()) {
        mBoard.ShowBonusTargets(mBonusKind, cell, TavrinBoard::Marking::Show, mTargets);
    }
}

void TavrinChip::HideBonusTargets() {
    // The board needs the areas to find the marked chips, so they are cleared afterwards.
    HideTargetSources();
    mTargets.areas.clear();
}

void TavrinChip::HideTargetSources() {
    mBoard.HideBonusTargets(mTargets);
}

void TavrinChip::AddTargetSource(const math::Vector3& ownCentre, Cell source) {
    mOwnCentre = ownCentre;
    mSources.push_back(source);
    AimSwing();
}

void TavrinChip::RemoveTargetSource(Cell source) {
    std::erase(mSources, source);
    AimSwing();
}

void TavrinChip::AimSwing() {
    // A chip that is no longer targeted keeps its last aim, along which the swing fades out. This
    // also keeps the mean below from dividing by zero.
    if (!IsTargeted()) {
        return;
    }
    math::Vector3 direction;
    float totalDistance = 0.0f;
    for (const Cell source : mSources) {
        math::Vector3 toSource = mBoard.CellCentre(source) - mOwnCentre;
        totalDistance += toSource.Length();
        // Normalized so that near and far sources pull equally. Sources straight to the left and
        // right cancel out, and the chip circles; at 100 and 300 pixels their mean distance is
        // 200, a phase of 1 radian.
        toSource.Normalize();
        direction += toSource;
    }
    direction.Normalize();
    mSwing.Aim(direction, totalDistance / static_cast<float>(mSources.size()));
}

BonusTargetList TavrinChip::FireBonus(Cell cell) {
    // Targets already shown are reused, so the bonus hits what the player saw. Otherwise they are
    // worked out without marking any chips.
    if (mTargets.areas.empty()) {
        mBoard.ShowBonusTargets(mBonusKind, cell, TavrinBoard::Marking::Silent, mTargets);
    }
    // Cleared after the targets have been worked out from it. Handing the list over leaves this
    // chip with none.
    mBonusKind = BonusKind::None;
    return std::exchange(mTargets, {});
}

void TavrinChip::StartBonusChange(BonusKind kind) {
    mChange = Change::Waiting;
    mNewKind = kind;
}

void TavrinChip::FinishBonusChange() {
    // A chip still in the middle of its change is left to finish it.
    if (mChange == Change::Done) {
        mChange = Change::None;
    }
}

void TavrinChip::Collect() {
    // A chip waiting to change starts its change instead of being collected. In the later stages
    // the call does nothing, so a fresh bonus chip cannot be collected before FinishBonusChange.
    if (mChange == Change::Waiting) {
        mChange = Change::Vanishing;
    } else if (mChange == Change::None) {
        mCollecting = true;
    }
}

void TavrinChip::Appear(float delaySeconds) {
    mAppearDelay = delaySeconds;
    mAppearProgress = 0.0f;
}

void TavrinChip::ShineNow(Pace pace) {
    if (mChipColor != ChipColor::None) {
        const ChipTraits& traits = TraitsOf(mChipColor);
        mBoard.GetContext().upperParticles.Play(pace == Pace::Fast ? traits.fastShine : traits.slowShine,
                                                GetPosition());
    }
}

void TavrinChip::Shine(float delaySeconds, Pace pace) {
    if (delaySeconds == 0.0f) {
        ShineNow(pace);
    } else {
        mShineDelay = delaySeconds;
    }
}

void TavrinChip::ShuffleReskin(ChipColor color) {
    Init(color);
    mShowProgress = 0.0f;
}

void TavrinChip::FallTo(const math::Vector3& target, float delaySeconds) {
    // A chip already falling keeps its speed and the shorter of the two delays: one moving at 400
    // with its delay used up goes on at 400 to the new target.
    const FallState before = mFall.value_or(FallState{.delay = delaySeconds});
    mFall = FallState{target.y, std::min(before.delay, delaySeconds), before.speed};
}

void TavrinChip::Fall(float dt, Way way) {
    // The delay is tested first, so it runs down even while a push or a hold keeps the chip in
    // place.
    if (!mFall || !math::MoveTowards(mFall->delay, dt, 0.0f) || mPush.IsGoingOut() || mHold > 0.0f) {
        return;
    }
    if (way == Way::Blocked) {
        // The fall itself is kept, and starts again from rest when the way is free.
        mFall->speed = 0.0f;
        return;
    }
    math::MoveTowards(mFall->speed, dt * kFallPixelsPerSecondSquared, kFallMaxPixelsPerSecond);
    // The minimum stops the chip exactly on its target, which the comparison below relies on.
    SetY(std::min(GetY() + dt * mFall->speed, mFall->targetY));
    if (GetY() == mFall->targetY) {
        Land();
    }
}

void TavrinChip::Land() {
    mFall.reset();
    // A tenth of a cell downward: 6 pixels for cells 60 high.
    mLanding.Start({0.0f, kLandingDipCells * mBoard.GetCellSize().y, 0.0f});
    SoundBank::Instance().PlayThrottled(TraitsOf(mChipColor).fallSound, kFallSoundIntervalSeconds);
}

void TavrinChip::Update(float dt) {
    // A selected chip wobbles instead of swinging.
    mSwing.SetActive(IsTargeted() && !mWobble.IsActive());
    math::MoveTowards(mHold, dt, 0.0f);
    mSkin.SetPosition(mSkinOffset + mWobble.Update(dt) + mSwing.Update(dt) + mLanding.Update(dt) + mPush.Update(dt));

    UpdateAppearing(dt);
    UpdateCollect(dt);
    UpdateShuffle(dt);

    mSparkle.MoveTo(GetPosition());
    if (mShineDelay && math::MoveTowards(*mShineDelay, dt, 0.0f)) {
        mShineDelay.reset();
        ShineNow(Pace::Fast);
    }
}

void TavrinChip::UpdateAppearing(float dt) {
    // While the delay runs the look is left as it is.
    if (!IsAppearing() || !math::MoveTowards(mAppearDelay, dt, 0.0f)) {
        return;
    }
    const float progress = Advance(mAppearProgress, dt / kAppearSeconds);
    SetLook(AppearScale(progress), FadeIn(progress));
    if (!IsAppearing()) {
        ShineNow(Pace::Fast);
    }
}

// A chip that becomes a bonus plays the collecting to its end, swaps its picture unseen, and plays it backwards.
void TavrinChip::UpdateCollect(float dt) {
    // A chip that is just collected stays at progress 1, and so invisible.
    if (!mCollecting && !IsChanging()) {
        return;
    }
    const float target = mChange == Change::Returning ? 0.0f : 1.0f;
    if (math::MoveTowards(mCollectProgress, dt / kCollectSeconds, target)) {
        // At progress 1 the chip is fully transparent, which is the moment to swap the picture.
        // Back at 0 it has scale 1 and full alpha again, so the whole change takes 0.8 seconds.
        if (mChange == Change::Vanishing) {
            BecomeBonus();
            mChange = Change::Returning;
        } else if (mChange == Change::Returning) {
            mChange = Change::Done;
        }
    }
    SetLook(CollectScale(mCollectProgress), FadeOut(mCollectProgress));
}

void TavrinChip::UpdateShuffle(float dt) {
    // Hiding goes first and ends at scale 0.8 and alpha 0, exactly where showing begins. In
    // between the chip stays unseen until ShuffleReskin gives it a new colour.
    if (mHideProgress) {
        const float progress = Advance(mHideProgress, dt / kShuffleSeconds);
        SetLook(std::lerp(1.0f, kSmallScale, EaseInSine(progress)), FadeOut(progress));
    } else if (IsShowing()) {
        const float progress = Advance(mShowProgress, dt / kShuffleSeconds);
        SetLook(std::lerp(kSmallScale, 1.0f, EaseOutSine(progress)), FadeIn(progress));
        if (!IsShowing()) {
            ShineNow(Pace::Fast);
        }
    }
}
