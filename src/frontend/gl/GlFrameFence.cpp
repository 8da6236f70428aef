#include "frontend/gl/GlFrameFence.h"

#include <cstdint>

namespace quorvik {

namespace {

// A frame that takes longer than this is a driver fault, not work: the next one goes on.
constexpr std::uint64_t kMaxWaitNanoseconds = 1'000'000'000;

}  // namespace

GlFrameFence::~GlFrameFence() {
    if (last_ != nullptr) {
        glDeleteSync(last_);
    }
}

void GlFrameFence::frameShown() {
    if (mode_ == Mode::NeverWait) {
        return;
    }
    if (last_ != nullptr) {
        glClientWaitSync(last_, GL_SYNC_FLUSH_COMMANDS_BIT, kMaxWaitNanoseconds);
        glDeleteSync(last_);
    }
    last_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace quorvik
