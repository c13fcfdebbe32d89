/*
 * Implements the data sheet interfaces over one tinyxml2 document. The collection owns the tree,
 * and the other two classes are light views of a single sheet element in it. A collection starts
 * empty and is filled by loading or by CopyFrom before its sheets are asked for.
 */
#pragma once

// Data sheets as XML:  <Data> <DataSheet id="name"> <Element field="value"/> ...

#include "Core/Base/Stream.h"
#include "Core/Data/GameData.h"

namespace tinyxml2 {
// Declared only, which keeps the library's header out of the files that include this one.
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace data {

class GameDataRecordXml final : public GameDataRecord {
public:
    explicit GameDataRecordXml(tinyxml2::XMLElement& sheet);

    LFResultEnum CopyFrom(const GameDataRecord& other) override;
    bool IsValid() const override { return mRow != nullptr; }
    bool Next() override;
    int FieldCount() const override;
    LFResultEnum FieldName(int index, std::u16string& name) const override;

private:
    std::optional<std::string_view> FieldText(std::u16string_view name) const override;

    tinyxml2::XMLElement& mSheet;
    // The current row, or null past the last one and in a sheet without rows. Appending does not
    // move it.
    const tinyxml2::XMLElement* mRow;
};

class GameDataSheetXml final : public GameDataSheet {
public:
    explicit GameDataSheetXml(tinyxml2::XMLElement& element) : mElement(element) {}

    LFResultEnum CopyFrom(const GameDataSheet& other) override;
    /// The sheet's id.
    std::u16string GetName() const override;
    LFResultEnum NewRecord(std::unique_ptr<GameDataRecord>& record) const override;

private:
    // Being a reference, it stays writable in const methods, which is how NewRecord can give out a
    // record that appends rows.
    tinyxml2::XMLElement& mElement;
};

class GameDataXml final : public GameData {
public:
    GameDataXml();
    ~GameDataXml() override;

    /// Failures are logged.
    LFResultEnum LoadFromFile(std::u16string_view path);
    LFResultEnum LoadFromStream(base::Stream& stream);

    LFResultEnum CopyFrom(const GameData& other) override;
    int GetSheetCount() const override;
    LFResultEnum GetSheetName(int index, std::u16string& name) const override;
    LFResultEnum GetSheet(int index, std::unique_ptr<GameDataSheet>& sheet) const override;
    LFResultEnum FindSheet(std::u16string_view name, std::unique_ptr<GameDataSheet>& sheet) const override;

private:
    tinyxml2::XMLElement* Root() const;

    std::unique_ptr<tinyxml2::XMLDocument> mDocument;
};

} // namespace data
