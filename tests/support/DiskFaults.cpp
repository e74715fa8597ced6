/*
 * Makes the disk fail on demand by putting hooks into Files, one for reads and one for writes,
 * which stay in force until ClearDiskFaults empties both.
 */
#include "support/DiskFaults.h"

namespace Tessarune {

std::vector<KeptFileCase> KeptFileCases(const Path& file, const std::string& soundText) {
    return {
        {"unreadable", soundText,
         [file] { Files::SetReadFaultHook([file](const Path& path) { return path == file; }); }},
        {"damaged, with no room for a copy", soundText.substr(0, soundText.size() / 2),
         [] {
             // The step is ignored, so any write to such a path fails.
             Files::SetFaultHook([](const Path& path, Files::WriteStep) {
                 return path.string().find(".damaged") != std::string::npos;
             });
         }},
    };
}

void ClearDiskFaults() {
    Files::SetReadFaultHook({});
    Files::SetFaultHook({});
}

}  // namespace Tessarune
