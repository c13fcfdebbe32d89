#pragma once

#include "Core/Base/Math/Vector3.h"
#include "Core/Base/WatchPtr.h"

namespace layer {
class ParticlesLayer;
}

/// A hold on an effect of a ParticlesController, which is interrupted when the hold dies or is assigned to. An empty
/// hold, or one whose effect has gone, does nothing.
class LoopingEffect {
public:
    LoopingEffect() = default;
    explicit LoopingEffect(layer::ParticlesLayer* layer);
    LoopingEffect(LoopingEffect&& other) noexcept;
    LoopingEffect& operator=(LoopingEffect&& other) noexcept;
    ~LoopingEffect() { Interrupt(); }

    explicit operator bool() const { return static_cast<bool>(mLayer); }

    /// The particles that are out stay where they are.
    void MoveTo(const math::Vector3& position);

    /// Lets go; the effect plays its present pass to the end.
    void StopLooping();
    /// Lets go; the effect makes no new particles, and the live ones finish.
    void Interrupt();

private:
    base::WatchPtr<layer::ParticlesLayer> mLayer;
};
