#pragma once

// Data sheets: named tables whose rows have named fields, read as the type asked for. Sheets and records belong to
// the caller and must not outlive their collection.

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

#include <memory>
#include <optional>
#include <string>

namespace data {

/// A cursor over the rows of a sheet.
class GameDataRecord : public base::NoCopy {
public:
    virtual ~GameDataRecord() = default;

    /// Appends the other's current row to this record's sheet.
    virtual LFResultEnum CopyFrom(const GameDataRecord& other) = 0;

    virtual bool IsValid() const = 0;
    virtual bool Next() = 0;

    virtual int FieldCount() const = 0;
    virtual LFResultEnum FieldName(int index, std::u16string& name) const = 0;
    bool HasField(std::u16string_view name) const { return FieldText(name).has_value(); }

    /// A missing field gives the fallback.
    bool GetBool(std::u16string_view name, bool fallback, bool* found = nullptr) const;
    int GetInt(std::u16string_view name, int fallback, bool* found = nullptr) const;
    unsigned GetUInt(std::u16string_view name, unsigned fallback, bool* found = nullptr) const;
    float GetFloat(std::u16string_view name, float fallback, bool* found = nullptr) const;
    std::u16string GetString(std::u16string_view name, std::u16string_view fallback, bool* found = nullptr) const;

    /// A missing field fails and leaves the value untouched.
    LFResultEnum GetBool(std::u16string_view name, bool* value) const;
    LFResultEnum GetInt(std::u16string_view name, int* value) const;
    LFResultEnum GetUInt(std::u16string_view name, unsigned* value) const;
    LFResultEnum GetFloat(std::u16string_view name, float* value) const;
    LFResultEnum GetString(std::u16string_view name, std::u16string* value) const;

protected:
    /// The field of the current row, as UTF-8.
    virtual std::optional<std::string_view> FieldText(std::u16string_view name) const = 0;

private:
    template <typename T, typename Convert>
    T GetOr(std::u16string_view name, T fallback, bool* found, Convert convert) const;
};

class GameDataSheet : public base::NoCopy {
public:
    virtual ~GameDataSheet() = default;

    /// Appends the other's rows.
    virtual LFResultEnum CopyFrom(const GameDataSheet& other) = 0;
    virtual std::u16string GetName() const = 0;
    /// A record on the first row.
    virtual LFResultEnum NewRecord(std::unique_ptr<GameDataRecord>& record) const = 0;
};

class GameData : public base::NoCopy {
public:
    virtual ~GameData() = default;

    /// Only an empty collection can be copied into.
    virtual LFResultEnum CopyFrom(const GameData& other) = 0;
    virtual int GetSheetCount() const = 0;
    virtual LFResultEnum GetSheetName(int index, std::u16string& name) const = 0;
    virtual LFResultEnum GetSheet(int index, std::unique_ptr<GameDataSheet>& sheet) const = 0;
    virtual LFResultEnum FindSheet(std::u16string_view name, std::unique_ptr<GameDataSheet>& sheet) const = 0;
};

} // namespace data
