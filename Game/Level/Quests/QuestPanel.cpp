/*
 * Shows a row for each quest, with an icon, a counter and a tick. Init stores the quests first and
 * then builds one row for each, so that rows and quests share their indices. The counting itself
 * touches no layer: Update compares each quest's progress with what its row last showed, refreshes
 * the row if they differ, and then animates it. Several events between two updates therefore cause
 * one refresh.
 */
#include "Game/Level/Quests/QuestPanel.h"

#include "Core/Base/StringFormat.h"
#include "Core/Base/StringUtils.h"
#include "Game/Level/Quests/QuestIcons.h"
#include "Game/Shell/SoundBank.h"

namespace {

constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kScalePerSecond = 1.0f;
constexpr float kCrossFadePerSecond = 2.0f;

void CenterOn(layer::ImageLayer& picture, math::Vector2 point) {
    // Rounded up to whole pixels: a picture 30 wide centred on 100.5 starts at 86 instead of 85.5.
    picture.SetPosition({math::Ceil(point.x - picture.GetWidth() / 2), math::Ceil(point.y - picture.GetHeight() / 2)});
}

/// "12/40"
void WriteCount(int progress, int target, std::u16string& text) {
    text.clear();
    base::AppendDecimal(text, progress);
    text += u'/';
    base::AppendDecimal(text, target);
}

} // namespace

LFResultEnum QuestPanel::Init(file::ImageContainer& layout, file::ImageContainer& iconLayout,
                              std::span<const QuestInfo> quests) {
    SetQuests(quests);
    LF_TRY(LayerFactory::CreateImage(layout, u"quests/quests_back", this, mBackground));
    for (const Quest& quest : GetQuests()) {
        LF_TRY(AddRow(layout, iconLayout, quest));
    }
    return LFResultEnum::Ok;
}

LFResultEnum QuestPanel::AddRow(file::ImageContainer& layout, file::ImageContainer& iconLayout, const Quest& quest) {
    Row& row = mRows.emplace_back();
    // The new row is already in the list, so the layout's groups are numbered from 1.
    const std::u16string group = base::Format(u"quests/quest%d/", mRows.size());
    LF_TRY(LayerFactory::CreateImage(iconLayout, QuestIconName(quest.kind), this, row.icon));
    LF_TRY(LayerFactory::CreateImage(layout, group + u"galka", this, row.tick));
    LF_TRY(LayerFactory::CreateText(layout, group + u"90_90", u"", this, row.counter));

    // The layout's tick marks the place of the icon.
    CenterOn(*row.icon, row.tick.GetRect().Center());
    // The tick is centred on the lower right corner of the icon, so the icon must have its place
    // by now.
    CenterOn(*row.tick, {row.icon->GetX() + row.icon->GetWidth(), row.icon->GetY() + row.icon->GetHeight()});
    row.tick->SetVisible(false);
    row.tick->SetAlpha(0.0f);
    // The progress never passes the target, so this is the longest count.
    WriteCount(quest.target, quest.target, row.counterText);
    row.counter->ReserveText(row.counterText.size());
    // Writes the real count over the longest one, and also starts a first pulse.
    Refresh(row, quest);
    return LFResultEnum::Ok;
}

void QuestPanel::Update(float seconds) {
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        if (mRows[i].shownProgress != GetQuests()[i].progress) {
            Refresh(mRows[i], GetQuests()[i]);
        }
        Animate(mRows[i], seconds);
    }
}

void QuestPanel::Refresh(Row& row, const Quest& quest) {
    row.shownProgress = quest.progress;
    row.pulseSeconds = kPulseSeconds;
    WriteCount(quest.progress, quest.target, row.counterText);
    row.counter->SetText(row.counterText);
    // The width changes with the digits, so each new text is centred again in the layout's
    // rectangle.
    LayerFactory::CenterText(*row.counter, row.counter.info.rect);
    row.counter->SnapToPixels();
    // A finished quest advances no further, so its progress stops differing from what is shown and
    // the sound is not repeated by later updates.
    if (quest.IsDone()) {
        row.tick->SetVisible(true);
        SoundBank::Instance().Play(u"game_quest_done");
    }
}

void QuestPanel::Animate(Row& row, float seconds) {
    if (row.tick->IsVisible()) {
        float alpha = row.tick->GetAlpha();
        // The tick fades in as the counter fades out; at 2 per second this takes half a second.
        row.counter->SetVisible(!math::MoveTowards(alpha, kCrossFadePerSecond * seconds, 1.0f));
        row.tick->SetAlpha(alpha);
        row.counter->SetAlpha(1.0f - alpha);
    }
    math::MoveTowards(row.pulseSeconds, seconds, 0.0f);
    float scale = row.counter->GetScale().x;
    // At 1 per second the counter needs 0.2 seconds to reach 1.2, stays there for the rest of the
    // half second, then shrinks back. A count that arrives meanwhile renews the time but not the
    // scale, so the size does not jump.
    math::MoveTowards(scale, kScalePerSecond * seconds, row.pulseSeconds > 0.0f ? kPulseScale : 1.0f);
    row.counter->SetScaleXY(scale);
}
