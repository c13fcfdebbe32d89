/*
 * Fills the upgrade steps from the sheet "upgrades", which has a row for each quantity of a kind
 * and a column for each level. Several rows therefore complete the same steps: the name picks the
 * kind and the field through kRows, and the columns run across the levels. Once all rows are read,
 * Load checks that the slot machine's capacity was among them.
 */
#include "Game/Level/Tables/UpgradeTable.h"

#include "Core/Base/Log.h"
#include "Game/Level/Tables/TableRow.h"

#include <algorithm>

namespace {

// Selects the member of a step that a row fills and the check it must pass. Capacity shares the
// member `value` with Value, but must be at least 1.
enum class Field { Cost, Value, Capacity, FloatValue, List };

struct RowMeaning {
    std::u16string_view name;
    UpgradeKind kind;
    Field field;
};

// Time has three rows, as it gives both seconds and moves; the other kinds have two.
constexpr RowMeaning kRows[] = {
    {u"time_cost", UpgradeKind::Time, Field::Cost},
    {u"time_val", UpgradeKind::Time, Field::FloatValue},
    {u"time_moves", UpgradeKind::Time, Field::Value},
    {u"lightning_cost", UpgradeKind::Lightning, Field::Cost},
    {u"lightning_val", UpgradeKind::Lightning, Field::Value},
    {u"chained_lightning_cost", UpgradeKind::ChainedLightning, Field::Cost},
    {u"chained_lightning_val", UpgradeKind::ChainedLightning, Field::List},
    {u"bomb_cost", UpgradeKind::Bomb, Field::Cost},
    {u"bomb_val", UpgradeKind::Bomb, Field::Value},
    {u"chained_bomb_cost", UpgradeKind::ChainedBomb, Field::Cost},
    {u"chained_bomb_val", UpgradeKind::ChainedBomb, Field::List},
    {u"slot_machine_cost", UpgradeKind::SlotMachine, Field::Cost},
    {u"slot_machine_val", UpgradeKind::SlotMachine, Field::Capacity},
    {u"luck_cost", UpgradeKind::Luck, Field::Cost},
    {u"luck_val", UpgradeKind::Luck, Field::FloatValue},
};

// A template because the step type is private to UpgradeTable and cannot be named here, only
// deduced from the argument.
template <typename Step>
LFResultEnum ReadField(const TableRow& row, std::u16string_view column, Field field, Step& step) {
    switch (field) {
    case Field::Cost:
        return row.Read(column, step.cost);
    case Field::Value:
        return row.Read(column, step.value);
    case Field::FloatValue:
        return row.Read(column, step.floatValue);
    case Field::Capacity:
        LF_TRY(row.Read(column, step.value));
        return row.Require(step.value >= 1, column, u"must be at least 1");
    case Field::List:
        LF_TRY(row.Read(column, step.list));
        // TableRow has already raised negative numbers to 0, so a search for 0 finds every entry
        // below 1.
        return row.Require(std::count(step.list.begin(), step.list.end(), 0) == 0, column, u"has an entry below 1");
    }
    return LFResultEnum::Failure;
}

} // namespace

LFResultEnum UpgradeTable::Load(const data::GameData& sheets) {
    LF_TRY(TableRow::ForEach(sheets, u"upgrades", [this](const TableRow& row) { return ReadRow(row); }));
    // A capacity that was read is at least 1, so a 0 at level 0 can only mean that the row did not
    // occur.
    if (GetValue(UpgradeKind::SlotMachine, 0) == 0) {
        LF_LOG(u"levels.xml, sheet 'upgrades': the row 'slot_machine_val' is missing\n");
        return LFResultEnum::Failure;
    }
    return LFResultEnum::Ok;
}

LFResultEnum UpgradeTable::ReadRow(const TableRow& row) {
    std::u16string name;
    LF_TRY(row.Read(u"name", name));
    const auto* meaning =
        std::find_if(std::begin(kRows), std::end(kRows), [&](const RowMeaning& known) { return known.name == name; });
    if (meaning == std::end(kRows)) {
        // A row with an unknown name is skipped, not refused, so the sheet may hold rows that are
        // not used here.
        return LFResultEnum::Ok;
    }
    auto& steps = mSteps[static_cast<std::size_t>(meaning->kind)];
    for (std::size_t level = 0; level < steps.size(); ++level) {
        // Level 0 comes from the column "base", levels 1 to 5 from "up1" to "up5". One missing
        // column fails the whole load.
        LF_TRY(ReadField(row, level == 0 ? u"base" : base::Format(u"up%d", level), meaning->field, steps[level]));
    }
    return LFResultEnum::Ok;
}
