/*
 * Runs a time from one end of a scene to the other, posing the layer at each step, and calls the
 * end call on arrival.
 */
#include "Game/Level/Hud/SceneAnimPlayer.h"

#include "Core/Base/Log.h"
#include "Core/Base/Math/Scalar.h"

LFResultEnum SceneAnimPlayer::Play(EndCall done, const animation::AnimData& scene, layer::Layer& layer,
                                   Direction direction) {
    // Checked before any member changes, so a scene without objects leaves the current animation
    // and its end call alone.
    if (scene.GetObjectCount() == 0) {
        LF_LOG(u"The scene '%s' has no object\n") % scene.GetName();
        return LFResultEnum::Failure;
    }
    mDone = std::move(done);
    mTime = scene.GetStartTime();
    mTarget = scene.GetEndTime();
    if (direction == Direction::Backward) {
        std::swap(mTime, mTarget);
    }
    return mAnim.emplace(layer, scene.GetObject(0)).Apply(mTime);
}

LFResultEnum SceneAnimPlayer::Update(float seconds) {
    if (!mAnim) {
        return LFResultEnum::Ok;
    }
    math::MoveTowards(mTime, seconds, mTarget);
    LF_TRY(mAnim->Apply(mTime));
    if (mTime == mTarget) {
        Stop();
        // The call is moved to a local after stopping, because it may start a new animation or
        // destroy this player; no member is touched afterwards.
        if (const EndCall done = std::move(mDone)) {
            done->Invoke();
        }
    }
    return LFResultEnum::Ok;
}
