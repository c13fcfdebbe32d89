/*
 * Loads a bitmap font from an XML description and its page images, and turns text into textured
 * quads. Loading parses the file first and then fetches the images by page id, so that a glyph's
 * page number indexes the image to draw from. Drawing runs a TextLayout, which hands the glyphs to
 * a GlyphRun; the run gathers them, drops quads outside the target and reserves cache room for the
 * rest. Without a Graphics the same call only measures. The load scale enters both the glyph
 * lengths and the page sizes, and the two must stay in step.
 */
#include "Core/Render/Fonts/BMFont.h"

#include "Core/Base/Log.h"
#include "Core/Base/Math/Matrix4.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/FileUtils.h"
#include "Core/File/Path.h"
#include "Core/Render/Fonts/TextLayout.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Core/Resource/ResourceManager.h"

#include <algorithm>
#include <array>
#include <span>

namespace render {

namespace {

constexpr std::u16string_view kExtension = u".fnt";

/// The edges of the clip volume that a point lies beyond, one bit each.
std::uint32_t EdgesBeyond(const math::Matrix4& projection, const SVertex2D& point) {
    // The point is multiplied as a row vector, so m[12] to m[15] hold the translation. Depth plays
    // no part in the test, so the third component is not computed.
    const std::array<float, 16>& m = projection.m;
    const float x = point.x * m[0] + point.y * m[4] + point.z * m[8] + point.w * m[12];
    const float y = point.x * m[1] + point.y * m[5] + point.z * m[9] + point.w * m[13];
    const float w = point.x * m[3] + point.y * m[7] + point.z * m[11] + point.w * m[15];
    // Comparing with w avoids a division, and a point exactly on an edge counts as inside. With w
    // = 1, x = -1.5 sets bit 1 and y = 2 sets bit 8.
    return (x < -w ? 1U : 0U) | (x > w ? 2U : 0U) | (y < -w ? 4U : 0U) | (y > w ? 8U : 0U);
}

/// Whether all corners lie beyond one edge, so that clipping would leave nothing of the quad.
bool IsClippedWhole(const math::Matrix4& projection, std::span<const SVertex2D> corners) {
    // Starts with all bits set, and each corner clears the edges it is not beyond. With w = 1, a
    // quad from x = -1.5 to x = 1.5 has corners marked 1 and 2, which share no bit, so it is kept.
    std::uint32_t shared = ~0U;
    for (const SVertex2D& corner : corners) {
        shared &= EdgesBeyond(projection, corner);
    }
    return shared != 0;
}

} // namespace

/// Gathers neighbouring glyphs of one page and draws them together. Glyphs that fall wholly outside the target take
/// no room in the caches, so that a text far longer than the screen costs only what it shows.
class BMFont::GlyphRun final : public TextLayout::GlyphSink, private GraphicsFriend {
public:
    GlyphRun(const BMFont& font, Graphics& graphics, const DrawTextParam* param)
        : mFont(font), mGraphics(graphics), mParam(param) {}

    LFResultEnum Add(const Glyph& glyph, float x, float y) override {
        // A run has one texture and a fixed array, so a full array or a new page empties it before
        // the glyph goes in. The count is tested before Page(), which reads the first entry and
        // means nothing in an empty run.
        if (mCount == kMaxGlyphs || (mCount > 0 && glyph.page != Page())) {
            LF_TRY(Flush());
        }
        mGlyphs[mCount++] = {&glyph, x, y};
        const Bounds bounds{x, y, x + glyph.width, y + glyph.height};
        // The first glyph replaces the bounds of the previous run instead of joining them.
        mBounds = mCount == 1 ? bounds : mBounds.Joined(bounds);
        return LFResultEnum::Ok;
    }

    LFResultEnum Flush() {
        if (mCount == 0) {
            return LFResultEnum::Ok;
        }
        // The count is reset before any early return, so the run is empty afterwards whether or
        // not drawing succeeds. Page() and WriteQuads can still be used below, because the entries
        // themselves stay in the array.
        const std::span<SVertex2D> placed(mVertices.data(), std::exchange(mCount, 0) * kQuadVertices);
        bool mayShow = true;
        LF_TRY(MayShow(mBounds, mayShow));
        if (!mayShow) {
            return LFResultEnum::Ok;
        }
        const Image& page = *mFont.mPages[Page()];
        WriteQuads(page, placed);
        LF_TRY(Place(placed));
        const std::uint32_t shownQuads = KeepShownQuads(placed);
        if (shownQuads == 0) {
            return LFResultEnum::Ok;
        }
        // Room is reserved only now because the number of surviving quads is known only after they
        // have been placed and tested; until then they are built in mVertices.
        Geometry quads;
        LF_TRY(ReserveQuads(mGraphics, shownQuads, IndexSize::Short, quads));
        std::ranges::copy(placed.first(shownQuads * kQuadVertices), quads.vertices.As<SVertex2D>().begin());
        return DrawTextured(mGraphics, quads, page);
    }

private:
    struct PlacedGlyph {
        const Glyph* glyph;
        float x;
        float y;
    };

