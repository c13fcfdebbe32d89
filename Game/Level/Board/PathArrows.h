#pragma once

#include "Core/Layer/Layer.h"
#include "Core/Render/Image.h"

#include <memory>
#include <vector>

namespace file {
class ImageContainer;
}

/// An arrow on each step of the path being drawn. They swing once the path is long enough to be a move.
class PathArrows : public layer::Layer {
public:
    LFResultEnum Init(file::ImageContainer& layout, std::size_t maxPoints);

    void AddPoint(const math::Vector3& point) { mPoints.push_back(point); }
    void RemovePoint() { mPoints.pop_back(); }

    void Update(float dt);

protected:
    LFResultEnum DrawSelf(render::Graphics& graphics) override;

private:
    std::unique_ptr<render::Image> mImage; ///< Points down.
    std::vector<math::Vector3> mPoints;
    float mTime = 0.0f;
    float mAmplitude = 0.0f;
};
