/*
 * Charges a gauge for one colour and decides which of its gem and its countdown is seen. Init
 * creates the layers and must come first, as the other methods reach into them. Add fills the
 * gauge and passes back the surplus, while Show and Hide change only what is visible, never the
 * charge.
 */
#include "Game/Level/SlotMachine/ColorSlot.h"

#include "Core/Base/StringFormat.h"

LFResultEnum ColorSlot::Init(file::ImageContainer& layout, layer::Layer& parent, ChipColor color) {
    // Indexed by the number of the colour, so the order must follow ChipColor. Red gives the
    // prefix "slot/colors/red/red_".
    constexpr std::u16string_view kNames[] = {u"", u"red", u"blue", u"green", u"yellow"};
    const std::u16string_view name = kNames[static_cast<std::size_t>(color)];
    const std::u16string prefix = base::Format(u"slot/colors/%s/%s_", name, name);
    mColor = color;
    LF_TRY(LayerFactory::CreateImage(layout, prefix + u"back", &parent, mBack));
    LF_TRY(LayerFactory::CreateProgress(layout, prefix + u"full", &parent, mFill));
    mFill->SetX(mFill.info.rect.x / 2);
    mFill->SetY(mFill.info.rect.y / 2);
    LF_TRY(LayerFactory::CreateImage(layout, prefix + u"gem", &parent, mGem));
    LF_TRY(LayerFactory::CreateText(layout, prefix + u"gem_txt", u"", &parent, mCounter));
    mCounter->SetPosition(LayerFactory::WholeCenter(mGem.info.rect));
    mCounter->SetVisible(false);
    return LFResultEnum::Ok;
}

void ColorSlot::SetCapacity(int capacity) {
    mFill->SetMax(static_cast<unsigned>(capacity));
}

int ColorSlot::Add(int amount) {
    // The last few chips are counted down.
    constexpr int kCountDownFrom = 5;
    if (IsFull()) {
        return amount;
    }
    // With 8 of 10 filled, adding 4 fills the slot and returns 2. With 3 of 10, adding 2 leaves 5
    // missing, and the countdown appears.
    const unsigned overflow = mFill->SetValue(mFill->GetValue() + static_cast<unsigned>(amount));
    const int missing = GetMissing();
    if (missing == 0) {
        mGem->SetVisible(false);
        mCounter->SetVisible(false);
    } else if (missing <= kCountDownFrom) {
        mCounter->SetText(base::Format(u"%d", missing));
        mCounter->SetVisible(true);
    }
    return static_cast<int>(overflow);
}

void ColorSlot::Show() {
    SetShown(true);
}

void ColorSlot::Hide() {
    SetShown(false);
}

std::u16string_view ColorSlot::GetShownCount() const {
    return mCounter->IsVisible() ? std::u16string_view(mCounter->GetText()) : std::u16string_view();
}

void ColorSlot::SetShown(bool shown) {
    mFill->SetVisible(shown);
    mGem->SetVisible(shown);
    // The old text may date from before the slot was emptied, so it stays hidden until Add writes
    // a new one.
    mCounter->SetVisible(false);
}
