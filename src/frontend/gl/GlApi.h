#pragma once

// The GL functions and names of the front end. The desktop's come through epoxy (a core 3.3
// context, or ES 3.0 when asked for); the web's WebGL2 is ES 3.0, from its toolchain's header.
// Only calls and names that both have belong in the front end; GlDialect tells them apart at
// run time where they must differ.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
