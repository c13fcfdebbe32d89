/*
 * Fills a map of prizes from the sheet "slotmachine", where each row holds a prize name and the
 * columns eq1 to eq5, and answers lookups from it by name and index.
 */
#include "Game/Level/Tables/SlotPrizeTable.h"

#include "Core/Base/StringFormat.h"
#include "Game/Level/Tables/TableRow.h"

LFResultEnum SlotPrizeTable::Load(const data::GameData& sheets) {
    return TableRow::ForEach(sheets, u"slotmachine", [this](const TableRow& row) {
        std::u16string name;
        LF_TRY(row.Read(u"name", name));
        int equalSymbols = 0;
        // The counter goes up before the column name is formed, so array index 0 comes from eq1
        // and index 4 from eq5.
        for (int& prize : mPrizes[name]) {
            LF_TRY(row.Read(base::Format(u"eq%d", ++equalSymbols), prize));
        }
        return LFResultEnum::Ok;
    });
}

int SlotPrizeTable::Get(std::u16string_view name, int index) const {
    const auto found = mPrizes.find(name);
    return found != mPrizes.end() && index >= 0 && index < kMostEqualSymbols
               ? found->second[static_cast<std::size_t>(index)]
               : 0;
}
