#pragma once

#include "Game/Level/Effects/LoopingEffect.h"
#include "Game/Level/Hud/SceneAnimPlayer.h"
#include "Game/Level/Layers/LayerFactory.h"

class ParticlesController;

/// The message that crosses the screen with a trail of sparks. It is hidden between messages.
class Banner final : public layer::Layer {
public:
    explicit Banner(ParticlesController& particles) : mParticles(particles) {}

    /// Loads all that showing needs, so that a message can never fail to end.
    LFResultEnum Init(file::ImageContainer& layout);

    /// Replaces a message that is still shown, whose end call is dropped.
    void Show(std::u16string_view text, SceneAnimPlayer::EndCall done);
    void Remove();
    LFResultEnum Update(float seconds);

    const std::u16string& GetText() const { return mText.GetText(); }

private:
    ParticlesController& mParticles;
    animation::SceneHandle mScene;
    SceneAnimPlayer mAnim;
    LayerFactory::CreatedImage mRibbon;
    layer::TextLayer mText;
    LoopingEffect mSparks;
};
