/*
 * Runs the frames back to back, so run returns only after finish.
 */
#include "app/FrameLoop.h"

namespace quorvik {

int FrameLoop::run(Frame frame, Finish finish, bool /*windowed*/) {
    while (frame()) {
    }
    return finish();
}

}  // namespace quorvik