    struct Bounds {
        float left;
        float top;
        float right;
        float bottom;

        Bounds Joined(const Bounds& other) const {
            return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                    std::max(bottom, other.bottom)};
        }
    };

    /// Few enough for an overflow buffer of indices; the renderer joins the pieces of a longer run again.
    static constexpr std::uint32_t kMaxGlyphs = 128;

    int Page() const { return mGlyphs.front().glyph->page; }

    void WriteQuads(const Image& page, std::span<SVertex2D> vertices) const {
        // The glyph lengths were multiplied by the scale when the file was parsed, so the page
        // size must be too. At scale 2, a glyph at 64 on a page 256 wide gives 128 / 512 = 0.25,
        // the same as unscaled.
        const float pageWidth = static_cast<float>(page.GetWidth()) * mFont.mScale;
        const float pageHeight = static_cast<float>(page.GetHeight()) * mFont.mScale;
        const std::uint32_t color = mGraphics.GetVertexColor();
        const std::uint32_t tint = mGraphics.GetVertexTint();
        for (std::size_t i = 0; i < vertices.size() / kQuadVertices; ++i) {
            const auto& [glyph, x, y] = mGlyphs[i];
            WriteQuad({x, x + glyph->width, glyph->x / pageWidth, (glyph->x + glyph->width) / pageWidth},
                      {y, y + glyph->height, glyph->y / pageHeight, (glyph->y + glyph->height) / pageHeight}, color,
                      tint, &vertices[i * kQuadVertices]);
        }
    }

    // Both the test of the bounds and the drawn quads are placed here, so culling judges the
    // positions that are really drawn.
    LFResultEnum Place(std::span<SVertex2D> vertices) const {
        if (mParam != nullptr) {
            LF_TRY(mParam->TransformVertices(vertices));
        } else {
            mGraphics.ApplyTransform(vertices);
        }
        Graphics::ApplyHalfPixelOffset(vertices);
        return LFResultEnum::Ok;
    }

    /// A shader of the caller's own may move the vertices anywhere, so under it every glyph is drawn.
    bool CullsToTarget() const { return mGraphics.GetShaderMode() != ShaderMode::Explicit; }

    /// The steps that place the vertices are affine, so the glyphs lie inside the image of their bounds, and none of
    /// them shows when that image lies wholly outside the target.
    LFResultEnum MayShow(const Bounds& bounds, bool& mayShow) const {
        if (!CullsToTarget()) {
            // Leaves the caller's value in place, which Flush sets to true.
            return LFResultEnum::Ok;
        }
        std::array<SVertex2D, kQuadVertices> corners{};
        // These corners serve only the test, so they need no colour or texture coordinates.
        WriteQuad({bounds.left, bounds.right, 0.0f, 0.0f}, {bounds.top, bounds.bottom, 0.0f, 0.0f}, 0, 0,
                  corners.data());
        LF_TRY(Place(corners));
        mayShow = !IsClippedWhole(mGraphics.GetProjection(), corners);
        return LFResultEnum::Ok;
    }

    /// Moves the quads that may colour a pixel to the front, in their order, and counts them.
    std::uint32_t KeepShownQuads(std::span<SVertex2D> vertices) const {
        const auto quadCount = static_cast<std::uint32_t>(vertices.size() / kQuadVertices);
        if (!CullsToTarget()) {
            return quadCount;
        }
        const math::Matrix4& projection = mGraphics.GetProjection();
        std::uint32_t shown = 0;
        for (std::uint32_t quad = 0; quad < quadCount; ++quad) {
            const auto corners = vertices.subspan(quad * kQuadVertices, kQuadVertices);
            if (IsClippedWhole(projection, corners)) {
                continue;
            }
            if (shown != quad) {
                // With quads 0, 1 and 2 of which 1 is hidden, quad 2 is copied into slot 1 and the
                // count ends at 2. The target slot is always an earlier one, so the copy
                // overwrites nothing still to be read.
                std::ranges::copy(corners, vertices.begin() + shown * kQuadVertices);
            }
            ++shown;
        }
        return shown;
    }

