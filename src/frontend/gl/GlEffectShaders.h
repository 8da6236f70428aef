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
class GlEffectShaders {
  public:
    struct Shader {
        std::string_view name;
        std::vector<std::string_view> keywords;
        std::vector<const char*> passes;
    };

    // The shader of that name, or nullptr.
    static const Shader* find(std::string_view name);
    // The vertex stage of every pass: a mesh in clip space through "uTransform".
    static const char* vertexSource();
    // A pass that copies "_MainTex" as it is.
    static const char* copySource();
};

}  // namespace quorvik
