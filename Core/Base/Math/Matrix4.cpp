#include "Core/Base/Math/Matrix4.h"

namespace math {
namespace {

constexpr std::size_t kOrder = 4;

Vector3 Narrowed(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

} // namespace

void Matrix4::SetTranslation(const Vector3& translation) {
    SetRow(3, translation);
}

void Matrix4::SetScale(const Vector3& scale) {
    m[0] = scale.x;
    m[5] = scale.y;
    m[10] = scale.z;
}

void Matrix4::SetRotation(const Vector3& eulerRadians) {
    const double cx = Cos<double>(eulerRadians.x);
    const double sx = Sin<double>(eulerRadians.x);
    const double cy = Cos<double>(eulerRadians.y);
    const double sy = Sin<double>(eulerRadians.y);
    const double cz = Cos<double>(eulerRadians.z);
    const double sz = Sin<double>(eulerRadians.z);
    SetRow(0, Narrowed(sz * sx * sy + cz * cy, sz * cx, sz * sx * cy - cz * sy));
    SetRow(1, Narrowed(cz * sx * sy - sz * cy, cz * cx, sz * sy + cy * cz * sx));
    SetRow(2, Narrowed(sy * cx, -sx, cy * cx));
}

void Matrix4::Scale(const Vector3& scale) {
    for (std::size_t row = 0; row < kOrder; ++row) {
        const Vector3 values = GetRow(row);
        SetRow(row, {values.x * scale.x, values.y * scale.y, values.z * scale.z});
    }
}

void Matrix4::Rotate(const Vector3& eulerRadians) {
    Matrix4 rotation;
    rotation.SetRotation(eulerRadians);
    MultiplyLinear(rotation);
}

void Matrix4::MultiplyLinear(const Matrix4& other) {
    Matrix4 product = *this;
    for (std::size_t row = 0; row < kOrder; ++row) {
        product.SetRow(row, other.TransformedLinear(GetRow(row)));
    }
    *this = product;
}

Matrix4 Matrix4::Multiplied(const Matrix4& other) const {
    Matrix4 product;
    for (std::size_t row = 0; row < m.size(); row += kOrder) {
        for (std::size_t column = 0; column < kOrder; ++column) {
            product.m[row + column] = m[row] * other.m[column] + m[row + 1] * other.m[4 + column] +
                                      m[row + 2] * other.m[8 + column] + m[row + 3] * other.m[12 + column];
        }
    }
    return product;
}

void Matrix4::SetRow(std::size_t row, const Vector3& values) {
    m[row * kOrder] = values.x;
    m[row * kOrder + 1] = values.y;
    m[row * kOrder + 2] = values.z;
}

} // namespace math
