#pragma once

#include "Tests/Support/TestRenderer.h"

#include <gmock/gmock.h>

namespace render {

/// The textured vertices that a drawing sends to the device, draw after draw.
inline std::vector<SVertex2D> DrawnVertices(const test::TestRenderer& renderer,
                                            const test::TestRenderer::Drawing& drawing) {
    std::vector<SVertex2D> all;
    for (const test::RecordedDraw& draw : renderer.Record(drawing).draws) {
        const auto vertices = test::RecordingDevice::VerticesOf<SVertex2D>(draw);
        all.insert(all.end(), vertices.begin(), vertices.end());
    }
    return all;
}

/// In logical units, before the half-pixel offset.
inline auto At(float x, float y) {
    constexpr float kTolerance = 0.001f;
    return testing::AllOf(testing::Field("x", &SVertex2D::x, testing::FloatNear(x - 0.5f, kTolerance)),
                          testing::Field("y", &SVertex2D::y, testing::FloatNear(y - 0.5f, kTolerance)));
}

inline auto Samples(float u, float v) {
    return testing::AllOf(testing::Field("u", &SVertex2D::u, u), testing::Field("v", &SVertex2D::v, v));
}

/// Four vertices that go clockwise round a rectangle, in position (`At`) or in the texture (`Samples`).
inline auto Corners(auto corner, float left, float top, float right, float bottom) {
    return testing::ElementsAre(corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom));
}

} // namespace render
