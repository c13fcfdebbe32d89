#include "Core/Base/Math/Transform2D.h"

namespace math {
namespace {

constexpr std::size_t kOrder = 3;

void ThenTranslate(Matrix3& matrix, Vector2 by) {
    matrix.m[2] += by.x;
    matrix.m[5] += by.y;
}

void ThenScale(Matrix3& matrix, Vector2 by) {
    for (std::size_t column = 0; column < kOrder; ++column) {
        matrix.m[column] *= by.x;
        matrix.m[kOrder + column] *= by.y;
    }
}

void ThenRotate(Matrix3& matrix, float radians) {
    const float cosine = Cos(radians);
    const float sine = Sin(radians);
    for (std::size_t column = 0; column < kOrder; ++column) {
        const float x = matrix.m[column];
        const float y = matrix.m[kOrder + column];
        matrix.m[column] = cosine * x + sine * y;
        matrix.m[kOrder + column] = cosine * y - sine * x;
    }
}

} // namespace

void Transform2D::Translate(float x, float y) {
    if (mMatrixMode) {
        ThenTranslate(mMatrix, {x, y});
        return;
    }
    (mRotated || mScaled ? mOffset : mPosition) += {x, y};
    mDirty = true;
}

void Transform2D::Rotate(float radians) {
    if (mMatrixMode || mScaled) {
        ThenRotate(EnterMatrixMode(), radians);
        return;
    }
    mRotated = true;
    mAngle += radians;
    mDirty = true;
}

void Transform2D::Scale(float x, float y) {
    const bool isMirror = x * mScale.x == -1.0f;
    if (mMatrixMode || mRotated || mPosition != Vector2{} || y < 0.0f || (x < 0.0f && !isMirror)) {
        ThenScale(EnterMatrixMode(), {x, y});
        return;
    }
    mScaled = true;
    mScale = {mScale.x * x, mScale.y * y};
    mDirty = true;
}

const Matrix3& Transform2D::GetMatrix() const {
    if (mDirty) {
        mDirty = false;
        mMatrix = {};
        ThenTranslate(mMatrix, mPosition);
        if (mScaled) {
            ThenScale(mMatrix, mScale);
        } else if (mRotated) {
            ThenRotate(mMatrix, mAngle);
        }
        ThenTranslate(mMatrix, mOffset);
    }
    return mMatrix;
}

Matrix3& Transform2D::EnterMatrixMode() {
    mMatrixMode = true;
    GetMatrix();
    return mMatrix;
}

} // namespace math
