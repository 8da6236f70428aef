#pragma once

#include "frontend/gl/GlApi.h"

namespace quorvik {

// A rectangle of a GL target in its pixels, from its lower left corner (as the viewport and
// the scissor take it).
struct GlArea {
    GLint x = 0;
    GLint y = 0;
    GLsizei width = 1;
    GLsizei height = 1;
};

}  // namespace quorvik
