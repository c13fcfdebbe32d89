/*
 * Converts the arguments to UTF-16, finds the executable through Linux's /proc, and tunes the C
 * library's allocator.
 */
#include "Platform/Win32/Process.h"

#include "Platform/Win32/CodePage.h"

#include <malloc.h>

#include <filesystem>

namespace platform::win32 {

std::vector<std::u16string> CommandLineToArgv(int argc, const char* const* argv) {
    std::vector<std::u16string> arguments;
    arguments.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(MultiByteToWideChar(CodePage::Utf8, argv[i]));
    }
    return arguments;
}

std::optional<std::u16string> GetModuleFileName() {
    std::error_code error;
    // The kernel keeps this link, so the answer depends on neither argv[0] nor the current folder.
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::nullopt : std::optional(MultiByteToWideChar(CodePage::Utf8, path.native()));
}

void EnableLowFragmentationHeap() {
    // Fixing the threshold turns off its growth after each large free.
    constexpr int kLargeBlockBytes = 128 * 1024;
    // Blocks mapped on their own are unmapped when freed; smaller ones come from the shared heap.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

} // namespace platform::win32
