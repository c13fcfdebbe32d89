#include "Core/Data/GameDataXml.h"
#include "Core/Base/MemoryStream.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kSheets = R"(<Data>
  <DataSheet/>
  <DataSheet id="levels">
    <Element on="true" off="True" count="12abc" blank="" rate="0.5" tytuł="Żar"/>
    <Note/>
    <Element count="-3"/>
  </DataSheet>
  <DataSheet id="levels"><Element count="99"/></DataSheet>
</Data>)";

void ExpectLevels(const data::GameData& sheets) {
    std::unique_ptr<data::GameDataSheet> sheet;
    std::unique_ptr<data::GameDataRecord> row;
    EXPECT_EQ(sheets.GetSheetCount(), 3);
    EXPECT_TRUE(Failed(sheets.FindSheet(u"Levels", sheet)));
    ASSERT_TRUE(Succeeded(sheets.FindSheet(u"levels", sheet)));
    ASSERT_TRUE(Succeeded(sheet->NewRecord(row)));

    bool found = false;
    EXPECT_TRUE(row->GetBool(u"on", false));
    EXPECT_FALSE(row->GetBool(u"off", true));
    EXPECT_EQ(row->GetInt(u"count", 0), 12);
    EXPECT_EQ(row->GetUInt(u"blank", 7, &found), 0U);
    EXPECT_TRUE(found);
    EXPECT_EQ(row->GetFloat(u"rate", 0.0f), 0.5f);
    EXPECT_EQ(row->GetString(u"tytuł", u""), u"Żar");

    ASSERT_TRUE(row->Next());
    int value = 5;
    EXPECT_TRUE(Failed(row->GetInt(u"rate", &value)));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(Succeeded(row->GetInt(u"count", &value)));
    EXPECT_EQ(value, -3);

    EXPECT_FALSE(row->Next());
    EXPECT_FALSE(row->Next());
    EXPECT_EQ(row->GetInt(u"count", 8, &found), 8);
    EXPECT_FALSE(found);
}

TEST(GameDataXml, FieldsAreReadByTypeFromTheFileAndFromACopy) {
    data::GameDataXml sheets;
    base::MemoryStream stream(kSheets);
    ASSERT_TRUE(Succeeded(sheets.LoadFromStream(stream)));
    ExpectLevels(sheets);

    data::GameDataXml copy;
    ASSERT_TRUE(Succeeded(copy.CopyFrom(sheets)));
    ExpectLevels(copy);
    EXPECT_TRUE(Failed(copy.CopyFrom(sheets)));
}

TEST(GameDataXml, AMissingOrMalformedFileFails) {
    data::GameDataXml sheets;
    base::MemoryStream stream(kSheets.substr(0, 60));
    EXPECT_TRUE(Failed(sheets.LoadFromStream(stream)));
    EXPECT_TRUE(Failed(sheets.LoadFromFile(u"absent.xml")));
    EXPECT_EQ(sheets.GetSheetCount(), 0);
}

} // namespace
