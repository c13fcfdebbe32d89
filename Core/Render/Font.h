#pragma once

#include "Core/Render/Draw/DrawParam.h"
#include "Core/Render/Draw/DrawTextParam.h"
#include "Core/Render/TextLayoutSettings.h"
#include "Core/Resource/Resource.h"

#include <string_view>

namespace render {

class Graphics;

/// Lays out, measures and draws text. `BMFont::Acquire` hands fonts out.
class Font : public resource::Resource {
public:
    /// From the top of a line to its base line.
    virtual float GetBase() const { return mBase; }
    virtual float GetDescent() const { return mSize - mBase; }
    /// The height of one line.
    virtual float GetSize() const { return mSize; }
    virtual float GetLineAdvance() const { return mSize + mLineGap; }
    virtual float GetLineGap() const { return mLineGap; }

    virtual bool HasGlyph(char16_t character) const = 0;

    /// Stores the text's size when asked, and then, given a context, draws it. The vertices pass through `param`.
    virtual LFResultEnum LayoutText(Graphics* graphics, const DrawTextParam* param, std::u16string_view text,
                                    const TextLayoutSettings& settings, TextSize* size) const = 0;

    /// A text draw without a context: it fills the outputs it is given and draws nothing.
    DrawUntransformedParam<DrawTextParam> TextParam(std::u16string_view text) const {
        return DrawUntransformedParam<DrawTextParam>(DrawTextParam(nullptr, this, text));
    }

protected:
    float mBase = 0.0f;
    float mSize = 0.0f;
    float mLineGap = 0.0f;
};

} // namespace render
