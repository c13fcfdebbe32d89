/*
 * Turns a score into Ogg sound; encoding ends before the output is written.
 */
#include "Tools/Baker/Audio/Recording.h"
#include "Tools/Baker/Base/Files.h"
#include "Tools/Baker/Commands/Commands.h"

namespace baker {

void BakeScore(const Job& job) {
    WriteFile(job.output, Recording(ReadScore(job.source)).EncodeOgg());
}

} // namespace baker
