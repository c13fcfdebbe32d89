#pragma once

#include "Core/Layer/Layer.h"
#include "Core/Render/Image.h"
#include "Game/Level/Kinds.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class Shape;
class TavrinBoard;
namespace file {
class ImageContainer;
}

/// Shows the figures of the path being drawn, places the bonus chips that they earn, and flies them to the panel as
/// the path is collected.
class ShapeManager : public layer::Layer {
public:
    explicit ShapeManager(TavrinBoard& board);
    ~ShapeManager() override;

    LFResultEnum Init(file::ImageContainer& layout);

    void Detect(std::span<const Cell> path);
    /// Leaves the figures that are in flight alone.
    void Clear();

    /// The path last given to Detect is about to be executed.
    void OnRelease(std::span<const Cell> path);
    /// The next cell of that path is being collected.
    void FigureStep();

    void Update(float dt);

private:
    struct Figure {
        std::size_t takeOffStep; ///< The number of path cells up to its last one.
        std::unique_ptr<Shape> shape;
    };

    TavrinBoard& mBoard;
    std::array<std::unique_ptr<render::Image>, 3> mOverlays; ///< Taken in turn, to tell neighbouring figures apart.
    std::vector<Figure> mFigures;
    std::vector<std::unique_ptr<Shape>> mFlying;
    std::size_t mStepCount = 0;
};
