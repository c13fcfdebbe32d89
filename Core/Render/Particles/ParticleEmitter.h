#pragma once

// One copy of a particle effect, made by ParticleSystem::CreateEmitter and owned by its caller. It starts stopped, and
// stops by itself when its effect has ended. Draw it with Graphics::DrawParticles.

#include "Core/Base/Math/Vector2.h"
#include "Core/Base/Result.h"
#include "Core/Render/GraphicsFriend.h"
#include "Platform/Particles/Emitter.h"

#include <string>

namespace render {

class DrawParam;
struct ParticleOutputs;

class ParticleEmitter : private GraphicsFriend {
public:
    enum class State {
        Stopped = 0,
        Playing = 1,
        /// No new particles; the live ones finish. A stopped emitter that is interrupted plays its bursts once.
        Interrupting = 2,
    };
    /// Once (0), Loop (1) or Sustain (2).
    using LoopMode = platform::particles::LoopMode;
    /// LeaveParticles (0) or MoveParticles (1).
    using PositionMode = platform::particles::PositionMode;

    ParticleEmitter(platform::particles::Emitter emitter, std::string textureFileName, bool hasAtlas);

    State GetState() const { return mState; }
    void SetState(State state);
    /// Plays from the beginning, whatever the state.
    void Restart();

    void SetPosition(float x, float y, PositionMode mode = PositionMode::LeaveParticles);
    math::Vector2 GetPosition() const;
    void SetLoopMode(LoopMode mode);
    /// Whether each play looks different.
    void SetRandomMode(bool random) { mEmitter.SetRandomMode(random); }

    const std::string& GetTextureFileName() const { return mTextureFileName; }
    bool HasAtlas() const { return mHasAtlas; }

    void Update(double seconds);
    LFResultEnum Render(Graphics& graphics, const DrawParam& param, const ParticleOutputs& outputs) const;

private:
    LFResultEnum RenderList(Graphics& graphics, const DrawParam& param, const platform::particles::ParticleList& list,
                            const ParticleOutputs& outputs, std::uint32_t& drawnCount) const;

    platform::particles::Emitter mEmitter;
    std::string mTextureFileName;
    bool mHasAtlas;
    State mState = State::Stopped;
};

} // namespace render
