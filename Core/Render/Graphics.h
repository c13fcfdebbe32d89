#pragma once

// The draw context that is handed down the layer tree. It holds the target, colour, tint, blend mode, shader, font
// and transform, and turns draws into vertices in the renderer's caches. A context lives for one pass, owns nothing
// and never allocates. DrawParam.h tells when a draw is made and how it is placed.

#include "Core/Render/Color.h"
#include "Core/Render/Draw/DrawCustomParam.h"
#include "Core/Render/Draw/DrawImageParam.h"
#include "Core/Render/Draw/DrawMeshParam.h"
#include "Core/Render/Draw/DrawParam.h"
#include "Core/Render/Draw/DrawParticlesParam.h"
#include "Core/Render/Draw/DrawTextParam.h"
#include "Core/Render/RenderState.h"
#include "Core/Render/RenderTypes.h"

namespace math {
struct Matrix4;
class Transform;
struct Vector3;
} // namespace math

namespace render {

class Render;
class RenderTargetImage;

enum class ShaderMode : std::uint32_t {
    /// The shader given to `Graphics::SetShader`.
    Explicit,
    /// The picture times the colour.
    Multiply,
    /// The picture blended toward the colour by the tint amount.
    Tint,
};

class Graphics {
public:
    /// On the back buffer, inside the renderer's frame.
    explicit Graphics(Render& render);
    /// Outside a frame the context opens one of its own, and replays it when it dies.
    explicit Graphics(RenderTargetImage& target);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    Render& GetRender() const { return mRender; }
    const math::Matrix4& GetProjection() const;

    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }
    /// From 0 to 1; only `ShaderMode::Tint` shows it.
    float GetTintAmount() const { return mTintAmount; }
    void SetTintAmount(float amount) { mTintAmount = amount; }
    BlendMode GetBlendMode() const { return mState.blendMode; }
    void SetBlendMode(BlendMode mode) { mState.blendMode = mode; }
    ShaderMode GetShaderMode() const { return mShaderMode; }
    /// Chooses a built-in shader; `ShaderMode::Explicit` changes nothing.
    void SetShaderMode(ShaderMode mode);
    /// The shader of images, texts, particles and meshes.
    Shader* GetShader() const { return mTexturedShader; }
    /// Null stands for the built-in multiplying shader.
    void SetShader(Shader* shader);
    const Font* GetFont() const { return mFont; }
    void SetFont(const Font* font) { mFont = font; }
    /// Every vertex passes through it; null for none.
    const math::Transform* GetTransform() const { return mTransform; }
    void SetTransform(const math::Transform* transform) { mTransform = transform; }

    LFResultEnum Clear(ClearFlags flags, const Color& color, float depth = 1.0f, std::uint32_t stencil = 0);

    DrawUntransformedParam<DrawImageParam> DrawImage(const Image& image);
    /// Draws the part of the picture inside the rectangle, with that part's corner at the origin.
    DrawUntransformedParam<DrawImageParam> DrawImageRect(const Image& image, float x, float y, float width,
                                                         float height);
    /// In the current font.
    DrawUntransformedParam<DrawTextParam> DrawText(std::u16string_view text);
    DrawUntransformedParam<DrawParticlesParam> DrawParticles(ParticleEmitter& emitter);
    DrawUntransformedParam<DrawMeshParam> DrawMesh(const Mesh& mesh, const Image& texture);
    /// Indexed when the geometry has indices.
    DrawUntransformedParam<DrawCustomParam> DrawCustom(PrimitiveType type, const Geometry& geometry, Shader& shader);
    DrawUntransformedParam<DrawCustomParam> DrawLine(const math::Vector3& from, const math::Vector3& to);
    DrawUntransformedParam<DrawCustomParam> FillRect(float x, float y, float width, float height);

    /// Room in the caches for this frame.
    LFResultEnum ReserveVertices(std::uint32_t typeId, std::uint32_t count, Geometry& geometry);
    LFResultEnum ReserveIndices(std::uint32_t indexSize, std::uint32_t count, Geometry& geometry);

    /// The colour as a vertex carries it.
    std::uint32_t GetVertexColor() const;
    /// The tint shader's two weights, as the specular colour of a vertex carries them.
    std::uint32_t GetVertexTint() const;
    void ApplyTransform(const VertexSpan& vertices) const;
    /// Puts texel centres on pixel centres, and flattens the vertices.
    static void ApplyHalfPixelOffset(const VertexSpan& vertices);

private:
    friend class GraphicsFriend;

    Render& mRender;
    const RenderTargetImage* mTarget = nullptr;
    Shader* mTexturedShader;
    ShaderMode mShaderMode = ShaderMode::Multiply;
    RenderState mState;
    const Font* mFont = nullptr;
    Color mColor;
    float mTintAmount = 0.0f;
    const math::Transform* mTransform = nullptr;
    bool mBeganFrame = false;
};

} // namespace render
