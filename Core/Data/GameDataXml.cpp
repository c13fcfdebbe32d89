/*
 * Reads and builds data sheets as a tinyxml2 tree. The collection owns the document, while sheets
 * and records only point at elements in it and are made on demand. Reading goes from GetSheet or
 * FindSheet to NewRecord and then along the rows with Next. Copying follows the same path, with
 * the collection adding sheet elements and the record adding rows.
 */
#include "Core/Data/GameDataXml.h"

#include "Core/Base/StringUtils.h"
#include "Core/File/XmlFile.h"

namespace data {
namespace {

constexpr const char* kRootTag = "Data";
constexpr const char* kSheetTag = "DataSheet";
constexpr const char* kRowTag = "Element";
constexpr const char* kIdAttribute = "id";

// Past the last row there are no fields, so FieldCount gives 0 and FieldName fails.
const tinyxml2::XMLAttribute* FirstField(const tinyxml2::XMLElement* row) {
    return row != nullptr ? row->FirstAttribute() : nullptr;
}

// A null element clears the caller's sheet and fails, so no earlier sheet is left behind.
LFResultEnum MakeSheet(tinyxml2::XMLElement* element, std::unique_ptr<GameDataSheet>& sheet) {
    sheet = element != nullptr ? std::make_unique<GameDataSheetXml>(*element) : nullptr;
    return ResultOf(sheet != nullptr);
}

} // namespace

GameDataRecordXml::GameDataRecordXml(tinyxml2::XMLElement& sheet)
    : mSheet(sheet), mRow(sheet.FirstChildElement(kRowTag)) {}

LFResultEnum GameDataRecordXml::CopyFrom(const GameDataRecord& other) {
    // The row goes to the end of the sheet and mRow stays where it is. If a field name fails
    // below, the row remains with the fields copied so far.
    tinyxml2::XMLElement* row = mSheet.InsertNewChildElement(kRowTag);
    for (int index = 0; index < other.FieldCount(); ++index) {
        std::u16string name;
        std::u16string value;
        LF_TRY(other.FieldName(index, name));
        if (Succeeded(other.GetString(name, &value))) {
            row->SetAttribute(base::WideToString(name).c_str(), base::WideToString(value).c_str());
        }
    }
    return LFResultEnum::Ok;
}

bool GameDataRecordXml::Next() {
    // Once mRow is null it stays null, so further calls keep returning false.
    mRow = mRow != nullptr ? mRow->NextSiblingElement(kRowTag) : nullptr;
    return IsValid();
}

int GameDataRecordXml::FieldCount() const {
    int count = 0;
    for (const auto* field = FirstField(mRow); field != nullptr; field = field->Next()) {
        ++count;
    }
    return count;
}

LFResultEnum GameDataRecordXml::FieldName(int index, std::u16string& name) const {
    // The index counts down to the wanted field: for 2, two fields are passed and the third gives
    // the name. A negative index ends the loop at once and leaves the name untouched.
    for (const auto* field = FirstField(mRow); field != nullptr && index >= 0; field = field->Next(), --index) {
        if (index == 0) {
            name = base::StringToWide(field->Name());
            return LFResultEnum::Ok;
        }
    }
    return LFResultEnum::Failure;
}

std::optional<std::string_view> GameDataRecordXml::FieldText(std::u16string_view name) const {
    // The view returned points into the document's own text, so it is good only while the
    // attribute stays unchanged.
    const char* text = mRow != nullptr ? mRow->Attribute(base::WideToString(name).c_str()) : nullptr;
    return text != nullptr ? std::optional<std::string_view>(text) : std::nullopt;
}

LFResultEnum GameDataSheetXml::CopyFrom(const GameDataSheet& other) {
    GameDataRecordXml writer(mElement);
    std::unique_ptr<GameDataRecord> row;
    LF_TRY(other.NewRecord(row));
    // A new record already stands on the first row, so the row is copied before Next is called.
    for (; row->IsValid(); row->Next()) {
        LF_TRY(writer.CopyFrom(*row));
    }
    return LFResultEnum::Ok;
}

std::u16string GameDataSheetXml::GetName() const {
    return base::StringToWide(file::AttributeText(mElement, kIdAttribute));
}

LFResultEnum GameDataSheetXml::NewRecord(std::unique_ptr<GameDataRecord>& record) const {
    record = std::make_unique<GameDataRecordXml>(mElement);
    return LFResultEnum::Ok;
}

GameDataXml::GameDataXml() : mDocument(std::make_unique<tinyxml2::XMLDocument>()) {}

// Defined here because destroying the document needs its full type, which the header only
// declares.
GameDataXml::~GameDataXml() = default;

LFResultEnum GameDataXml::LoadFromFile(std::u16string_view path) {
    return file::LoadXml(path, *mDocument);
}

LFResultEnum GameDataXml::LoadFromStream(base::Stream& stream) {
    return file::ReadXml(stream, u"data sheets", *mDocument);
}

LFResultEnum GameDataXml::CopyFrom(const GameData& other) {
    // Root takes the first root element, so a second one would not be found. A copy that fails
    // partway leaves the document filled, and a retry on this object then fails here.
    LF_TRY(ResultOf(mDocument->NoChildren()));
    mDocument->InsertEndChild(mDocument->NewElement(kRootTag));
    for (int index = 0; index < other.GetSheetCount(); ++index) {
        std::unique_ptr<GameDataSheet> source;
        LF_TRY(other.GetSheet(index, source));
        tinyxml2::XMLElement* element = Root()->InsertNewChildElement(kSheetTag);
        element->SetAttribute(kIdAttribute, base::WideToString(source->GetName()).c_str());
        LF_TRY(GameDataSheetXml(*element).CopyFrom(*source));
    }
    return LFResultEnum::Ok;
}

int GameDataXml::GetSheetCount() const {
    int count = 0;
    // This is the same walk as in GetSheet, so the valid indexes run from 0 to the count less one.
    for ([[maybe_unused]] const tinyxml2::XMLElement& element : file::Children(Root())) {
        ++count;
    }
    return count;
}

LFResultEnum GameDataXml::GetSheetName(int index, std::u16string& name) const {
    std::unique_ptr<GameDataSheet> sheet;
    LF_TRY(GetSheet(index, sheet));
    name = sheet->GetName();
    return LFResultEnum::Ok;
}

LFResultEnum GameDataXml::GetSheet(int index, std::unique_ptr<GameDataSheet>& sheet) const {
    int position = 0;
    for (tinyxml2::XMLElement& element : file::Children(Root())) {
        // The position is compared before it advances, so index 0 is the first sheet. A negative
        // index matches nothing and ends in the failure below.
        if (position++ == index) {
            return MakeSheet(&element, sheet);
        }
    }
    return MakeSheet(nullptr, sheet);
}

LFResultEnum GameDataXml::FindSheet(std::u16string_view name, std::unique_ptr<GameDataSheet>& sheet) const {
    return MakeSheet(file::FindChild(Root(), kSheetTag, kIdAttribute, base::WideToString(name)), sheet);
}

tinyxml2::XMLElement* GameDataXml::Root() const {
    return mDocument->FirstChildElement(kRootTag);
}

} // namespace data
