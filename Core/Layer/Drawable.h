#pragma once

#include "Core/Base/Math/AABB.h"
#include "Core/Base/Math/Transform.h"
#include "Core/Base/Result.h"
#include "Core/Render/Color.h"

#include <limits>

namespace render {
class Graphics;
}

namespace layer {

/// The box of nothing: merging it into another changes nothing, and no point lies in it.
constexpr math::AABB kEmptyBox = [] {
    constexpr float kMax = std::numeric_limits<float>::max();
    return math::AABB{{kMax, kMax, kMax}, {-kMax, -kMax, -kMax}};
}();

/// The placement, look and bounds that every layer has. Content is scaled, then rotated, then moved to the position.
/// Lengths are game units with y pointing down, angles are radians.
class Drawable {
public:
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    virtual ~Drawable() = default;

    // The setters of whole vectors ignore a change within math::Vector3::kTolerance.
    const math::Vector3& GetPosition() const { return mPosition; }
    float GetX() const { return mPosition.x; }
    float GetY() const { return mPosition.y; }
    void SetPosition(const math::Vector3& position) { ChangeTransform(mPosition, position); }
    void SetX(float x) { ChangeTransform(mPosition.x, x); }
    void SetY(float y) { ChangeTransform(mPosition.y, y); }
    void SetZ(float z) { ChangeTransform(mPosition.z, z); }
    void SetX(int x) { SetX(static_cast<float>(x)); }
    void SetY(int y) { SetY(static_cast<float>(y)); }

    const math::Vector3& GetRotation() const { return mRotation; }
    void SetRotationX(float radians) { ChangeTransform(mRotation.x, radians); }
    void SetRotationY(float radians) { ChangeTransform(mRotation.y, radians); }
    void SetRotationZ(float radians) { ChangeTransform(mRotation.z, radians); }

    const math::Vector3& GetScale() const { return mScale; }
    void SetScale(const math::Vector3& scale) { ChangeTransform(mScale, scale); }
    void SetScaleX(float scale) { ChangeTransform(mScale.x, scale); }
    void SetScaleY(float scale) { ChangeTransform(mScale.y, scale); }
    void SetScaleZ(float scale) { ChangeTransform(mScale.z, scale); }
    void SetScaleXY(float scale);

    float GetAlpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = alpha; }

    /// An invisible layer is neither drawn nor hit, and nor is anything below it.
    bool IsVisible() const { return mVisible; }
    void SetVisible(bool visible) { mVisible = visible; }

    /// Switching it off hides the whole subtree from the mouse.
    bool IsHitTestEnabled() const { return mHitTestEnabled; }
    void SetHitTestEnabled(bool enabled) { mHitTestEnabled = enabled; }

    /// The colour's own alpha is not used.
    const render::Color& GetColor() const { return mColor; }
    void SetColor(const render::Color& color) { mColor = color; }

    /// A tinted layer is blended toward its colour by the tint amount; any other is multiplied by its colour.
    bool IsTinted() const { return mTinted; }
    void SetTinted(bool tinted) { mTinted = tinted; }
    float GetTintAmount() const { return mTintAmount; }
    void SetTintAmount(float amount) { mTintAmount = amount; }

    bool IsAdditive() const { return mAdditive; }
    void SetAdditive(bool additive) { mAdditive = additive; }

    /// As of the last draw or matrix update.
    const math::Transform& GetWorldTransform() const { return mWorldTransform; }

    // As of the last hit test or bounds update.
    bool HasOwnBounds() const { return mHasOwnBounds; }
    /// Around the layer's own content, in its own space.
    const math::AABB& GetLocalBox() const { return mLocalBox; }
    /// Around the layer and all below it, in its parent's space.
    const math::AABB& GetOuterBox() const { return mOuterBox; }

    /// Ignores rotation about x and y.
    math::Vector3 ParentToLocal(const math::Vector3& point) const;
    bool IsRotationXYZero() const;

protected:
    Drawable() = default;

    virtual LFResultEnum DrawSelf(render::Graphics& graphics) = 0;

    /// Calls SetLocalBox with the size of the content.
    virtual void UpdateLocalBounds() {}
    void SetLocalBox(const math::AABB& box) { mLocalBox = box; }

    /// Declares that the layer has content which the mouse can hit.
    void EnableOwnBounds();
    /// To be called when the size of the content changes.
    void InvalidateLocalBounds() { mLocalBoundsValid = false; }

private:
    friend class Layer;
    friend class LayerAccess;

    void ChangeTransform(float& field, float value);
    void ChangeTransform(math::Vector3& field, const math::Vector3& value);
    void RebuildWorldTransform(const math::Transform* parentTransform);
    math::AABB ToParentSpace(math::AABB box) const;
    math::AABB Rotated(const math::AABB& box) const;

    math::Vector3 mPosition;
    math::Vector3 mRotation;
    math::Vector3 mScale = {1.0f, 1.0f, 1.0f};
    float mAlpha = 1.0f;
    render::Color mColor;
    float mTintAmount = 0.0f;
    bool mVisible = true;
    bool mHitTestEnabled = true;
    bool mTinted = false;
    bool mAdditive = false;
    bool mTransformSet = false; ///< Until it is set, the world transform is the identity and is never rebuilt.
    bool mHasOwnBounds = false;
    bool mLocalBoundsValid = true;
    bool mOuterBoxValid = true;
    math::Transform mWorldTransform;
    math::AABB mLocalBox = kEmptyBox;
    math::AABB mOuterBox = kEmptyBox;
};

} // namespace layer
