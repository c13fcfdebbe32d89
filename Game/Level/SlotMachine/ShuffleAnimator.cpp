/*
 * Spins one reel of icons and reports when it stops. Spin sets the value and starts a fresh
 * ShuffleState, whose Update fades the reel in, advances its progress and has Scroll place the
 * icons. After the stop it waits for FadeOut or Hide, and without a state Update does nothing.
 */
#include "Game/Level/SlotMachine/ShuffleAnimator.h"

#include "Game/Level/SlotMachine/SlotSymbol.h"

namespace {

constexpr float kFadePerSecond = 1.0f;
// A value of 8 rolls for about 0.48 seconds, and 31 for about 1.88.
constexpr float kSecondsPerIcon = 2.0f / 33.0f;
constexpr int kIconDistance = 35;
/// Icons show from y = 0 down to here, where the first one starts.
constexpr int kWindowBottom = 106;

} // namespace

void ShuffleState::Update(float seconds) {
    if (mPhase == Phase::Rolling) {
        const bool arrived = math::MoveTowards(mReel.mProgressSeconds, seconds, mReel.GetDurationSeconds());
        mReel.Scroll();
        if (arrived) {
            mPhase = Phase::Stopped;
            // Comes last, with the phase already set: the delegate may start a fade-out, or
            // destroy this state through Hide or Spin.
            mReel.mStopped->Invoke(mReel);
        }
    } else if (mPhase != Phase::Stopped) {
        const bool fadingIn = mPhase == Phase::FadingIn;
        // A finished fade-out stays in its phase at alpha 0 until Hide or Spin.
        if (math::MoveTowards(mAlpha, kFadePerSecond * seconds, fadingIn ? 1.0f : 0.0f) && fadingIn) {
            mPhase = Phase::Rolling;
        }
        mReel.mBack->SetAlpha(mAlpha);
    }
}

LFResultEnum ShuffleAnimator::Init(file::ImageContainer& layout, layer::Layer& parent, StoppedCall stopped) {
    mStopped = std::move(stopped);
    LF_TRY(LayerFactory::CreateImage(layout, u"slot/slot_back/slot_back", &parent, mBack));
    mBack->SetPosition({});
    int value = 0;
    for (LayerFactory::CreatedImage& icon : mIcons) {
        // Icon i carries the symbol of value i, so Scroll can bring up a value by distance alone.
        LF_TRY(LayerFactory::CreateImage(layout, LayersOf(SymbolAt(value++)).icon, mBack.layer.get(), icon));
        icon->SetX((mBack.info.rect.width - icon.info.rect.width) / 2);
    }
    Hide();
    return LFResultEnum::Ok;
}

void ShuffleAnimator::Spin(int value) {
    mValue = value;
    mProgressSeconds = 0.0f;
    mState.emplace(*this);
    mBack->SetAlpha(0.0f);
    mBack->SetVisible(true);
    // Puts the strip back at its start, so that the fade-in does not show where the last spin
    // ended.
    Scroll();
}

void ShuffleAnimator::FadeOut() {
    if (mState) {
        mState->StartFadeOut();
    }
}

void ShuffleAnimator::Hide() {
    mState.reset();
    mBack->SetVisible(false);
}

void ShuffleAnimator::Update(float seconds) {
    if (mState) {
        mState->Update(seconds);
    }
}

float ShuffleAnimator::GetDurationSeconds() const {
    return static_cast<float>(mValue) * kSecondsPerIcon;
}

void ShuffleAnimator::Scroll() {
    const int middle = (mBack.info.rect.height - mIcons.front().info.rect.height) / 2;
    // Icon n sits 35 * n above the first one. With a middle of 35 and a value of 8 the distance is
    // 35 - (106 - 280) = 209, so the first icon ends at 315 and icon 8 at 315 - 280 = 35.
    const int distance = middle - (kWindowBottom - kIconDistance * mValue);
    // Worked out from the whole progress, not step by step, so rounding does not add up. The value
    // must not be 0, as the duration divides here.
    int y = kWindowBottom + math::Truncate(static_cast<float>(distance) * (mProgressSeconds / GetDurationSeconds()));
    for (LayerFactory::CreatedImage& icon : mIcons) {
        icon->SetY(y);
        icon->SetVisible(y >= 0 && y <= kWindowBottom);
        y -= kIconDistance;
    }
}
