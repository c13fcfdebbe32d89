#pragma once

#include "Core/Base/Math/Matrix4.h"

namespace math {

/// A 3D transform. Each operation acts after those before it. It stays in the component form
/// p' = op(p + position) + offset, op being one scale or one rotation, until a mix of operations needs a matrix.
class Transform {
public:
    void Reset() { *this = {}; }
    void Translate(float x, float y, float z);
    void Rotate(float x, float y, float z);
    void Scale(float x, float y, float z);
    /// Appends the other transform.
    void Combine(const Transform& other);

    const Matrix4& GetMatrix() const;
    Vector3 Transformed(const Vector3& point) const { return GetMatrix().Transformed(point); }
    void TransformPoint(const Vector3& source, Vector3& destination) const { destination = Transformed(source); }

    bool IsMatrixMode() const { return mMatrixMode; }
    bool IsRotated() const { return mRotated; }
    bool IsScaled() const { return mScaled; }
    const Vector3& GetPosition() const { return mPosition; }
    const Vector3& GetOffset() const { return mOffset; }
    const Vector3& GetScale() const { return mScale; }
    const Vector3& GetRotation() const { return mRotation; }

private:
    Matrix4& EnterMatrixMode();

    mutable Matrix4 mMatrix;
    mutable bool mDirty = false;
    bool mMatrixMode = false;
    bool mRotated = false;
    bool mScaled = false;
    Vector3 mPosition;
    Vector3 mOffset;
    Vector3 mScale = {1.0f, 1.0f, 1.0f};
    Vector3 mRotation;
};

} // namespace math
