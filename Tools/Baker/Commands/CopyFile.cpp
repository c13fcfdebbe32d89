#include "Tools/Baker/Base/Files.h"
#include "Tools/Baker/Base/Xml.h"
#include "Tools/Baker/Commands/Commands.h"

namespace baker {

void CopyFile(const Job& job) {
    if (job.source.extension() == ".xml") {
        // Only parsed, so that a slip stops the build and not the game.
        tinyxml2::XMLDocument document;
        LoadXml(job.source, document);
    }
    WriteFile(job.output, ReadFile(job.source));
}

} // namespace baker
