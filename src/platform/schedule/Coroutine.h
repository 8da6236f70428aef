#pragma once

// The coroutine library types under one name in every build: the web toolchain's library has
// them only in <experimental/coroutine>, which its compiler also looks in.
#if __has_include(<coroutine>)
#include <coroutine>
namespace quorvik::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace quorvik::co
#else
#include <experimental/coroutine>
// Its compiler warns at every coroutine that the experimental names will go; they are the only
// ones this library has, so the warning stays off for the rest of each file that uses them.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace quorvik::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace quorvik::co
#endif
