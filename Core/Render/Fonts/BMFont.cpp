#include "Core/Render/Fonts/BMFont.h"

#include "Core/Base/Log.h"
#include "Core/Base/StringUtils.h"
#include "Core/File/FileUtils.h"
#include "Core/File/Path.h"
#include "Core/Render/Fonts/TextLayout.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Core/Resource/ResourceManager.h"

namespace render {

namespace {
constexpr std::u16string_view kExtension = u".fnt";
}

/// Gathers neighbouring glyphs of one page and draws them together.
class BMFont::GlyphRun final : public TextLayout::GlyphSink, private GraphicsFriend {
public:
    GlyphRun(const BMFont& font, Graphics& graphics, const DrawTextParam* param)
        : mFont(font), mGraphics(graphics), mParam(param) {}

    LFResultEnum Add(const Glyph& glyph, float x, float y) override {
        if (mCount == kMaxGlyphs || (mCount > 0 && glyph.page != Page())) {
            LF_TRY(Flush());
        }
        mGlyphs[mCount++] = {&glyph, x, y};
        return LFResultEnum::Ok;
    }

    LFResultEnum Flush() {
        if (mCount == 0) {
            return LFResultEnum::Ok;
        }
        const Image& page = *mFont.mPages[Page()];
        Geometry quads;
        LF_TRY(ReserveQuads(mGraphics, std::exchange(mCount, 0), IndexSize::Short, quads));
        WriteQuads(page, quads.vertices.As<SVertex2D>());
        if (mParam != nullptr) {
            LF_TRY(mParam->TransformVertices(quads.GetVertices()));
        } else {
            mGraphics.ApplyTransform(quads.GetVertices());
        }
        Graphics::ApplyHalfPixelOffset(quads.GetVertices());
        return DrawTextured(mGraphics, quads, page);
    }

private:
    struct PlacedGlyph {
        const Glyph* glyph;
        float x;
        float y;
    };

    /// Few enough for an overflow buffer of indices; the renderer joins the pieces of a longer run again.
    static constexpr std::uint32_t kMaxGlyphs = 128;

    int Page() const { return mGlyphs.front().glyph->page; }

    void WriteQuads(const Image& page, std::span<SVertex2D> vertices) const {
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

    const BMFont& mFont;
    Graphics& mGraphics;
    const DrawTextParam* mParam;
    std::array<PlacedGlyph, kMaxGlyphs> mGlyphs;
    std::uint32_t mCount = 0;
};

LFResultEnum BMFont::Acquire(Render& render, std::u16string_view path, float verticalOffset,
                             resource::ResourceHandle<BMFont>& font, float scale) {
    auto acquired = resource::ResourceManager::Instance().Get<BMFont>(path);
    if (!acquired->IsLoaded()) {
        acquired->mRender = &render;
        acquired->mScale = scale;
        LF_TRY(acquired->Load());
    }
    acquired->mVerticalOffset = verticalOffset;
    font = std::move(acquired);
    return LFResultEnum::Ok;
}

BMFont::BMFont() = default;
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
    LF_TRY(ResultOf(IsLoaded()));
    GlyphRun run(*this, *graphics, param);
    LF_TRY(layout.PlaceGlyphs(mVerticalOffset, run));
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
    LF_TRY(LoadPages(*description));
    mDescription = std::move(*description);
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
        std::unique_ptr<Image>& page = pages.emplace_back();
        if (!name.empty()) {
            LF_TRY(mRender->LoadImage(file::GetDirectory(GetName()) + base::StringToWide(name), nullptr, page));
        }
    }
    mPages = std::move(pages);
    return LFResultEnum::Ok;
}

LFResultEnum BMFont::Refuse(std::string_view reason) const {
    LF_LOG(u"Cannot load the font '%s%s': %s\n") % GetName() % kExtension % reason;
    return LFResultEnum::Failure;
}

} // namespace render
