/*
 * Feeds small data sheets to GameConfig and checks the levels, colours, upgrades and prizes that
 * come out, or the column that the log names on refusal. The fixture's Load turns attribute
 * strings into the XML of three sheets, parses a separate game document and loads both into an
 * emptied config. Each test thus writes out only the rows it is about, and the defaults supply the
 * rest.
 */
#include "Game/Level/Tables/GameConfig.h"
#include "Core/Base/MemoryStream.h"
#include "Core/Data/GameDataXml.h"
#include "Tests/Support/LogCapture.h"

#include <gmock/gmock.h>
#include <tinyxml2.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The default upgrades row, because a load without it fails, as the last test shows.
constexpr const char* kCapacities = "name='slot_machine_val' base='30' up1='28' up2='26' up3='24' up4='22' up5='20'";

struct GameConfigTest : testing::Test {
    // Each string becomes the attributes of one Element, so its place in the vector, counted from
    // 1, is the row number that the log reports.
    LFResultEnum Load(const std::vector<std::string>& levels, const std::vector<std::string>& upgrades = {kCapacities},
                      const char* game = "<Game><Tavrin stars_count_to_unlock_cluster='40'/></Game>") {
        const auto sheet = [](const std::string& id, const std::vector<std::string>& rows) {
            std::string xml = "<DataSheet id='" + id + "'>";
            for (const std::string& row : rows) {
                xml += "<Element " + row + "/>";
            }
            return xml + "</DataSheet>";
        };
        base::MemoryStream stream("<Data>" + sheet("levels", levels) + sheet("upgrades", upgrades) +
                                  sheet("slotmachine", {"name='time' eq1='1' eq2='2' eq3='3' eq4='4' eq5='50'"}) +
                                  "</Data>");
        data::GameDataXml sheets;
        // Malformed sheets return here, before the config and the log are reset.
        LF_TRY(sheets.LoadFromStream(stream));
        tinyxml2::XMLDocument document;
        document.Parse(game);
        // Tests load several times in a loop. Without a fresh config and an empty log, a later
        // check could be met by what an earlier load left behind.
        config = {};
        log.Clear();
        return config.Load(sheets, document);
    }

    GameConfig config;
    test::LogCapture log;
};

TEST_F(GameConfigTest, RowsComeInAnyOrderAndFiguresStayEnabledOnceAskedFor) {
    ASSERT_TRUE(Succeeded(
        Load({"num='4' moves='9' time='0' chips='2' F1='1'", "num='3' moves='0' time='60.5' chips='3' S1='900' F2='2'",
              "num='1' moves='5' time='0' chips='2' FF='1'"})));
    // The column num counts from 1 and FindLevel from 0. No row has num 2, so index 1 finds
    // nothing, just like a negative index.
    EXPECT_EQ(config.FindLevel(1), nullptr);
    EXPECT_EQ(config.FindLevel(-1), nullptr);
    EXPECT_TRUE(config.FindLevel(2)->IsTimeLevel());
    EXPECT_EQ(config.FindLevel(2)->timeSeconds, 60.5f);
    // The row names S1 before F2, yet the line figure comes first, so the quests do not follow the
    // order of the attributes.
    EXPECT_THAT(config.FindLevel(2)->quests,
                ElementsAre(testing::FieldsAre(QuestKind::LineFigure, 2), testing::FieldsAre(QuestKind::Score, 900)));
    EXPECT_THAT(config.FindLevel(0)->figureKinds, ElementsAre());
    // Row num 4 asks only for F1 itself. The second kind comes from F2 in num 3, which stands
    // later in the sheet, so figures carry over by level number and not by row order.
    EXPECT_THAT(config.FindLevel(3)->figureKinds, ElementsAre(FigureKind::Bent, FigureKind::Straight));
    EXPECT_EQ(config.GetStarsToUnlockCluster(), 40);
}

