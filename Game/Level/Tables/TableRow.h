#pragma once

#include "Core/Data/GameData.h"

#include <functional>
#include <vector>

/// A row of one of the game's sheets. Whatever it cannot give is logged with the sheet, the row and the column.
class TableRow {
public:
    /// Stops at the first row that `read` refuses. A missing sheet is logged too.
    static LFResultEnum ForEach(const data::GameData& sheets, std::u16string_view sheetName,
                                const std::function<LFResultEnum(const TableRow&)>& read);

    bool Has(std::u16string_view column) const { return mRecord.HasField(column); }

    /// Numbers are cut to a size at which sums of them cannot overflow.
    LFResultEnum Read(std::u16string_view column, int& value) const;
    LFResultEnum Read(std::u16string_view column, float& value) const;
    LFResultEnum Read(std::u16string_view column, std::u16string& value) const;
    /// Numbers separated by ';'.
    LFResultEnum Read(std::u16string_view column, std::vector<int>& values) const;

    /// Fails, with the complaint in the log, unless the condition holds.
    LFResultEnum Require(bool condition, std::u16string_view column, std::u16string_view complaint) const;

private:
    TableRow(std::u16string_view sheetName, int number, const data::GameDataRecord& record)
        : mSheetName(sheetName), mNumber(number), mRecord(record) {}

    std::u16string_view mSheetName;
    int mNumber;
    const data::GameDataRecord& mRecord;
};
