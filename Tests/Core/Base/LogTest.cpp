/*
 * Sends two messages to the main log and compares what the text output and an HTML file receive.
 * Destroying the registry ends the log and completes the HTML with its closing tags, so the file
 * is read after that.
 */
#include "Core/Base/Log.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

TEST(Log, HtmlIsFramedAndEscapedWhileTextOutputsGetTheBareMessage) {
    constexpr std::size_t kHeaderLength = 589;
    const test::TempFolder folder;
    // Longer than the new log, so old bytes would show if opening did not empty the file.
    const auto path = folder.Write("log.html", std::string(5000, 'x'));
    const test::LogCapture text;
    base::MainLog::Instance().AddHtmlOutput(std::make_unique<base::LogUtf8File>(path.u16string()));
    // This file cannot be opened, and the other outputs must work regardless.
    base::MainLog::Instance().AddHtmlOutput(std::make_unique<base::LogUtf8File>(u"/no/such/folder/log.html"));

    LF_LOG(u"<%s> & %d\n") % u"é\U0001F48E" % -3;
    LF_LOG_BLOCK(u"%s\n").Decorate(base::LogDecoration::WithClass(u"error")) % "ż";
    base::SingletoneBase::DestroyRegistry();

    const std::string html = folder.Read("log.html");
    EXPECT_THAT(html.substr(0, kHeaderLength),
                testing::AllOf(testing::StartsWith("<html><head>"), testing::EndsWith("<body>\n")));
    // U+1F48E takes two UTF-16 units but becomes one reference, 128142.
    EXPECT_EQ(html.substr(kHeaderLength),
              "<div class=\"\">&lt;&#233;&#128142;&gt; &amp; -3\n</div>"
              "<div class=\"block\"><div class=\"error\">&#380;\n</div></div></body></html>");
    EXPECT_EQ(text.Text(), "<é\U0001F48E> & -3\nż\nlog terminated\n");
}

} // namespace
