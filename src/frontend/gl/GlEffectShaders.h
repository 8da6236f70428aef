#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvik {

// The GLSL of the effect shaders the front end's graphics device provides, by shader name:
// each pass's fragment source, and the keywords its variants are built for (each enabled one
// becomes a #define). Every pass reads "vUv" (0 to 1 over its target) and writes "outColour";
// the device also binds the camera's "_CameraDepthTexture" and the blit source as "_MainTex"
// (the camera's picture has its opaque surfaces' smoothness in alpha).
//
// A pass whose result is wanted only on glossy surfaces (alpha above 0 in the camera's
// picture) says so, and the device then shades only there and a texel around them (for
// bilinear reads of the result), which a software renderer pays for by the pixel: elsewhere
// its target holds (0, 0, 0, 0), which is what the pass gives there itself, or, for the
// history of reflections, what it decays to.
class GlEffectShaders {
  public:
    // Defined for a blit onto the screen from a smaller "_MainTex" (the world drawn at a
    // share of the screen's size): a pass that reads its source texel for texel reads it
    // filtered instead, so that the pass also enlarges the picture.
    static constexpr const char* kSmallerSource = "SMALLER_SOURCE";

    enum class Reach { Everywhere, Glossy };
    struct Pass {
        const char* source;
        Reach reach = Reach::Everywhere;
    };
    struct Shader {
        std::string_view name;
        std::vector<std::string_view> keywords;
        std::vector<Pass> passes;
    };

    // The shader of that name, or nullptr.
    static const Shader* find(std::string_view name);
    // The vertex stage of every pass: a mesh in clip space through "uTransform".
    static const char* vertexSource();
    // A pass that copies "_MainTex" as it is.
    static const char* copySource();
    // A pass that keeps (does not discard) the texels of its target on and near glossy
    // surfaces of "_MainTex": "uReach" is half a target texel's span on it, in its texels.
    static const char* glossMaskSource();
};

}  // namespace quorvik
