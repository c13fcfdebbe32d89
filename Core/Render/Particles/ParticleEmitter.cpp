/*
 * Steers one effect through its play states and draws its live particles. SetState and Restart
 * start or end the play, Update advances it and stops it when the platform emitter reports the
 * end, and Render walks the particle lists. Each list is reserved, written, placed and drawn by
 * RenderList. Both Update and Render do nothing with the effect while the state is Stopped.
 */
#include "Core/Render/Particles/ParticleEmitter.h"

#include "Core/Base/Math/AABB.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Particles/ParticleSystem.h"
#include "Core/Render/Particles/ParticleVertices.h"

namespace render {
namespace {

using platform::particles::ParticleList;

/// With `isFirst` the box forgets what it held.
void Enclose(math::AABB* box, std::span<const SVertex2D> vertices, bool isFirst) {
    if (box == nullptr) {
        return;
    }
    for (const SVertex2D& vertex : vertices) {
        const math::Vector3 point{vertex.x, vertex.y, vertex.z};
        // The first vertex replaces the box and clears the flag, so later ones only extend it: x
        // values 5 and 9 give 5 to 9, whatever the box held.
        if (std::exchange(isFirst, false)) {
            *box = {point, point};
        }
        box->Extend(point);
    }
}

} // namespace

ParticleEmitter::ParticleEmitter(platform::particles::Emitter emitter, std::string textureFileName, bool hasAtlas)
    : mEmitter(std::move(emitter)), mTextureFileName(std::move(textureFileName)), mHasAtlas(hasAtlas) {}

void ParticleEmitter::SetState(State state) {
    if (state == mState) {
        return;
    }
    if (state != State::Stopped) {
        // Only a fresh start jumps to the first interval; going between Playing and Interrupting
        // within the interval just switches the interrupt, and the live particles carry on.
        if (mState == State::Stopped || !mEmitter.InInterval()) {
            mEmitter.EmitterToInterval1();
        }
        // Playing clears an interrupt left by an earlier Interrupting.
        mEmitter.SetInterrupt(state == State::Interrupting);
    } else if (mState == State::Playing) {
        mEmitter.Stop();
    }
    mState = state;
}

void ParticleEmitter::Restart() {
    if (mEmitter.IsInterval1()) {
        mEmitter.EmitterToInterval1();
    } else {
        mEmitter.Restart();
    }
    mState = State::Playing;
}

void ParticleEmitter::SetPosition(float x, float y, PositionMode mode) {
    mEmitter.SetPositionMode(mode);
    mEmitter.SetPosition({x, y});
}

math::Vector2 ParticleEmitter::GetPosition() const {
    const platform::particles::Point position = mEmitter.GetPosition();
    return {position.x, position.y};
}

void ParticleEmitter::SetLoopMode(LoopMode mode) {
    // A value outside the three modes, such as one cast from a number, becomes Once.
    mEmitter.SetLoopMode(mode == LoopMode::Loop || mode == LoopMode::Sustain ? mode : LoopMode::Once);
}

void ParticleEmitter::Update(double seconds) {
    if (mState == State::Stopped) {
        return;
    }
    // Interpolation follows the clock, so 0.016 seconds become 16 milliseconds; otherwise each
    // call advances one fixed step and the argument is ignored.
    const double milliseconds = mEmitter.IsInterpolationMode() ? seconds * 1000.0 : mEmitter.GetUpdateTime();
    if (!mEmitter.Update(milliseconds)) {
        // Goes through SetState so that an emitter still Playing is stopped as well.
        SetState(State::Stopped);
    }
}

LFResultEnum ParticleEmitter::Render(Graphics& graphics, const DrawParam& param, const ParticleOutputs& outputs) const {
    // Cleared up front, so that a call which draws nothing leaves no boxes from an earlier one.
    for (math::AABB* box : {outputs.boxBefore, outputs.boxAfter}) {
        if (box != nullptr) {
            *box = {};
        }
    }
    const BlendMode blendMode = graphics.GetBlendMode();
    std::uint32_t count = 0;
    LFResultEnum result = LFResultEnum::Ok;
    if (mState != State::Stopped && mEmitter.InInterval()) {
        for (ParticleList list = mEmitter.CreateFirstRenderedParticlesList(); list.count > 0 && Succeeded(result);
             list = mEmitter.CreateNextRenderedParticlesList(list)) {
            result = RenderList(graphics, param, list, outputs, count);
        }
    }
    // RenderList changes the blend mode for each list; the caller's is put back even after a
    // failure.
    graphics.SetBlendMode(blendMode);
    if (outputs.count != nullptr) {
        *outputs.count = count;
    }
    return result;
}

LFResultEnum ParticleEmitter::RenderList(Graphics& graphics, const DrawParam& param, const ParticleList& list,
                                         const ParticleOutputs& outputs, std::uint32_t& drawnCount) const {
    // A list without its atlas counts as success, so the lists after it are still drawn; its
    // particles are left out of the count and the boxes.
    const Image* atlas = ParticleSystem::Instance().GetAtlas(list.textureIndex);
    if (atlas == nullptr) {
        return LFResultEnum::Ok;
    }
    const auto count = static_cast<std::uint32_t>(list.count);
    Geometry geometry;
    LF_TRY(ReserveQuads(graphics, count, IndexSize::Long, geometry));
    const std::span<SVertex2D> vertices = geometry.vertices.As<SVertex2D>();
    WriteParticleVertices(mEmitter, list, graphics.GetColor(), vertices.data());

    // Until a list has been drawn the count is 0 and the box starts anew; later lists extend it.
    Enclose(outputs.boxBefore, vertices, drawnCount == 0);
    // The same steps as Place, taken apart because boxAfter is measured after the parameter's
    // transform but before the context's and the half pixel.
    LF_TRY(param.TransformVertices(vertices));
    Enclose(outputs.boxAfter, vertices, drawnCount == 0);
    graphics.ApplyTransform(vertices);
    Graphics::ApplyHalfPixelOffset(vertices);

    graphics.SetBlendMode(list.intense ? BlendMode::Additive : BlendMode::AlphaBlend);
    LF_TRY(DrawTextured(graphics, geometry, *atlas));
    drawnCount += count;
    return LFResultEnum::Ok;
}

} // namespace render
