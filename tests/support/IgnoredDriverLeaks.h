#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace quorvik::test {

// While it lives, allocations are not reported as leaks: the system's GL driver keeps some of
// what it allocates for a context to the end of the process.
class IgnoredDriverLeaks {
  public:
    IgnoredDriverLeaks() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~IgnoredDriverLeaks() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    IgnoredDriverLeaks(const IgnoredDriverLeaks&) = delete;
    IgnoredDriverLeaks& operator=(const IgnoredDriverLeaks&) = delete;
};

}  // namespace quorvik::test
