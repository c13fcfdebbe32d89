#pragma once

// Plays particle effects by name and deletes each when its last particle is gone. The controller owns the effects; one
// that is to be moved or stopped later is held through a LoopingEffect, and either may die first. A name that the
// effect file lacks plays nothing.

#include "Core/Base/Delegate.h"
#include "Core/Layer/Layer.h"
#include "Game/Level/Effects/LoopingEffect.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace layer {
class ParticlesLayer;
}

class ParticlesController : public layer::Layer {
public:
    using FinishedCallback = base::SharedPtr<base::Delegate1<layer::ParticlesLayer&, void>>;

    /// What becomes of a timed effect when its time is up.
    enum class Expiry {
        Interrupt, ///< Its live particles finish.
        StopPass,  ///< It vanishes, and the effects started after it sit that update out.
    };

    struct Timing {
        float warmUpSeconds = 0.0f;
        float durationSeconds = 0.0f;
        Expiry expiry = Expiry::Interrupt;
        /// Called when the effect is removed. Its object must call ForgetCallbacks before it dies.
        FinishedCallback finished = nullptr;
    };

    ParticlesController();
    ~ParticlesController() override;

    /// These return null for an unknown name. The layer lives at least until the next update.
    layer::ParticlesLayer* Play(std::string_view name, const math::Vector3& position);
    layer::ParticlesLayer* Play(std::u16string_view name, const math::Vector3& position);
    layer::ParticlesLayer* PlayTimed(std::string_view name, const math::Vector3& position, Timing timing);

    /// Loops, in random mode, until the handle stops it or dies.
    [[nodiscard]] LoopingEffect PlayLooping(std::string_view name, const math::Vector3& position);

    void ForgetCallbacks(const void* object);

    LFResultEnum Update(float dt);

private:
    struct ParticleEntry {
        std::unique_ptr<layer::ParticlesLayer> layer;
        std::optional<Timing> timing;
        float elapsedSeconds = 0.0f;
    };

    void Remove(std::size_t index);

    std::vector<ParticleEntry> mEntries;
};
