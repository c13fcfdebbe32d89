#include "Game/Level/SlotMachine/ColorSlot.h"

#include "Core/Base/StringFormat.h"

LFResultEnum ColorSlot::Init(file::ImageContainer& layout, layer::Layer& parent, ChipColor color) {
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
    return LFResultEnum::Ok;
}

void ColorSlot::SetCapacity(int capacity) {
    mFill->SetMax(static_cast<unsigned>(capacity));
    Refresh();
}

int ColorSlot::Add(int amount) {
    const unsigned overflow = mFill->SetValue(mFill->GetValue() + static_cast<unsigned>(amount));
    Refresh();
    return static_cast<int>(overflow);
}

void ColorSlot::Show() {
    mFill->SetVisible(true);
    Refresh();
}

void ColorSlot::Hide() {
    mFill->SetVisible(false);
    Refresh();
}

void ColorSlot::Refresh() {
    constexpr int kCountDownFrom = 5;
    mGem->SetVisible(mFill->IsVisible() && !IsFull());
    mCounter->SetVisible(mGem->IsVisible() && GetMissing() <= kCountDownFrom);
    if (mCounter->IsVisible()) {
        mCounter->SetText(base::Format(u"%d", GetMissing()));
    }
}
