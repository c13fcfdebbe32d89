/*
 * Builds a quest's plate with its icon and number as children, so that moving or fading the plate
 * affects the whole cell. The summary's variant adds a tick after the base Init, because it needs
 * the finished plate.
 */
#include "Game/Menus/StartEnd/QuestCell.h"

#include "Game/Level/Quests/QuestIcons.h"
#include "Game/Services.h"

LFResultEnum QuestCell::Init(file::ImageContainer& layout, layer::Layer& parent) {
    LF_TRY(LayerFactory::CreateImage(layout, mPlateName, &parent, mPlate));
    LF_TRY(GetQuestIcon(mKind, mIcon));
    mPlate->AddChild(*mIcon);
    LF_TRY(LayerFactory::CreateText(layout, mPlateName, u"", mPlate.layer.get(), mNumber));
    mNumber->SetFont(Services().fonts->medium);
    mNumber->Center();
    // A plate of 80 by 100 puts the number at 40, 75, below the middle.
    mNumber->SetPosition({mPlate->GetWidth() / 2, mPlate->GetHeight() * 3 / 4});
    // The row's motion raises the alpha when the cell arrives.
    mPlate->SetAlpha(0.0f);
    mPlate->SetHitTestEnabled(false);
    return LFResultEnum::Ok;
}

LFResultEnum QuestCell::GetQuestIcon(QuestKind kind, LayerFactory::CreatedImage& icon) {
    return LayerFactory::CreateImageFromPsd(u"data/gui/quest_icons", QuestIconName(kind), nullptr, icon);
}

LFResultEnum SummaryQuestCell::Init(file::ImageContainer& layout, layer::Layer& parent) {
    LF_TRY(QuestCell::Init(layout, parent));
    if (mCompleted) {
        LF_TRY(LayerFactory::CreateImage(layout, u"end/complete", &GetLayer(), mTick));
        // Sets the tick flush with the plate's far corner.
        mTick->SetPosition({GetLayer().GetWidth() - mTick->GetWidth(), GetLayer().GetHeight() - mTick->GetHeight()});
    }
    return LFResultEnum::Ok;
}
