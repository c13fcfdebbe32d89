#pragma once

#include "Tests/Support/TempFolder.h"

namespace test {

/// A temporary folder that is the current directory, and so serves the content paths, while it lives.
class ContentFolder : public TempFolder {
public:
    ContentFolder() { std::filesystem::current_path(Path()); }
    ~ContentFolder() {
        std::error_code ignored;
        std::filesystem::current_path(mPrevious, ignored);
    }

private:
    std::filesystem::path mPrevious = std::filesystem::current_path();
};

} // namespace test
