/*
 * Drives one fade progress towards hidden or shown and derives alpha and visibility from it.
 * Hiding disables the button at once, while showing only makes it visible: the update that finds
 * the fade complete enables it.
 */
#include "Game/Shell/Widgets/ButtonWithHide.h"

#include "Game/Level/Easing.h"

ButtonWithHide::ButtonWithHide(float fadeSeconds, Start start)
    : mFadeSeconds(fadeSeconds), mHidden(start == Start::Hidden), mFadeProgress(mHidden ? 1.0f : 0.0f) {
    SetVisible(!mHidden);
    IgnoreResult(SetDisabled(mHidden)); // Nobody listens yet.
}

LFResultEnum ButtonWithHide::Hide() {
    mHidden = true;
    return SetDisabled(true);
}

void ButtonWithHide::Show() {
    mHidden = false;
    SetVisible(true);
}

LFResultEnum ButtonWithHide::Update(float seconds) {
    LF_TRY(TavrinButton::Update(seconds));
    // With a fade of 0.5 seconds, a step of 0.1 moves the progress by 0.2. A change of mind midway
    // carries on from there.
    const bool arrived = math::MoveTowards(mFadeProgress, seconds / mFadeSeconds, mHidden ? 1.0f : 0.0f);
    SetAlpha(EaseInOutSine(1.0f - mFadeProgress));
    SetVisible(!(arrived && mHidden));
    return arrived && !mHidden ? SetDisabled(false) : LFResultEnum::Ok;
}
