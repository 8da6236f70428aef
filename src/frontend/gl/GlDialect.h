#pragma once

#include <string>

namespace quorvik {

// What the current GL context speaks: desktop GL 3.3 core, or GL ES 3.0 (the web's WebGL2, or
// an ES context asked for on the desktop). The shaders are written once, in the subset of
// GLSL both read; each starts with its dialect's prelude.
class GlDialect {
  public:
    // Reads the context that is current now.
    static GlDialect ofCurrentContext();
    // Tests: act as if no context could render into float colour targets.
    static void setFloatColourTargetsRefused(bool refused);

    bool es() const { return es_; }
    // Whether half-float colour textures can be drawn into: always on the desktop, on ES only
    // with EXT_color_buffer_float (or its half-float sibling); many phones have neither.
    bool floatColourTargets() const { return floatColourTargets_; }
    // The lines in front of every shader source: its version and, on ES, default precisions.
    const char* shaderPrelude() const;

  private:
    bool es_ = false;
    bool floatColourTargets_ = true;
};

}  // namespace quorvik
