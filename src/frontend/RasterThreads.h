#pragma once

namespace quorvik {

// The software rasteriser's threads (where the GL is drawn on the CPU): it takes their number
// from LP_NUM_THREADS when its context is made, and otherwise starts one for every core of the
// machine, even when the process may run on only a few of them, where the surplus threads only
// take turns. Set before the window's context is made.
class RasterThreads {
  public:
    static constexpr const char* kVariable = "LP_NUM_THREADS";

    // Sets LP_NUM_THREADS to the number of cores the process may run on, unless it is set
    // already (the user's own choice stands) or that number is not known.
    static void followAllowedCores();
    // The number of cores the process may run on; 0 where it cannot be told.
    static int allowedCores();
};

}  // namespace quorvik