    const BMFont& mFont;
    Graphics& mGraphics;
    const DrawTextParam* mParam;
    std::array<PlacedGlyph, kMaxGlyphs> mGlyphs;
    std::array<SVertex2D, kMaxGlyphs * kQuadVertices> mVertices;
    std::uint32_t mCount = 0;
    /// Of the gathered glyphs, before they are placed.
    Bounds mBounds{};
};

LFResultEnum BMFont::Acquire(Render& render, std::u16string_view path, float verticalOffset,
                             resource::ResourceHandle<BMFont>& font, float scale) {
    auto acquired = resource::ResourceManager::Instance().Get<BMFont>(path);
    if (!acquired->IsLoaded()) {
        // Both must be set before Load: DoLoad refuses a missing renderer and passes the scale to
        // the parser.
        acquired->mRender = &render;
        acquired->mScale = scale;
        LF_TRY(acquired->Load());
    }
    acquired->mVerticalOffset = verticalOffset;
    // The caller's handle is assigned only after success; a failed load leaves it as it was.
    font = std::move(acquired);
    return LFResultEnum::Ok;
}

BMFont::BMFont() = default;
// Defined here, where Image is complete, because the header only declares it and destroying the
// page pointers needs the full type.
BMFont::~BMFont() = default;

void BMFont::Release() {
    IgnoreResult(resource::ResourceManager::Instance().Release(*this));
}

bool BMFont::HasGlyph(char16_t character) const {
    return mDescription.glyphs.contains(character);
}

LFResultEnum BMFont::LayoutText(Graphics* graphics, const DrawTextParam* param, std::u16string_view text,
                                const TextLayoutSettings& settings, TextSize* size) const {
    const TextLayout layout(mDescription.glyphs, {GetSize(), GetLineAdvance()}, text, settings);
    if (size != nullptr) {
        *size = layout.GetSize();
    }
    if (graphics == nullptr) {
        return LFResultEnum::Ok;
    }
    // Drawing needs the page images, which DoUnload drops while the description stays behind.
    // Measuring has already returned above and does not need them.
    LF_TRY(ResultOf(IsLoaded()));
    GlyphRun run(*this, *graphics, param);
    LF_TRY(layout.PlaceGlyphs(mVerticalOffset, run));
    // Add empties the run only when it is full or the page changes, so the last glyphs are still
    // waiting here.
    return run.Flush();
}

LFResultEnum BMFont::DoLoad() {
    if (mRender == nullptr) {
        return Refuse("no renderer was given");
    }
    const std::optional<std::string> xml = file::ReadFile(file::Join(GetName(), kExtension));
    if (!xml) {
        return Refuse("the file cannot be read");
    }
    std::string fault;
    std::optional<FontDescription> description = FontDescription::Parse(*xml, mScale, fault);
    if (!description) {
        return Refuse(fault);
    }
    // The pages are loaded from the local description, and mDescription is replaced only once they
    // are all there, so a failure here does not pair new glyphs with old images.
    LF_TRY(LoadPages(*description));
    mDescription = std::move(*description);
    // Read from the member, since the local description has been moved from.
    mSize = mDescription.size;
    mBase = mDescription.base;
    return LFResultEnum::Ok;
}

LFResultEnum BMFont::DoUnload() {
    mPages.clear();
    return LFResultEnum::Ok;
}

LFResultEnum BMFont::LoadPages(const FontDescription& description) {
    std::vector<std::unique_ptr<Image>> pages;
    for (const std::string& name : description.pageFiles) {
        // An entry is added even for an id without a file, so that the index stays equal to the
        // page id. The null image is never drawn, because the parser refuses glyphs on such a
        // page.
        std::unique_ptr<Image>& page = pages.emplace_back();
        if (!name.empty()) {
            LF_TRY(mRender->LoadImage(file::GetDirectory(GetName()) + base::StringToWide(name), nullptr, page));
        }
    }
    // Images are gathered in a local vector, so if one fails to load, those already read are freed
    // and mPages is unchanged.
    mPages = std::move(pages);
    return LFResultEnum::Ok;
}

LFResultEnum BMFont::Refuse(std::string_view reason) const {
    LF_LOG(u"Cannot load the font '%s%s': %s\n") % GetName() % kExtension % reason;
    return LFResultEnum::Failure;
}

} // namespace render
