#pragma once

#include "Core/Widget/Widget.h"
#include "Game/Level/Layers/LayerFactory.h"

class LineEdit;

class LineEditListener {
public:
    virtual ~LineEditListener() = default;

    /// Called by the line edit's next update, also after SetText.
    virtual void OnTextChanged(LineEdit& edit) = 0;
};

/// A field for a short name of letters, digits and spaces. It gets keys while it is its frame's focus widget.
class LineEdit final : public widget::Widget, public widget::WidgetListener {
public:
    /// Both layers come at their places in the layout.
    LineEdit(LineEditListener& listener, LayerFactory::CreatedImage box, LayerFactory::CreatedText text);

    const std::u16string& GetText() const { return mText; }
    void SetText(std::u16string_view text);
    void SetHidden(bool hidden);

    LFResultEnum OnKeyDown(input::KeyCode key) override;
    LFResultEnum OnKeyUp(input::KeyCode key) override;
    LFResultEnum OnChar(char16_t character) override;
    LFResultEnum Update(float seconds) override;

private:
    LineEditListener& mEditListener;
    LayerFactory::CreatedImage mBox;
    LayerFactory::CreatedText mTextLayer;
    std::u16string mText;
    bool mDirty = false;
    bool mMayType = false;
};
