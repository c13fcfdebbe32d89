/*
 * Turns the level, upgrade and slot prize sheets and one attribute of game.xml into tables, and
 * works out level colours and star rewards. Load() parses each level row through AddLevel() and
 * ParseLevel(), then spreads the figure kinds over the finished list, which needs all rows in
 * place because they may arrive in any order. Within a row, quests must be parsed before colours,
 * because they fix some of the colours.
 */
#include "Game/Level/Tables/GameConfig.h"

#include "Core/Base/Log.h"
#include "Core/Base/Math/Random.h"
#include "Core/Base/StringUtils.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Level/Tables/TableRow.h"

#include <tinyxml2.h>

#include <algorithm>

namespace {

/// By QuestKind.
constexpr std::array<std::u16string_view, kQuestKindCount> kQuestColumns = {u"AA", u"A1", u"A2", u"A3", u"A4", u"FF",
                                                                            u"F1", u"F2", u"F3", u"F4", u"BB", u"B1",
                                                                            u"B2", u"B3", u"B4", u"S1", u"C1"};

constexpr std::array<ChipColor, kChipColorCount> kColors = {ChipColor::Red, ChipColor::Blue, ChipColor::Green,
                                                            ChipColor::Yellow};

bool HasQuest(const LevelInfo& level, QuestKind kind) {
    return std::any_of(level.quests.begin(), level.quests.end(),
                       [kind](const QuestInfo& quest) { return quest.kind == kind; });
}

// Columns are tried in QuestKind order, so the quests come out in that order wherever they stand
// in the row: A1 = 20 and F2 = 3 give RedChips 20, then LineFigure 3. An absent column means no
// quest.
LFResultEnum ParseQuests(const TableRow& row, LevelInfo& level) {
    for (std::size_t kind = 0; kind < kQuestColumns.size(); ++kind) {
        const std::u16string_view column = kQuestColumns[kind];
        if (row.Has(column)) {
            QuestInfo quest = {static_cast<QuestKind>(kind), 0};
            LF_TRY(row.Read(column, quest.target));
            LF_TRY(row.Require(quest.target >= 1, column, u"must be at least 1"));
            LF_TRY(row.Require(level.quests.size() < kMaxQuests, column, u"is a fourth quest"));
            level.quests.push_back(quest);
        }
    }
    return LFResultEnum::Ok;
}

LFResultEnum ParseColors(const TableRow& row, LevelInfo& level) {
    for (const ChipColor color : kColors) {
        if (HasQuest(level, QuestOf(color))) {
            level.colors.push_back(color);
        }
    }
    int count = 0;
    LF_TRY(row.Read(u"chips", count));
    // Raised so that resize() can't cut off a colour that a quest needs. Red and green quests with
    // 3 chips give Red, Green, None; with 1 chip the count becomes 2.
    count = std::max(count, static_cast<int>(level.colors.size()));
    LF_TRY(row.Require(count >= 1 && count <= kChipColorCount, u"chips", u"must be 1 to 4"));
    level.colors.resize(static_cast<std::size_t>(count), ChipColor::None);
    return LFResultEnum::Ok;
}

/// 5, 15 and 30 for one, two and three stars.
int CrystalsFor(int stars) {
    constexpr int kCrystalsForFirstStar = 5;
    // Multiplying first keeps the halving exact, as stars * (stars + 1) is even.
    return kCrystalsForFirstStar * stars * (stars + 1) / 2;
}

} // namespace

LFResultEnum GameConfig::Load(const data::GameData& sheets, const tinyxml2::XMLDocument& gameDocument) {
    LF_TRY(TableRow::ForEach(sheets, u"levels", [this](const TableRow& row) { return AddLevel(row); }));
    for (int number = 1; number <= kFigureKindCount; ++number) {
        const auto figure = static_cast<FigureKind>(number);
        PropagateFigureKind(figure, QuestOf(figure));
    }
    LF_TRY(mUpgrades.Load(sheets));
    LF_TRY(mSlotPrizes.Load(sheets));
    return ReadUnlockThreshold(gameDocument);
}

