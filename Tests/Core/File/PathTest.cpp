#include "Core/File/Path.h"

#include <gtest/gtest.h>

namespace {

TEST(Path, SplitsAtEitherSeparator) {
    const struct {
        std::u16string (*function)(std::u16string_view);
        const char16_t* path;
        const char16_t* expected;
    } cases[] = {
        {file::GetFileName, u"a/b\\c.txt", u"c.txt"},
        {file::GetFileName, u"c", u"c"},
        {file::GetFileNameWithoutExtension, u"gui/menu.old/button", u"button"},
        {file::GetFileNameWithoutExtension, u"a/b.c.d", u"b.c"},
        {file::GetFileNameWithoutExtension, u".cfg", u".cfg"},
        {file::GetExtension, u".cfg", u".cfg"},
        {file::GetExtension, u"a.b/c", u""},
        {file::GetDirectory, u"a\\b/c", u"a\\b/"},
        {file::GetDirectory, u"c", u""},
        {file::GetDirectoryNoDrive, u"C:/a/b.txt", u"/a/"},
        {file::GetDirectoryNoDrive, u"C:a/b", u""},
        {file::NormalizeDirectory, u"a\\b//", u"a/b/"},
        {file::NormalizeDirectory, u"//", u""},
    };
    for (const auto& [function, path, expected] : cases) {
        EXPECT_EQ(function(path), expected);
    }
}

} // namespace
