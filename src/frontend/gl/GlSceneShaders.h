#pragma once

namespace quorvik {

// The GLSL of the main pass's programs. The mesh program has one variant per mix of the
// features a material uses (each a #define: "GLOW", "MAIN_TEX", "GLOW_TEX", "FOG",
// "NEAR_FADE", "STRIPES", "GLOW_BAND", "SLICED"), so that a software renderer shades no branch
// a material does not use.
class GlSceneShaders {
  public:
    enum class Program { Mesh, Sky, Particles };

    static const char* vertex(Program program);
    static const char* fragment(Program program);
};

}  // namespace quorvik
