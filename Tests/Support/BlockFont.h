#pragma once

#include "Core/Render/Font.h"
#include "Core/Render/Graphics.h"
#include "Core/Resource/ResourceHandle.h"

#include <functional>

namespace test {

/// A font without files that lays every text out as one line of equal cells and draws nothing. It must outlive its
/// handles.
class BlockFont : public render::Font {
public:
    static constexpr float kCellWidth = 7.0f;
    static constexpr float kCellHeight = 11.0f;

    resource::ResourceHandle<render::Font> Handle() { return resource::ResourceHandle<render::Font>(*this); }

    void Release() override {}
    bool HasGlyph(char16_t /*character*/) const override { return true; }

    LFResultEnum LayoutText(render::Graphics* graphics, const render::DrawTextParam* /*param*/,
                            std::u16string_view text, const render::TextLayoutSettings& settings,
                            render::TextSize* size) const override {
        if (size != nullptr) {
            *size = {static_cast<float>(text.size()) * (kCellWidth + settings.letterSpacing), kCellHeight};
        }
        if (graphics != nullptr && onDraw) {
            onDraw(*graphics, settings);
        }
        return LFResultEnum::Ok;
    }

    std::function<void(const render::Graphics&, const render::TextLayoutSettings&)> onDraw;

private:
    LFResultEnum DoLoad() override { return LFResultEnum::Ok; }
    LFResultEnum DoUnload() override { return LFResultEnum::Ok; }
};

} // namespace test
