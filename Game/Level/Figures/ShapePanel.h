#pragma once

#include "Core/Base/Math/Rect.h"
#include "Core/Layer/ImageLayer.h"
#include "Game/Level/Rules/FigureTable.h"

#include <array>
#include <memory>
#include <string>

class ParticlesController;
namespace file {
class ImageContainer;
}
namespace layer {
class ParticlesLayer;
}

/// Counts the figures made, by lighting the four cells of each kind's picture one by one.
class ShapePanel : public layer::Layer {
public:
    /// The particles may die first.
    explicit ShapePanel(ParticlesController& particles);
    ~ShapePanel() override;

    LFResultEnum Init(std::span<const FigureKind> enabledKinds, file::ImageContainer& layout);
    std::span<const FigureKind> GetEnabledKinds() const { return mEnabledKinds; }

    /// The bonus that one more figure earns, if any. The counter holds the figures of that kind which are ahead of it
    /// on their way to the panel, and is advanced.
    BonusKind Count(FigureKind kind, std::size_t& counter) const;
    /// A figure has arrived.
    void Fill(FigureKind kind);
    /// The figures of a kind since its last bonus: 0 to 3.
    std::size_t GetCount(FigureKind kind) const;

    math::Vector3 FigureCentre(FigureKind kind) const;
    /// Of one of its cells.
    math::Vector2 FigureSize(FigureKind kind) const;

    void Update(float dt);

private:
    struct FigureCell {
        layer::ImageLayer* image = nullptr;
        std::vector<const layer::ParticlesLayer*> effects; ///< Only compared.
    };

    /// The icon and the cells exist only for an enabled kind.
    struct Niche {
        layer::ImageLayer* glow = nullptr;
        layer::ImageLayer* bonusIcon = nullptr;
        std::array<FigureCell, kFigureLength> cells;
        std::size_t count = 0;
        float fillLevel = 0.0f;
        float shownLevel = 0.0f;
    };

    LFResultEnum AddImage(const std::u16string& name, file::ImageContainer& layout);
    LFResultEnum AddBackground(FigureKind kind, file::ImageContainer& layout);
    LFResultEnum AddFigure(FigureKind kind, file::ImageContainer& layout);
    void OnEffectFinished(layer::ParticlesLayer& effect);
    static void Refresh(Niche& niche);

    base::WatchPtr<ParticlesController> mParticles;
    std::vector<FigureKind> mEnabledKinds;
    std::vector<std::unique_ptr<layer::ImageLayer>> mImages;
    std::array<Niche, kFigureKindCount> mNiches;
};
