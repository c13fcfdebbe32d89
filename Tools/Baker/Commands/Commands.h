#pragma once

// The baker's commands. Each turns one source file into one output file, and may write companions (atlases, pages)
// beside it; the output itself is written last. The same source always gives the same bytes. A command that meets a
// fault does not return: it calls Fail. A new kind of asset is a function here, a row in Main.cpp and a line in
// Content/CMakeLists.txt.

#include "Tools/Baker/Base/Settings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

struct Job {
    std::filesystem::path source;
    std::filesystem::path output;
    Settings options;               ///< The arguments of the form --name=value.
    std::vector<std::string> words; ///< The other arguments after the output.
};

void CopyFile(const Job& job);
void BakeEffects(const Job& job);
void BakeFont(const Job& job);
void BakeLayout(const Job& job);
void BakePicture(const Job& job);
void BakeScene(const Job& job);
void BakeScore(const Job& job);
/// Renders a source as its artist sees it; `words` are shell patterns that choose the layers to show.
void Preview(const Job& job);

} // namespace baker
