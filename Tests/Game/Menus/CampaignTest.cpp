/*
 * Leads the game through its menus as a player would, from the main menu over the level selection
 * into a level and on to its summary, and reads what is on the screen. The navigation helpers
 * click places taken from the layouts and wait for the next dialog, so each expects the game to be
 * in the screen before it. The reading helpers share one walk over the shown layers.
 */
#include "Tests/Game/Menus/CampaignTest.h"

#include "Core/Base/StringUtils.h"
#include "Core/File/Path.h"
#include "Tests/Support/BoardPainting.h"

#include <algorithm>

namespace test {

// Two moves of three chips in the colour that A1 asks for give 6, which just meets the target.
void CampaignTest::SetShortLevels(int count) const {
    std::vector<std::string> rows;
    for (int number = 1; number <= count; ++number) {
        rows.push_back("num='" + std::to_string(number) + "' moves='2' time='0' chips='3' A1='6'");
    }
    SetLevels(rows);
}

LevelSelectDialog& CampaignTest::StartInLevelSelect() {
    StartInMenu();
    ClickLayer(u"main_menu", u"buttons/play/in");
    return WaitFor<LevelSelectDialog>();
}

void CampaignTest::ClickLevel(int position) {
    const LevelButton& button = WaitFor<LevelSelectDialog>().GetLevelButton(position);
    ClickAt({button.GetX(), button.GetY()});
}

void CampaignTest::BeginLevel() {
    WaitFor<LevelStartDialog>();
    ClickLayer(u"start_end", u"start/done/in");
    AwaitState(GameFieldState::Playing);
}

// Each letter is one move of three chips on a freshly painted board, with the b's in column 7 to
// spare. There must be enough letters to end the level, or no summary comes.
LevelSummaryDialog& CampaignTest::PlayToSummary(std::string_view colors) {
    for (const char color : colors) {
        Paint(GetField().GetBoard(), {std::string(3, color) + "....b", ".......b", ".......b"});
        PlayPath({{0, 0}, {2, 0}});
    }
    return WaitFor<LevelSummaryDialog>();
}

void CampaignTest::ChooseInSummary(std::u16string_view choice) {
    ClickLayer(u"start_end", file::Join(u"end/", choice, u"/", choice, u"_in"));
}

// A positive distance pulls to the left. The button stays down, so the caller has to release it,
// as TurnCarousel does.
void CampaignTest::PullCarousel(float distance) {
    const math::Vector2 grip = CenterOf(u"upgrade", u"icons/slide_box");
    RunFor(0.6f);
    Press(grip);
    MoveMouse(grip - math::Vector2{distance, 0.0f});
    Step();
}

void CampaignTest::TurnCarousel(float distance) {
    PullCarousel(distance);
    Release();
    RunFor(0.3f);
}

// Visits a layer before its children. A hidden or fully transparent layer cuts off its whole
// branch, even children that are visible by their own flags.
void CampaignTest::ForEachShown(const layer::Layer& layer, const std::function<void(const layer::Layer&)>& visit) {
    if (layer.IsVisible() && layer.GetAlpha() > 0.0f) {
        visit(layer);
        for (const layer::Layer* child : layer.GetChildLayers()) {
            ForEachShown(*child, visit);
        }
    }
}

std::vector<std::string> CampaignTest::ShownTexts() {
    std::vector<std::string> texts;
    for (const layer::TextLayer* text : FindShown<layer::TextLayer>()) {
        if (!text->GetText().empty()) {
            texts.push_back(base::WideToString(text->GetText()));
        }
    }
    return texts;
}

// The layer only tells where the button should be; a shown button less than 10 units from there
// counts.
bool CampaignTest::ShowsButton(std::u16string_view layout, std::u16string_view layer) {
    constexpr float kNear = 10.0f;
    const math::Vector2 place = CenterOf(layout, layer);
    const auto buttons = FindShown<TavrinButton>();
    return std::any_of(buttons.begin(), buttons.end(), [place](const TavrinButton* button) {
        return (math::Vector2{button->GetX(), button->GetY()} - place).Length() < kNear;
    });
}

std::string CampaignTest::Text(std::string_view id) {
    // Widens the id character by character, which holds for ASCII ids only.
    const std::u16string text = LayerFactory::GuiText(std::u16string(id.begin(), id.end()));
    EXPECT_FALSE(text.empty()) << id;
    return base::WideToString(text);
}

DialogEffectsTest::DialogEffectsTest() {
    if (!GetParam()) {
        // Leaves an empty Dialogs element and moves its former content into Unused. Both edits are
        // needed to keep the XML well formed.
        GetContent().Edit("data/game.xml", "<Dialogs>", "<Dialogs/><Unused>");
        GetContent().Edit("data/game.xml", "</Dialogs>", "</Unused>");
    }
}

} // namespace test
