#include "Core/Layer/Drawable.h"

namespace layer {
namespace {

using math::Vector3;

constexpr float kNegligibleRadians = 0.0002f;

bool IsNegligible(float radians) {
    return math::Abs(radians) <= kNegligibleRadians;
}

Vector3 RotatedAboutZ(const Vector3& point, float radians) {
    const float cosine = math::Cos(radians);
    const float sine = math::Sin(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine, point.z};
}

Vector3 Scaled(const Vector3& point, const Vector3& scale) {
    return {point.x * scale.x, point.y * scale.y, point.z * scale.z};
}

/// An axis that is scaled to nothing has no inverse; the coordinate stays finite.
float Unscaled(float coordinate, float scale) {
    return scale == 0.0f ? coordinate : coordinate / scale;
}

} // namespace

void Drawable::ChangeTransform(float& field, float value) {
    if (field != value) {
        field = value;
        mTransformSet = true;
        mOuterBoxValid = false;
    }
}

void Drawable::ChangeTransform(Vector3& field, const Vector3& value) {
    if (field.NotEquals(value)) {
        ChangeTransform(field.x, value.x);
        ChangeTransform(field.y, value.y);
        ChangeTransform(field.z, value.z);
    }
}

void Drawable::SetScaleXY(float scale) {
    SetScaleX(scale);
    SetScaleY(scale);
}

void Drawable::EnableOwnBounds() {
    mHasOwnBounds = true;
    InvalidateLocalBounds();
}

bool Drawable::IsRotationXYZero() const {
    return IsNegligible(mRotation.x) && IsNegligible(mRotation.y);
}

Vector3 Drawable::ParentToLocal(const Vector3& point) const {
    Vector3 local = point - mPosition;
    if (!IsNegligible(mRotation.z)) {
        local = RotatedAboutZ(local, -mRotation.z);
    }
    return {Unscaled(local.x, mScale.x), Unscaled(local.y, mScale.y), Unscaled(local.z, mScale.z)};
}

void Drawable::RebuildWorldTransform(const math::Transform* parentTransform) {
    mWorldTransform.Reset();
    if (mScale != Vector3{1.0f, 1.0f, 1.0f}) {
        mWorldTransform.Scale(mScale.x, mScale.y, mScale.z);
    }
    if (mRotation != Vector3{}) {
        mWorldTransform.Rotate(mRotation.x, mRotation.y, mRotation.z);
    }
    if (mPosition != Vector3{}) {
        mWorldTransform.Translate(mPosition.x, mPosition.y, mPosition.z);
    }
    if (parentTransform != nullptr) {
        mWorldTransform.Combine(*parentTransform);
    }
    mTransformSet = true;
}

math::AABB Drawable::ToParentSpace(math::AABB box) const {
    if (box.min == kEmptyBox.min && box.max == kEmptyBox.max) {
        return box;
    }
    box = {Scaled(box.min, mScale), Scaled(box.max, mScale)};
    if (!IsRotationXYZero() || !IsNegligible(mRotation.z)) {
        box = Rotated(box);
    }
    return {box.min + mPosition, box.max + mPosition};
}

math::AABB Drawable::Rotated(const math::AABB& box) const {
    math::Matrix4 rotation;
    rotation.SetRotation(IsRotationXYZero() ? Vector3{0.0f, 0.0f, mRotation.z} : mRotation);
    math::AABB around = kEmptyBox;
    for (int corner = 0; corner < math::AABB::kCornerCount; ++corner) {
        around.Extend(rotation.Transformed(box.GetCorner(corner)));
    }
    return around;
}

} // namespace layer
