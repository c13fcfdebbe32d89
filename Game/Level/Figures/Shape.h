#pragma once

#include "Core/Base/Math/Vector2.h"
#include "Core/Layer/ImageLayer.h"
#include "Game/Level/Rules/FigureTable.h"

#include <array>

/// One figure: a tile under each of its cells. It can fly off as a whole and fade where it arrives.
class Shape : public layer::Layer {
public:
    using Centres = std::array<math::Vector3, kFigureLength>;

    /// Borrows the tile.
    Shape(FigureKind kind, const render::Image& tile, const Centres& centres);

    FigureKind GetKind() const { return mKind; }

    /// On its way the tiles take on about the given size.
    void FlyTo(const math::Vector3& target, math::Vector2 tileSize);
    /// Only after FlyTo.
    void Update(float dt);
    bool HasArrived() const { return mFade == 1.0f; }

private:
    FigureKind mKind;
    std::array<layer::ImageLayer, kFigureLength> mCellImages;
    math::Vector3 mStart;
    math::Vector3 mTarget;
    float mTargetScale = 1.0f;
    float mProgress = 0.0f;
    float mFade = 0.0f;
};