// A negative index converts to a huge one and fails the size test. A gap in the table holds a
// default LevelInfo with no colours, which no parsed row can have.
const LevelInfo* GameConfig::FindLevel(int levelIndex) const {
    const auto index = static_cast<std::size_t>(levelIndex);
    return index < mLevels.size() && !mLevels[index].colors.empty() ? &mLevels[index] : nullptr;
}

std::vector<ChipColor> GameConfig::BuildColourList(const LevelInfo& level) {
    std::vector<ChipColor> colors = level.colors;
    std::erase(colors, ChipColor::None);
    std::vector<ChipColor> pool(kColors.begin(), kColors.end());
    for (const ChipColor fixed : colors) {
        std::erase(pool, fixed);
    }
    // {Red, None, None} keeps Red and draws two different colours from the other three. The pool
    // can't run dry, since a level has at most four colours and the fixed ones differ.
    while (colors.size() < level.colors.size()) {
        const auto drawn = pool.begin() + math::RandomBelow(static_cast<std::uint32_t>(pool.size()));
        colors.push_back(*drawn);
        pool.erase(drawn);
    }
    return colors;
}

// Pays only the difference: going from 1 star to 3 earns 30 - 5 = 25. The old best must be read
// before SetLevelStars() replaces it.
int GameConfig::AwardLevelStars(PlayerProgress& progress, int levelIndex, int stars) {
    const int crystals = CrystalsFor(stars) - CrystalsFor(progress.GetLevelStars(levelIndex));
    if (crystals <= 0) {
        return 0;
    }
    progress.SetLevelStars(levelIndex, stars);
    return crystals;
}

LFResultEnum GameConfig::ParseLevel(const TableRow& row, LevelInfo& level) {
    int number = 0;
    LF_TRY(row.Read(u"num", number));
    LF_TRY(row.Require(number >= 1 && number <= kLevelCount, u"num", u"must be 1 to 160"));
    level.index = number - 1;
    LF_TRY(row.Read(u"moves", level.moves));
    LF_TRY(row.Read(u"time", level.timeSeconds));
    LF_TRY(ParseQuests(row, level));
    return ParseColors(row, level);
}

LFResultEnum GameConfig::AddLevel(const TableRow& row) {
    LevelInfo level;
    LF_TRY(ParseLevel(row, level));
    const auto index = static_cast<std::size_t>(level.index);
    // Grows the list but never shrinks it: level 5 as the first row makes five entries, four of
    // them still blank. A repeated number replaces the earlier row.
    mLevels.resize(std::max(mLevels.size(), index + 1));
    mLevels[index] = std::move(level);
    return LFResultEnum::Ok;
}

// Once a level asks for the figure, that level and every later one get it. An AnyFigure quest
// introduces none.
void GameConfig::PropagateFigureKind(FigureKind figure, QuestKind quest) {
    bool introduced = false;
    for (LevelInfo& level : mLevels) {
        introduced = introduced || HasQuest(level, quest);
        if (introduced) {
            level.figureKinds.push_back(figure);
        }
    }
}

LFResultEnum GameConfig::ReadUnlockThreshold(const tinyxml2::XMLDocument& gameDocument) {
    constexpr const char* kAttribute = "stars_count_to_unlock_cluster";
    // The handle passes null along, so a document without a root ends in the failure below.
    const auto* element = tinyxml2::XMLConstHandle(gameDocument.RootElement()).FirstChildElement("Tavrin").ToElement();
    const char* text = element != nullptr ? element->Attribute(kAttribute) : nullptr;
    if (text == nullptr) {
        LF_LOG(u"game.xml has no element 'Tavrin' with the attribute '%s'\n") % kAttribute;
        return LFResultEnum::Failure;
    }
    mStarsToUnlockCluster = base::StringToInt(text);
    return LFResultEnum::Ok;
}
