#pragma once

#include "Core/Render/Font.h"
#include "Core/Render/Fonts/FontDescription.h"
#include "Core/Resource/ResourceHandle.h"

#include <memory>
#include <vector>

namespace render {

class Image;
class Render;

/// A bitmap font: the file of its name plus ".fnt", and the page images that lie beside it.
class BMFont final : public Font {
public:
    /// The font of that path, loaded unless it is already. Its glyphs are drawn `verticalOffset` pixels lower than
    /// the file says, and `scale` multiplies the file's lengths.
    static LFResultEnum Acquire(Render& render, std::u16string_view path, float verticalOffset,
                                resource::ResourceHandle<BMFont>& font, float scale = 1.0f);

    BMFont();
    ~BMFont() override;

    void Release() override;

    bool HasGlyph(char16_t character) const override;
    LFResultEnum LayoutText(Graphics* graphics, const DrawTextParam* param, std::u16string_view text,
                            const TextLayoutSettings& settings, TextSize* size) const override;

private:
    class GlyphRun;

    LFResultEnum DoLoad() override;
    LFResultEnum DoUnload() override;
    LFResultEnum LoadPages(const FontDescription& description);
    LFResultEnum Refuse(std::string_view reason) const;

    Render* mRender = nullptr;
    float mScale = 1.0f;
    float mVerticalOffset = 0.0f;
    FontDescription mDescription;
    /// By page id.
    std::vector<std::unique_ptr<Image>> mPages;
};

} // namespace render
