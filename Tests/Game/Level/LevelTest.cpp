/*
 * Drives the real game through a level whose data the test supplies. Begin replaces the level data
 * and launches the level; StartMove, FinishMove and FillSlots then paint the board and trace paths
 * on it, while RigReels sets the generator state that a spin draws from. The helpers work on one
 * running game, so their order matters: the level must be playing before a move, and the reels
 * must be rigged before the move that starts them.
 */
#include "Tests/Game/Level/LevelTest.h"

#include "Core/Base/Math/Random.h"
#include "Game/Menus/IngameDialog.h"
#include "Platform/Win32/Random.h"

#include <algorithm>

namespace test {
namespace {

std::string UpgradeRows() {
    const std::pair<std::string, std::string> values[] = {{"lightning", "6"},    {"chained_lightning", "4;4"},
                                                          {"bomb", "4"},         {"chained_bomb", "4;2"},
                                                          {"slot_machine", "3"}, {"luck", "0"}};
    std::string rows = R"(<Element name="time_cost" base="0" up1="1" up2="1" up3="1" up4="1" up5="1"/>
        <Element name="time_val" base="0" up1="4" up2="8" up3="12" up4="16" up5="20"/>
        <Element name="time_moves" base="0" up1="1" up2="2" up3="3" up4="4" up5="5"/>)";
    // One value goes into all six columns, so an upgrade of these kinds changes nothing in a test.
    const auto addRow = [&rows](const std::string& name, const std::string& value) {
        rows += "<Element name='" + name + "'";
        for (const std::string column : {"base", "up1", "up2", "up3", "up4", "up5"}) {
            rows.append(" ").append(column).append("='").append(value).append("'");
        }
        rows += "/>";
    };
    for (const auto& [name, value] : values) {
        addRow(name + "_cost", "1");
        addRow(name + "_val", value);
    }
    return rows;
}

constexpr const char* kPrizeRows = R"(
    <Element name="time" eq1="5" eq2="10" eq3="15" eq4="20" eq5="25"/>
    <Element name="moves" eq1="1" eq2="2" eq3="3" eq4="4" eq5="5"/>
    <Element name="luck" eq1="10" eq2="20" eq3="30" eq4="40" eq5="50"/>
    <Element name="luck_score" eq1="2000" eq2="4000" eq3="6000" eq4="8000" eq5="10000"/>
    <Element name="score" eq1="1000" eq2="2000" eq3="3000" eq4="4000" eq5="5000"/>
    <Element name="crystall" eq1="1" eq2="2" eq3="3" eq4="4" eq5="5"/>)";

} // namespace

void LevelTest::Begin(const std::string& attributes, Figures figures) {
    // A figure earns bonuses from the first level on that asks for it.
    const std::string firstQuest = figures == Figures::Straight ? "F2='1'" : "AA='1'";
    GetContent().Replace("data/levels.xml",
                         "<Data><DataSheet id='levels'><Element num='1' moves='1' time='0' chips='2' " + firstQuest +
                             "/><Element num='3' " + attributes + "/></DataSheet><DataSheet id='upgrades'>" +
                             UpgradeRows() + "</DataSheet><DataSheet id='slotmachine'>" + kPrizeRows +
                             "</DataSheet></Data>");
    math::RandomCounter() = 0;
    LaunchLevel(kLevelIndex);
}

void LevelTest::BeginPlay(const std::string& attributes, Figures figures) {
    Begin(attributes, figures);
    AwaitState(State::Playing);
}

// With 'g' and 3 the top row reads "ggg....b": the run starts in column 0, and the three b's down
// column 7 are the spare move. Up to six chips leave a gap between the two.
void LevelTest::StartMove(char color, int length) {
    Rows rows = {".......b", ".......b", ".......b"};
    std::fill_n(rows.front().begin(), length, color);
    Paint(GetBoard(), rows);
    // From either end in turn, so that no press has to wait for fear of a double click.
    const Cell last = {length - 1, 0};
    TracePath(mTraceBackwards ? Cells{last, {0, 0}} : Cells{{0, 0}, last});
    mTraceBackwards = !mTraceBackwards;
    Release();
}

// A timeout fails the test but leaves only this helper, so the caller's next lines still run.
void LevelTest::FinishMove() {
    ASSERT_TRUE(RunUntil([this] { return !GetBoard().IsExecuting(); }));
}

void LevelTest::Move(char color, int length) {
    StartMove(color, length);
    FinishMove();
}

// No path has been released here, so the check that follows a move is called by hand.
void LevelTest::LeaveNoMove() {
    Paint(GetBoard(), {});
    GetBoard().GetContext().listener.CheckAfterMove();
}

// Tries seeds 1, 2, 3 and so on until the first draws give the wanted symbols in order. A mismatch
// ends the try at once, and the next seed starts afresh.
void LevelTest::RigReels(const std::vector<SlotSymbol>& symbols) {
    const auto comesNext = [](SlotSymbol symbol) {
        return SymbolAt(math::RandomIntInRange({ShuffleAnimator::kLowestValue, ShuffleAnimator::kHighestValue})) ==
               symbol;
    };
    std::uint32_t seed = 0;
    do {
        platform::win32::RandState() = ++seed;
    } while (!std::all_of(symbols.begin(), symbols.end(), comesNext));
    // The search has used up the matching draws, so the state goes back to the seed that leads to
    // them.
    platform::win32::RandState() = seed;
}

void LevelTest::FillSlots() {
    for (const char color : {'g', 'y', 'b', 'r'}) {
        Move(color, 3);
    }
    ASSERT_FALSE(GetSlots().IsIdle());
}

void LevelTest::FinishSpin() {
    ASSERT_TRUE(RunUntil([this] { return GetSlots().IsIdle(); }, 5.0f));
}

GameFieldState LevelTest::OpenMenu() {
    const layer::Layer& hud = *GetField().GetQuestPanel().GetParent();
    // The layout gives a fixed place; the HUD's current offset is added to it wherever the button
    // is needed.
    const math::Vector2 home = CenterOf(u"interface", u"menu/in");
    Await([&] { return home.x + hud.GetX() > 0.0f; }, "the menu button");
    // A frame of a millisecond keeps the HUD from sliding away from the computed point. Afterwards
    // the pace is the driver's default, not one that the test may have set.
    SetFrameSeconds(0.001f);
    ClickAt({home.x + hud.GetX(), home.y + hud.GetY()});
    SetFrameSeconds(DriverOptions().frameSeconds);
    // Read before the wait, whose frames could change it.
    const State state = GetState();
    WaitFor<IngameDialog>();
    return state;
}

void LevelTest::ChooseInMenu(std::u16string_view choice) {
    ClickLayer(u"ingame_menu", std::u16string(u"ingame_menu/").append(choice).append(u"/in"));
    ASSERT_TRUE(RunUntil([this] { return FindFrame<IngameDialog>() == nullptr; }));
}

std::vector<int> LevelTest::GetQuestProgress() const {
    std::vector<int> progress;
    for (const Quests::Quest& quest : GetField().GetQuestPanel().GetQuests()) {
        progress.push_back(quest.progress);
    }
    return progress;
}

bool LevelTest::ShowsBanner(std::u16string_view textId) const {
    const Banner& banner = GetField().GetBanner();
    return banner.IsVisible() && !banner.GetText().empty() && banner.GetText() == LayerFactory::GuiText(textId);
}

} // namespace test