TEST_F(GameConfigTest, QuestColoursComeFirstAndTheRestAreDrawnWithoutRepeats) {
    ASSERT_TRUE(Succeeded(
        Load({"num='1' moves='5' time='0' chips='1' A3='1' A1='1'", "num='2' moves='5' time='0' chips='3' A2='1'"})));
    // Two quest colours give a list of two although chips is 1, and A1 comes before A3 whatever
    // the order in the row.
    EXPECT_THAT(GameConfig::BuildColourList(*config.FindLevel(0)), ElementsAre(ChipColor::Red, ChipColor::Green));
    std::set<std::vector<ChipColor>> drawn;
    // Blue is fixed, and six ordered pairs can follow it, as three other colours give 3 * 2. If
    // the draws are even, 100 of them miss a pair less than once in ten million runs.
    for (int i = 0; i < 100; ++i) {
        const auto colors = GameConfig::BuildColourList(*config.FindLevel(1));
        ASSERT_THAT(colors, ElementsAre(ChipColor::Blue, testing::Ne(ChipColor::Blue), testing::Ne(colors[1])));
        drawn.insert(colors);
    }
    EXPECT_EQ(drawn.size(), 6U);
}

TEST_F(GameConfigTest, UpgradesAndPrizesAreReadByName) {
    // The row "unknown" has no values at all and must not make the load fail.
    ASSERT_TRUE(Succeeded(Load({}, {kCapacities, "name='unknown'",
                                    "name='chained_bomb_val' base='1' up1='1;2' up2='2;2;3' up3='1' up4='1' up5='1'",
                                    "name='time_cost' base='0' up1='5' up2='6' up3='7' up4='8' up5='9'"})));
    // Level 2 reads up2, and the repeated 2 in "2;2;3" is kept.
    EXPECT_THAT(config.GetUpgrades().GetList(UpgradeKind::ChainedBomb, 2), ElementsAre(2, 2, 3));
    EXPECT_EQ(config.GetUpgrades().GetValue(UpgradeKind::SlotMachine, 5), 20);
    EXPECT_EQ(config.GetUpgrades().GetCost(UpgradeKind::Time, 1), 5);
    // Prizes count from 0, so index 4 is eq5. An index past the end gives 0, and so does luck,
    // which has no row in the sheet.
    EXPECT_EQ(config.GetSlotPrizes().GetTime(4), 50.0f);
    EXPECT_EQ(config.GetSlotPrizes().GetTime(5), 0.0f);
    EXPECT_EQ(config.GetSlotPrizes().GetLuck(0), 0);
}

TEST_F(GameConfigTest, AnUnplayableRowIsRefusedWithItsRowAndColumn) {
    // The bounds that show here: 0 and 161 are outside the level numbers, 0 and 5 outside the chip
    // counts. In the last row three quests are accepted and the fourth, C1, is refused.
    const std::pair<const char*, const char*> levels[] = {
        {"num='0' moves='5' time='0' chips='2'", "num"},
        {"num='161' moves='5' time='0' chips='2'", "num"},
        {"num='2' time='0' chips='2'", "moves"},
        {"num='2' moves='5' time='0' chips='0'", "chips"},
        {"num='2' moves='5' time='0' chips='5'", "chips"},
        {"num='2' moves='5' time='0' chips='2' BB='-1'", "BB"},
        {"num='2' moves='5' time='0' chips='2' AA='1' FF='1' S1='1' C1='1'", "C1"},
    };
    for (const auto& [row, column] : levels) {
        // A good row goes first, so the bad one must be reported as row 2.
        EXPECT_TRUE(Failed(Load({"num='1' moves='5' time='0' chips='2'", row}))) << row;
        EXPECT_THAT(log.Text(), HasSubstr(std::string("row 2: column '") + column));
    }
    for (const char* name : {"chained_lightning_val", "slot_machine_val"}) {
        // The name stands last in the row, which shows that the place of an attribute does not
        // matter to the reader.
        EXPECT_TRUE(Failed(Load(
            {}, {kCapacities, std::string("base='1' up1='1' up2='0;' up3='1' up4='1' up5='1' name='") + name + "'"})));
        EXPECT_THAT(log.Text(), HasSubstr("'upgrades', row 2: column 'up2'"));
    }
    // Without the slot machine's capacities, or without the Tavrin element, the whole load fails.
    EXPECT_TRUE(Failed(Load({}, {})));
    EXPECT_TRUE(Failed(Load({}, {kCapacities}, "<Game/>")));
    EXPECT_THAT(log.Text(), HasSubstr("Tavrin"));
}

} // namespace
