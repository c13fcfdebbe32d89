/*
 * Holds the state that drawing needs, such as target, colour, transform and textured shader, and
 * builds parameter objects that carry a reference to it. Shapes and quads get their vertices and
 * indices from the renderer's caches through the Reserve methods, and the vertex helpers here
 * apply the transform and the pixel offset. An object made for a render target may also own a
 * frame: it begins one if none is open and ends it when destroyed, so its lifetime decides when
 * that work is replayed.
 */
#include "Core/Render/Graphics.h"

#include "Core/Base/Math/Transform.h"
#include "Core/Render/Buffers/BufferDoubleCache.h"
#include "Core/Render/Render.h"
#include "Core/Render/RenderTargetImage.h"
#include "Core/Render/Shaders/ShaderTextured.h"

#include <algorithm>

namespace render {

namespace {

constexpr float kHalfPixel = 0.5f;

/// Untextured geometry in one colour; without room in the cache it has no vertices, and draws nothing.
Geometry MakeShape(Graphics& graphics, std::initializer_list<math::Vector3> points) {
    Geometry shape;
    // ReserveVertices sets the declaration even when it fails, so a fresh Geometry is returned
    // instead of the half-filled one.
    if (Failed(graphics.ReserveVertices(SVertexGeom::kTypeId, static_cast<std::uint32_t>(points.size()), shape))) {
        return {};
    }
    std::transform(points.begin(), points.end(), shape.vertices.As<SVertexGeom>().begin(),
                   [color = graphics.GetVertexColor()](const math::Vector3& point) {
                       return SVertexGeom{point.x, point.y, point.z, color};
                   });
    return shape;
}

} // namespace

Graphics::Graphics(Render& render) : mRender(render), mTexturedShader(&render.GetTexturedMultShader()) {
    mState.mapping = render.GetBackBufferMapping();
    mState.blendMode = BlendMode::AlphaBlend;
}

Graphics::Graphics(RenderTargetImage& target) : Graphics(target.GetRender()) {
    // The delegated constructor has set up the back buffer, so target and mapping are replaced
    // together here.
    mTarget = &target;
    mState.target = target.GetTexture();
    mState.mapping = target.GetMapping();
    // Inside an open frame the commands simply join it, and the destructor leaves it open. Only
    // the object that began the frame may end it.
    mBeganFrame = !mRender.IsInFrame();
    if (mBeganFrame) {
        IgnoreResult(mRender.BeginFrame());
    }
}

Graphics::~Graphics() {
    // The commands are replayed only after the frame has ended successfully.
    if (mBeganFrame && Succeeded(mRender.EndFrame())) {
        IgnoreResult(mRender.ReplayCommands());
    }
}

const math::Matrix4& Graphics::GetProjection() const {
    // Follows the target this object draws to; BMFont culls glyphs against it, so a projection of
    // another target would drop visible ones.
    return mTarget != nullptr ? mTarget->GetProjection() : mRender.GetProjection();
}

void Graphics::SetShaderMode(ShaderMode mode) {
    // Explicit is ignored here, because that mode needs a shader, which only SetShader can supply.
    if (mode == ShaderMode::Multiply || mode == ShaderMode::Tint) {
        mShaderMode = mode;
        mTexturedShader =
            mode == ShaderMode::Tint ? &mRender.GetTexturedTintShader() : &mRender.GetTexturedMultShader();
    }
}

void Graphics::SetShader(Shader* shader) {
    mShaderMode = ShaderMode::Explicit;
    // Null selects the multiply shader, so the pointer is never null, but the mode is still
    // Explicit and text is then drawn without culling. SetShaderMode with Multiply or Tint leaves
    // that mode again.
    mTexturedShader = shader != nullptr ? shader : &mRender.GetTexturedMultShader();
}

LFResultEnum Graphics::Clear(ClearFlags flags, const Color& color, float depth, std::uint32_t stencil) {
    // The renderer's current target may have been set by another Graphics, so it is switched
    // before the clear is recorded.
    mRender.SetTargetState(mState.target, mState.mapping);
    return mRender.RecordClear(flags, color, depth, stencil);
}

DrawUntransformedParam<DrawImageParam> Graphics::DrawImage(const Image& image) {
    return DrawImageRect(image, 0.0f, 0.0f, static_cast<float>(image.GetWidth()),
                         static_cast<float>(image.GetHeight()));
}

DrawUntransformedParam<DrawImageParam> Graphics::DrawImageRect(const Image& image, float x, float y, float width,
                                                               float height) {
    return DrawUntransformedParam<DrawImageParam>({*this, image, {x, y, width, height}});
}

DrawUntransformedParam<DrawTextParam> Graphics::DrawText(std::u16string_view text) {
    return DrawUntransformedParam<DrawTextParam>({this, mFont, text});
}

DrawUntransformedParam<DrawParticlesParam> Graphics::DrawParticles(ParticleEmitter& emitter) {
    return DrawUntransformedParam<DrawParticlesParam>({*this, emitter});
}

DrawUntransformedParam<DrawMeshParam> Graphics::DrawMesh(const Mesh& mesh, const Image& texture) {
    return DrawUntransformedParam<DrawMeshParam>({*this, mesh, texture});
}

DrawUntransformedParam<DrawCustomParam> Graphics::DrawCustom(PrimitiveType type, const Geometry& geometry,
                                                             Shader& shader) {
    return DrawUntransformedParam<DrawCustomParam>({*this, type, geometry, shader});
}

DrawUntransformedParam<DrawCustomParam> Graphics::DrawLine(const math::Vector3& from, const math::Vector3& to) {
    return DrawCustom(PrimitiveType::LineList, MakeShape(*this, {from, to}), mRender.GetGeometryShader());
}

DrawUntransformedParam<DrawCustomParam> Graphics::FillRect(float x, float y, float width, float height) {
    const float right = x + width;
    const float bottom = y + height;
    // The corners go round the rectangle from the top left, and the quad indices are laid over
    // them in that order.
    Geometry quad = MakeShape(*this, {{x, y, 0.0f}, {right, y, 0.0f}, {right, bottom, 0.0f}, {x, bottom, 0.0f}});
    if (Failed(GraphicsFriend::IndexQuads(*this, GraphicsFriend::IndexSize::Long, quad))) {
        // Vertices without their indices are of no use, so the quad is emptied and nothing is
        // drawn.
        quad = {};
    }
    return DrawCustom(PrimitiveType::TriangleList, quad, mRender.GetGeometryShader());
}

LFResultEnum Graphics::ReserveVertices(std::uint32_t typeId, std::uint32_t count, Geometry& geometry) {
    BufferDoubleCacheBase* cache = mRender.GetVertexCache(typeId);
    geometry.declaration = &GetVertexDeclaration(typeId);
    // A vertex type may have no cache, which is reported as a failure; the caller must then not
    // use geometry.vertices.
    return cache != nullptr ? cache->Reserve(count, geometry.vertices) : LFResultEnum::Failure;
}

LFResultEnum Graphics::ReserveIndices(std::uint32_t indexSize, std::uint32_t count, Geometry& geometry) {
    return mRender.GetIndexCache(indexSize).Reserve(count, geometry.indices);
}

std::uint32_t Graphics::GetVertexColor() const {
    return mColor.ToArgb();
}

std::uint32_t Graphics::GetVertexTint() const {
    // Green weighs the draw colour, blue the picture.
    constexpr std::uint32_t kFull = 0xFF;
    // The amount goes through the blue channel, the lowest byte of an ARGB value, so it is
    // converted as colours are and arrives as 0 to 255.
    const std::uint32_t weight = Color{0.0f, 0.0f, mTintAmount, 0.0f}.ToArgb();
    // The two weights always add up to 255: an amount of 1 gives 0xFF00, and 0 gives 0x00FF.
    return weight << 8 | (kFull - weight);
}

void Graphics::ApplyTransform(const VertexSpan& vertices) const {
    // No transform means that the positions are already final.
    if (mTransform == nullptr) {
        return;
    }
    vertices.ForEachPosition([&matrix = mTransform->GetMatrix()](float& x, float& y, float& z) {
        // All three coordinates are computed before any is written back, since each result depends
        // on all the old ones.
        const math::Vector3 point = matrix.Transformed({x, y, z});
        x = point.x;
        y = point.y;
        z = point.z;
    });
}

void Graphics::ApplyHalfPixelOffset(const VertexSpan& vertices) {
    vertices.ForEachPosition([](float& x, float& y, float& z) {
        // Must come after any transform: a scale of 2 applied later would turn the half pixel into
        // a whole one. A corner at 10 ends at 9.5, and the depth left by the transform is
        // flattened.
        x -= kHalfPixel;
        y -= kHalfPixel;
        z = 0.0f;
    });
}

} // namespace render
