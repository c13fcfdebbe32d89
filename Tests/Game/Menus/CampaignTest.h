#pragma once

#include "Game/Menus/LevelSelect/LevelSelectDialog.h"
#include "Game/Menus/MainMenu.h"
#include "Game/Menus/StartEnd/LevelStartDialog.h"
#include "Game/Menus/StartEnd/LevelSummaryDialog.h"
#include "Game/Menus/Upgrades/UpgradeDialog.h"
#include "Tests/Support/GameDriver.h"

#include <gmock/gmock.h>

namespace test {

/// The real game, for the dialogs that lead from level to level.
class CampaignTest : public testing::Test, public GameDriver {
protected:
    /// Between the icons of the shop's carousel.
    static constexpr float kIconDistance = 256.0f;

    /// The stars of a player who has won that many levels alike.
    static std::vector<int> Won(std::size_t levels, int stars = 3) { return std::vector<int>(levels, stars); }
    /// Makes the table that many levels of two moves, in which six red chips are worth three stars.
    void SetShortLevels(int count) const;

    /// Starts afresh and presses play, which leads a player with stars here.
    LevelSelectDialog& StartInLevelSelect();
    /// Clicks a button of the level select's grid.
    void ClickLevel(int position);
    /// Presses the level start dialog's start button, and runs until the board takes a path.
    void BeginLevel();
    /// Collects three chips of each colour in turn, which must end the level.
    LevelSummaryDialog& PlayToSummary(std::string_view colors);

    /// "menu", "restart" or "next".
    void ChooseInSummary(std::u16string_view choice);

    /// Takes hold of the shop's carousel and pulls it to the left.
    void PullCarousel(float distance);
    /// Also lets go and runs until it has snapped.
    void TurnCarousel(float distance);

    /// The layers of that class which the player sees on the topmost frame, from the bottom up.
    template <typename LayerType>
    static std::vector<const LayerType*> FindShown() {
        std::vector<const LayerType*> found;
        ForEachShown(*Services().frames->GetFrames().back()->GetLayer(), [&found](const layer::Layer& layer) {
            if (const auto* match = dynamic_cast<const LayerType*>(&layer)) {
                found.push_back(match);
            }
        });
        return found;
    }
    static std::vector<std::string> ShownTexts();
    /// Whether a button is to be seen at that layer's place.
    static bool ShowsButton(std::u16string_view layout, std::u16string_view layer);
    /// The language table's text, which must be there.
    static std::string Text(std::string_view id);
    static PlayerProgress& GetProgress() { return *Services().progress; }

private:
    static void ForEachShown(const layer::Layer& layer, const std::function<void(const layer::Layer&)>& visit);
};

/// Runs each test with the dialogs' effects (true) and without.
class DialogEffectsTest : public CampaignTest, public testing::WithParamInterface<bool> {
public:
    static std::string Name(const testing::TestParamInfo<bool>& info) { return info.param ? "With" : "Without"; }

protected:
    DialogEffectsTest();
};

} // namespace test
