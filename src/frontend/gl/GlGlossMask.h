#pragma once

#include <functional>
#include <vector>

#include "frontend/gl/GlApi.h"
#include "frontend/gl/GlArea.h"
#include "frontend/gl/GlProgram.h"
#include "frontend/gl/ScreenBox.h"

namespace quorvik {

// Where the camera's surfaces are glossy, for effect passes whose result is wanted only there:
// a software renderer pays for a pass by the pixel it shades, and glossy surfaces are a small
// part of most frames, while fragments that fail the stencil test are never shaded. A target
// gets a stencil of its size, drawn once per picture from the picture's smoothness (its alpha)
// and a texel wider than the glossy surfaces, so that bilinear reads of the target near them
// take in only texels that were shaded.
class GlGlossMask {
  public:
    // The mask's pass (GlEffectShaders::glossMaskSource), or nullptr when it does not build.
    using MaskProgram = std::function<GlProgram*()>;
    // Draws a program over the whole bound target.
    using DrawFullScreen = std::function<void(GlProgram&)>;

    GlGlossMask(MaskProgram maskProgram, DrawFullScreen drawFullScreen);
    GlGlossMask(const GlGlossMask&) = delete;
    GlGlossMask& operator=(const GlGlossMask&) = delete;
    ~GlGlossMask();

    // This camera's picture (`colour`, smoothness in alpha, `width` x `height`), whose glossy
    // surfaces all lie in `glossy`: stencils drawn for the last picture are stale from here on.
    void setPicture(GLuint colour, int width, int height, const ScreenBox& glossy);
    // No picture: cover() declines, and passes run everywhere.
    void forgetPicture();

    // Binds `framebuffer` (a target `width` x `height` with no depth buffer of its own),
    // clears its colour to (0, 0, 0, 0) and lets only fragments on and near glossy surfaces
    // be drawn until uncover(): within the glossy area (scissored, so that the rest of the
    // target costs nothing), where the stencil says. False, with nothing changed, without a
    // picture or a stencil.
    bool cover(GLuint framebuffer, int width, int height);
    // The stencil and scissor tests off and the target's stencil taken off it again.
    void uncover(GLuint framebuffer);

  private:
    struct Stencil {
        GLuint buffer = 0;
        int width = 0;
        int height = 0;
        bool drawn = false;  // for this picture
    };

    Stencil& stencilFor(int width, int height);
    void drawMask(GlProgram& program, const Stencil& stencil);
    void deleteUndrawn();
    // The glossy area in a target's texels, rounded outwards with a margin for the mask's and
    // bilinear reads.
    GlArea glossyTexels(int width, int height) const;

    MaskProgram maskProgram_;
    DrawFullScreen drawFullScreen_;
    std::vector<Stencil> stencils_;
    GLuint colour_ = 0;
    int width_ = 0;
    int height_ = 0;
    ScreenBox glossy_;
};

}  // namespace quorvik
