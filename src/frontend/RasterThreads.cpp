/*
 * Counts the cores in the process's affinity mask on Linux and passes that number on through the
 * environment; elsewhere the count is 0 and nothing is set.
 */
#include "frontend/RasterThreads.h"

#include <cstdlib>
#include <string>

#if defined(__linux__)
#include <sched.h>
#endif

namespace quorvik {

int RasterThreads::allowedCores() {
#if defined(__linux__)
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
        return CPU_COUNT(&cores);
    }
#endif
    return 0;
}

void RasterThreads::followAllowedCores() {
    if (std::getenv(kVariable) != nullptr) {
        return;
    }
    if (const int cores = allowedCores(); cores > 0) {
        setenv(kVariable, std::to_string(cores).c_str(), 0);
    }
}

}  // namespace quorvik
