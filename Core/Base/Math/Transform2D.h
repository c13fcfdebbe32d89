#pragma once

#include "Core/Base/Math/Vector2.h"

#include <array>

namespace math {

/// Row-major, for column vectors: p' = M * (x, y, 1), with the translation in the third column.
struct Matrix3 {
    std::array<float, 9> m = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    Vector2 Transformed(Vector2 p) const { return {m[0] * p.x + m[1] * p.y + m[2], m[3] * p.x + m[4] * p.y + m[5]}; }
};

/// Stays in the component form p' = op(p + position) + offset, op being one scale or one rotation, until a mix of
/// operations needs a matrix.
class Transform2D {
public:
    void Translate(float x, float y);
    /// A positive angle turns anticlockwise on screen.
    void Rotate(float radians);
    void Scale(float x, float y);

    const Matrix3& GetMatrix() const;
    Vector2 Transformed(Vector2 point) const { return GetMatrix().Transformed(point); }

    bool IsMatrixMode() const { return mMatrixMode; }
    bool IsRotated() const { return mRotated; }
    bool IsScaled() const { return mScaled; }
    Vector2 GetPosition() const { return mPosition; }
    Vector2 GetOffset() const { return mOffset; }
    Vector2 GetScale() const { return mScale; }
    float GetAngle() const { return mAngle; }

private:
    Matrix3& EnterMatrixMode();

    mutable Matrix3 mMatrix;
    mutable bool mDirty = true;
    bool mMatrixMode = false;
    bool mRotated = false;
    bool mScaled = false;
    Vector2 mPosition;
    Vector2 mOffset;
    Vector2 mScale = {1.0f, 1.0f};
    float mAngle = 0.0f;
};

} // namespace math
