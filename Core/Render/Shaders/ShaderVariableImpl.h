#pragma once

// The device's side of a variable. One that the compiled shader does not have takes every value and does nothing.

#include "Core/Base/Result.h"

#include <array>

namespace math {
struct Matrix4;
struct Vector2;
struct Vector3;
} // namespace math

namespace render {

class Texture;

class ShaderScalarVariableImpl {
public:
    virtual ~ShaderScalarVariableImpl() = default;

    virtual LFResultEnum Set(const math::Matrix4& matrix) = 0;
    virtual LFResultEnum Set(const std::array<float, 4>& vector) = 0;
    /// With w = 1.
    virtual LFResultEnum Set(const math::Vector3& vector) = 0;
    /// With z = 0 and w = 1.
    virtual LFResultEnum Set(const math::Vector2& vector) = 0;
    virtual LFResultEnum Set(float value) = 0;
};

class ShaderTextureVariableImpl {
public:
    virtual ~ShaderTextureVariableImpl() = default;

    /// Null leaves the sampler without a texture.
    virtual LFResultEnum Apply(const Texture* texture) = 0;
};

} // namespace render
