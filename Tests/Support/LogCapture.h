#pragma once

#include <memory>
#include <string>

namespace test {

/// Collects what the main log is told from now on, as UTF-8. It may outlive the log.
class LogCapture {
public:
    LogCapture();

    const std::string& Text() const { return *mText; }
    void Clear() { mText->clear(); }

private:
    std::shared_ptr<std::string> mText = std::make_shared<std::string>();
};

} // namespace test
