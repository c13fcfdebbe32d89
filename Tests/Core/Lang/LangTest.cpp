#include "Core/Lang/Lang.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

TEST(Lang, FindsTextsExactlyAndTurnsEscapesIntoLineBreaks) {
    const test::ContentFolder folder;
    folder.Write("lang.xml", R"(<Lang><GUI><t id="a">Ą\nB\</t><t id="a">second</t><t id="empty"/></GUI></Lang>)");
    lang::Lang::Instance().Load(u"lang.xml");
    EXPECT_EQ(lang::GetText(u"GUI", u"a"), u"Ą\nB\\");
    EXPECT_EQ(lang::GetText(u"GUI", u"empty"), u"");
    EXPECT_EQ(lang::GetText(u"GUI", u"A"), u"???");
    lang::Lang::Instance().SetMissingText(u"-");
    EXPECT_EQ(lang::GetText(u"gui", u"a"), u"-");
}

TEST(Lang, AMissingOrMalformedFileIsNamedAndGivesTheMissingText) {
    const test::ContentFolder folder;
    const test::LogCapture log;
    folder.Write("cut.xml", R"(<Lang><GUI><t id="a">A</t>)");
    for (const char16_t* path : {u"cut.xml", u"absent.xml"}) {
        lang::Lang::Instance().Load(path);
        EXPECT_EQ(lang::GetText(u"GUI", u"a"), u"???");
    }
    EXPECT_THAT(log.Text(), testing::ContainsRegex("cut.xml.*absent.xml"));
}

} // namespace
