/*
 * Steps the tween once started, keeping the exact value but showing it truncated: 7.9 appears as
 * 7.
 */
#include "Game/Shell/Tweens/TextCounter.h"

#include "Core/Base/StringFormat.h"

void TextCounter::Update(float seconds) {
    if (mRunning && mTween && !mTween->IsFinished()) {
        mValue = mTween->Step(seconds);
        mText->SetText(base::Format(u"%d", math::Truncate(mValue)));
    }
}
