#pragma once

#include "Core/Base/Math/Vector3.h"

#include <array>

namespace math {

/// Row-major, for row vectors: p' = p * M, with the translation in elements 12 to 14. A new matrix is the identity.
/// Translate, Scale and Rotate act after what the matrix already does.
struct Matrix4 {
    std::array<float, 16> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    void SetIdentity() { *this = {}; }
    void InitIdentity(bool identity) {
        if (identity) {
            SetIdentity();
        }
    }

    /// The three setters write only the elements of their own operation.
    void SetTranslation(const Vector3& translation);
    void SetScale(const Vector3& scale);
    void SetRotation(const Vector3& eulerRadians);

    void Translate(const Vector3& translation) { SetTranslation(GetTranslation() + translation); }
    void Scale(const Vector3& scale);
    void Rotate(const Vector3& eulerRadians);

    Vector3 GetTranslation() const { return {m[12], m[13], m[14]}; }

    /// Becomes first * second; either may be this matrix.
    void Multiply(const Matrix4& first, const Matrix4& second) { *this = first.Multiplied(second); }
    void MultiplyInPlace(const Matrix4& other) { Multiply(*this, other); }
    /// Like MultiplyInPlace, with only the upper 3 by 3 of the other matrix.
    void MultiplyLinear(const Matrix4& other);
    Matrix4 Multiplied(const Matrix4& other) const;

    Vector3 Transformed(const Vector3& point) const { return TransformedLinear(point) + GetTranslation(); }
    void TransformPoint(Vector3& point) const { point = Transformed(point); }
    void TransformPointTo(const Vector3& source, Vector3& destination) const { destination = Transformed(source); }

    friend bool operator==(const Matrix4&, const Matrix4&) = default;

private:
    Vector3 TransformedLinear(const Vector3& v) const {
        return {v.x * m[0] + v.y * m[4] + v.z * m[8], v.x * m[1] + v.y * m[5] + v.z * m[9],
                v.x * m[2] + v.y * m[6] + v.z * m[10]};
    }
    Vector3 GetRow(std::size_t row) const { return {m[row * 4], m[row * 4 + 1], m[row * 4 + 2]}; }
    void SetRow(std::size_t row, const Vector3& values);
};

} // namespace math
