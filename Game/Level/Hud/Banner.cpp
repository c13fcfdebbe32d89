/*
 * Shows one message at a time by moving the whole layer along a loaded scene, with sparks that
 * Update keeps at the layer's place.
 */
#include "Game/Level/Hud/Banner.h"

#include "Game/Level/Effects/ParticlesController.h"
#include "Game/Services.h"

LFResultEnum Banner::Init(file::ImageContainer& layout) {
    LF_TRY(LayerFactory::CreateImage(layout, u"start_end/start_txt_back", this, mRibbon));
    LayerFactory::CenterOnOrigin(mRibbon);
    mText.SetFont(Services().fonts->large);
    mText.Center();
    AddChild(mText);
    SetHitTestEnabled(false);

    LF_TRY(animation::LoadScene(u"data/scene/text_move.scn", Services().render, mScene));
    // A trial run, so that a scene that cannot play fails while loading and not in Show, which
    // ignores the result.
    LF_TRY(mAnim.Play(nullptr, *mScene, *this, SceneAnimPlayer::Direction::Forward));
    Remove();
    return LFResultEnum::Ok;
}

void Banner::Show(std::u16string_view text, SceneAnimPlayer::EndCall done) {
    constexpr float kTextLift = 5.0f;
    Remove();
    mText.SetText(text);
    mText.SetPosition({0.0f, -kTextLift});
    mText.SnapToPixels();
    SetVisible(true);
    IgnoreResult(mAnim.Play(std::move(done), *mScene, *this, SceneAnimPlayer::Direction::Forward)); // Tried in Init.
    mSparks = mParticles.PlayLooping("sshh", GetPosition());
}

// Once the animation is stopped, Update has nothing to finish, so a message removed early does not
// call its end call.
void Banner::Remove() {
    SetVisible(false);
    mAnim.Stop();
    mSparks.StopLooping();
}

LFResultEnum Banner::Update(float seconds) {
    LF_TRY(mAnim.Update(seconds));
    mSparks.MoveTo(GetPosition());
    return LFResultEnum::Ok;
}
