/*
 * Adds an output to the main log that appends each text to a string. The output and the capture
 * share that string, so either may be destroyed first.
 */
#include "Tests/Support/LogCapture.h"

#include "Core/Base/Log.h"
#include "Core/Base/StringUtils.h"

namespace test {
namespace {

class TextOutput final : public base::LogOutput {
public:
    explicit TextOutput(std::shared_ptr<std::string> text) : mText(std::move(text)) {}
    void Write(std::u16string_view text) override { *mText += base::WideToString(text); }

private:
    std::shared_ptr<std::string> mText;
};

} // namespace

LogCapture::LogCapture() {
    base::MainLog::Instance().AddTextOutput(std::make_unique<TextOutput>(mText));
    Clear();
}

} // namespace test
