#pragma once

#include "Tests/Support/BoardPainting.h"
#include "Tests/Support/GameDriver.h"

namespace test {

/// The real game in a level of the test's own. Three chips fill a colour slot. For n equal symbols the reels pay
/// 5 n seconds or n moves, 10 n for a quest or 2000 n points in its place, 1000 n points, and n crystals.
class LevelTest : public testing::Test, public GameDriver {
protected:
    using State = GameFieldState;

    static constexpr int kLevelIndex = 2; ///< One without a tutorial.

    enum class Figures { None, Straight };

    using GameDriver::GameDriver;

    /// Starts the level whose row has these attributes.
    void Begin(const std::string& attributes, Figures figures = Figures::None);
    /// Also runs until the board takes a path.
    void BeginPlay(const std::string& attributes, Figures figures = Figures::None);

    /// Paints up to six chips of a colour into the top row, with a move to spare elsewhere, and releases their path.
    void StartMove(char color, int length);
    void FinishMove();
    void Move(char color, int length);
    /// As if the last move had left a board without a path.
    void LeaveNoMove();

    /// Makes the next spin show these on its first reels.
    static void RigReels(const std::vector<SlotSymbol>& symbols);
    /// Four moves of three chips, red last; the reels turn when it returns.
    void FillSlots();
    void FinishSpin();

    /// Opens the in-game menu, also while the HUD slides. Returns the state in which the click came.
    State OpenMenu();
    /// "resume", "restart" or "main_menu"; runs until the menu has gone.
    void ChooseInMenu(std::u16string_view choice);

    TavrinBoard& GetBoard() const { return GetField().GetBoard(); }
    State GetState() const { return GetField().GetState(); }
    int GetScore() const { return GetField().GetScorePanel().GetTotal(); }
    int GetMovesLeft() const { return GetField().GetTimeLine().GetMovesLeft(); }
    float GetTimeLeft() const { return GetField().GetTimeLine().GetTimeLeft(); }
    std::vector<int> GetQuestProgress() const;
    const SlotMachine& GetSlots() const { return *GetField().GetSlotMachine(); }
    static PlayerProgress& GetProgress() { return *Services().progress; }
    bool ShowsBanner(std::u16string_view textId) const;

private:
    bool mTraceBackwards = false;
};

} // namespace test
