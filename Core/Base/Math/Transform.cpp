#include "Core/Base/Math/Transform.h"

namespace math {

void Transform::Translate(float x, float y, float z) {
    if (mMatrixMode) {
        mMatrix.Translate({x, y, z});
        return;
    }
    (mRotated || mScaled ? mOffset : mPosition) += {x, y, z};
    mDirty = true;
}

void Transform::Rotate(float x, float y, float z) {
    if (mMatrixMode || mScaled || mRotated) {
        EnterMatrixMode().Rotate({x, y, z});
        return;
    }
    mRotated = true;
    mRotation = {x, y, z};
    mDirty = true;
}

void Transform::Scale(float x, float y, float z) {
    if (mMatrixMode || mRotated || mOffset != Vector3{} || x < 0.0f || y < 0.0f || z < 0.0f) {
        EnterMatrixMode().Scale({x, y, z});
        return;
    }
    mScaled = true;
    mScale = {mScale.x * x, mScale.y * y, mScale.z * z};
    mDirty = true;
}

void Transform::Combine(const Transform& other) {
    if (other.mMatrixMode) {
        EnterMatrixMode().MultiplyInPlace(other.mMatrix);
        return;
    }
    Translate(other.mPosition.x, other.mPosition.y, other.mPosition.z);
    if (other.mScaled) {
        Scale(other.mScale.x, other.mScale.y, other.mScale.z);
    }
    if (other.mRotated) {
        Rotate(other.mRotation.x, other.mRotation.y, other.mRotation.z);
    }
    Translate(other.mOffset.x, other.mOffset.y, other.mOffset.z);
}

const Matrix4& Transform::GetMatrix() const {
    if (mDirty) {
        mDirty = false;
        mMatrix.SetIdentity();
        mMatrix.SetTranslation(mPosition);
        if (mScaled) {
            mMatrix.Scale(mScale);
        } else if (mRotated) {
            mMatrix.Rotate(mRotation);
        }
        mMatrix.Translate(mOffset);
    }
    return mMatrix;
}

Matrix4& Transform::EnterMatrixMode() {
    mMatrixMode = true;
    GetMatrix();
    return mMatrix;
}

} // namespace math
