/*
 * Edits a short text from key and character events. Key events decide whether a character may be
 * typed, OnChar appends it, and Update passes changes on to the layer and the listener, at most
 * once per update.
 */
#include "Game/Menus/Profiles/LineEdit.h"

#include <utility>

namespace {

// Limits typing only; SetText takes a longer text as it is.
constexpr std::size_t kLongestText = 10;

/// The keys of the main block have the numbers of their lower-case characters.
bool IsNameKey(input::KeyCode key) {
    const auto number = static_cast<int>(key);
    return number == ' ' || (number >= '0' && number <= '9') || (number >= 'a' && number <= 'z');
}

} // namespace

LineEdit::LineEdit(LineEditListener& listener, LayerFactory::CreatedImage box, LayerFactory::CreatedText text)
    : mEditListener(listener), mBox(std::move(box)), mTextLayer(std::move(text)) {
    LayerFactory::CenterText(*mTextLayer, mTextLayer.info.rect);
    // Both positions are relative to the layout, but the text becomes a child of the box: a text
    // at 130 in a box at 100 moves to 30.
    mTextLayer->SetPosition(mTextLayer->GetPosition() - mBox->GetPosition());
    mBox->AddChild(*mTextLayer);
    mBox->SetHitTestEnabled(false);
    SetLayer(mBox.layer.get());
    SetListener(this);
}

void LineEdit::SetText(std::u16string_view text) {
    mText = text;
    mDirty = true;
}

void LineEdit::SetHidden(bool hidden) {
    IgnoreResult(SetDisabled(hidden)); // Its only listener is this.
    mBox->SetVisible(!hidden);
}

LFResultEnum LineEdit::OnKeyDown(input::KeyCode key) {
    mMayType = IsNameKey(key);
    if (key == input::KeyCode::Backspace && !mText.empty()) {
        mText.pop_back();
        mDirty = true;
    }
    return LFResultEnum::Ok;
}

LFResultEnum LineEdit::OnKeyUp(input::KeyCode /*key*/) {
    mMayType = false;
    return LFResultEnum::Ok;
}

LFResultEnum LineEdit::OnChar(char16_t character) {
    // With Ctrl a letter key gives a control character, which XML cannot hold.
    if (mMayType && character >= u' ' && mText.size() < kLongestText) {
        mText += character;
        mDirty = true;
    }
    return LFResultEnum::Ok;
}

LFResultEnum LineEdit::Update(float /*seconds*/) {
    // Cleared before the listener runs, so a SetText from the callback is kept for the next
    // update.
    if (std::exchange(mDirty, false)) {
        // The underscore is a drawn cursor and never becomes part of mText.
        mTextLayer->SetText(mText + u'_');
        mEditListener.OnTextChanged(*this);
    }
    return LFResultEnum::Ok;
}
