/*
 * Walks the rows of a named sheet and turns their cells into numbers, texts and lists. ForEach
 * hands the reader one row at a time, and the Read overloads report a missing column through
 * Require, which logs the place and makes a failure of it. That failure travels back through the
 * reader and ends the walk.
 */
#include "Game/Level/Tables/TableRow.h"

#include "Core/Base/Log.h"
#include "Core/Base/StringUtils.h"

#include <algorithm>

namespace {

constexpr int kLargestNumber = 9'999'999;

// A cell of -5 gives 0, one of 10,000,000 gives 9,999,999.
int Bounded(int value) {
    return std::clamp(value, 0, kLargestNumber);
}

} // namespace

LFResultEnum TableRow::ForEach(const data::GameData& sheets, std::u16string_view sheetName,
                               const std::function<LFResultEnum(const TableRow&)>& read) {
    std::unique_ptr<data::GameDataSheet> sheet;
    if (Failed(sheets.FindSheet(sheetName, sheet))) {
        LF_LOG(u"levels.xml has no sheet '%s'\n") % sheetName;
        return LFResultEnum::Failure;
    }
    std::unique_ptr<data::GameDataRecord> record;
    LF_TRY(sheet->NewRecord(record));
    // Each TableRow refers to the one record that Next moves on, so a reader must not keep the row
    // beyond its call.
    for (int number = 1; record->IsValid(); record->Next(), ++number) {
        LF_TRY(read(TableRow(sheetName, number, *record)));
    }
    return LFResultEnum::Ok;
}

LFResultEnum TableRow::Read(std::u16string_view column, int& value) const {
    // Written before the check, so a missing column leaves 0 in `value` beside the failure.
    value = Bounded(mRecord.GetInt(column, 0));
    return Require(Has(column), column, u"is missing");
}

LFResultEnum TableRow::Read(std::u16string_view column, float& value) const {
    value = std::clamp(mRecord.GetFloat(column, 0.0f), 0.0f, float{kLargestNumber});
    return Require(Has(column), column, u"is missing");
}

LFResultEnum TableRow::Read(std::u16string_view column, std::u16string& value) const {
    return Require(Succeeded(mRecord.GetString(column, &value)), column, u"is missing");
}

LFResultEnum TableRow::Read(std::u16string_view column, std::vector<int>& values) const {
    std::u16string text;
    LF_TRY(Read(column, text));
    values.clear();
    // Empty pieces are kept so that later numbers hold their index: "3;;5" gives three entries,
    // with the 5 at index 2.
    base::StringTokenizer pieces(base::WideToString(text), ';', base::StringTokenizer::Empty::Keep);
    for (std::string piece; pieces.Next(&piece);) {
        values.push_back(Bounded(base::StringToInt(piece)));
    }
    return LFResultEnum::Ok;
}

LFResultEnum TableRow::Require(bool condition, std::u16string_view column, std::u16string_view complaint) const {
    if (!condition) {
        LF_LOG(u"levels.xml, sheet '%s', row %d: column '%s' %s\n") % mSheetName % mNumber % column % complaint;
    }
    return ResultOf(condition);
}
