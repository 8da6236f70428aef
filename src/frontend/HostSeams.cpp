/*
 * Passes the window's input through unchanged and leaves the other hooks empty, so the front end
 * needs no host checks.
 */
#include "frontend/HostSeams.h"

#include "platform/input/InputSource.h"

namespace quorvik {

struct HostSeams::Impl {};

HostSeams::HostSeams() = default;

HostSeams::~HostSeams() = default;

std::unique_ptr<InputSource> HostSeams::input(std::unique_ptr<InputSource> window) {
    return window;
}

void HostSeams::plugInto(Runtime& /*runtime*/) {}

void HostSeams::afterFrame(Runtime& /*runtime*/) {}

}  // namespace quorvik
