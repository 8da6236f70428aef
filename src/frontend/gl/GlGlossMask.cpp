/*
 * Limits effect passes to the pixels on and near glossy surfaces, using a stencil test inside a
 * scissor box. setPicture() starts a picture, cover() readies a target for one pass, and uncover()
 * must follow on the same framebuffer once that pass is drawn. Stencils are kept by size, so
 * targets of equal size share one, and its mask is drawn only for the first of them in a picture.
 * The stencil and scissor state set by cover() stays in force in the GL context between the two
 * calls.
 */
#include "frontend/gl/GlGlossMask.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/math/Vec2.h"

namespace quorvik {

GlGlossMask::GlGlossMask(MaskProgram maskProgram, DrawFullScreen drawFullScreen)
    : maskProgram_(std::move(maskProgram)), drawFullScreen_(std::move(drawFullScreen)) {}

GlGlossMask::~GlGlossMask() {
    for (Stencil& s : stencils_) {
        glDeleteRenderbuffers(1, &s.buffer);
    }
}

// The clean-up runs first, while the drawn flags still tell which sizes the last picture used.
void GlGlossMask::setPicture(GLuint colour, int width, int height, const ScreenBox& glossy) {
    deleteUndrawn();
    colour_ = colour;
    width_ = width;
    height_ = height;
    glossy_ = glossy;
}

GlArea GlGlossMask::glossyTexels(int width, int height) const {
    if (glossy_.empty()) {
        // A zero-sized scissor box lets no fragment through, so the target just keeps its cleared
        // colour.
        return {0, 0, 0, 0};
    }
    // Two texels of margin: the mask reaches half a texel past the glossy pixels, and bilinear
    // reads of the result one texel.
    constexpr int kMargin = 2;
    // Maps -1..1 to 0..size, then rounds outwards. With size 100, an edge from -0.5 to 0.5 lands
    // on 25 and 75, and the margin makes that 23 and 77.
    auto edge = [](float ndc, int size, bool up) {
        const float at = (ndc * 0.5f + 0.5f) * static_cast<float>(size);
        const int texel = static_cast<int>(up ? std::ceil(at) : std::floor(at));
        return std::clamp(up ? texel + kMargin : texel - kMargin, 0, size);
    };
    const int x0 = edge(glossy_.min.x, width, false);
    const int y0 = edge(glossy_.min.y, height, false);
    const int x1 = edge(glossy_.max.x, width, true);
    const int y1 = edge(glossy_.max.y, height, true);
    return {x0, y0, x1 - x0, y1 - y0};
}

void GlGlossMask::forgetPicture() {
    colour_ = 0;
    width_ = height_ = 0;
}

void GlGlossMask::deleteUndrawn() {
    // A size no pass asked for over a whole picture is a size gone (the window changed).
    std::erase_if(stencils_, [](const Stencil& s) {
        if (!s.drawn) {
            glDeleteRenderbuffers(1, &s.buffer);
        }
        return !s.drawn;
    });
    for (Stencil& s : stencils_) {
        s.drawn = false;
    }
}

// The reference points into stencils_, so it holds only until the vector next grows or shrinks.
GlGlossMask::Stencil& GlGlossMask::stencilFor(int width, int height) {
    for (Stencil& s : stencils_) {
        if (s.width == width && s.height == height) {
            return s;
        }
    }
    Stencil s;
    s.width = width;
    s.height = height;
    glGenRenderbuffers(1, &s.buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, s.buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    stencils_.push_back(s);
    return stencils_.back();
}

bool GlGlossMask::cover(GLuint framebuffer, int width, int height) {
    GlProgram* program = colour_ != 0 && framebuffer != 0 ? maskProgram_() : nullptr;
    if (program == nullptr) {
        return false;
    }
    Stencil& stencil = stencilFor(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              stencil.buffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        uncover(framebuffer);
        return false;
    }
    // The scissor box limits glClear too, so it stays off until the whole target is cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearStencil(0);
    // A stencil already drawn for this picture must survive the clear, or the mask would be lost
    // to this pass.
    glClear(GL_COLOR_BUFFER_BIT | (stencil.drawn ? 0 : GL_STENCIL_BUFFER_BIT));
    const GlArea area = glossyTexels(width, height);
    glScissor(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_STENCIL_TEST);
    if (!stencil.drawn) {
        drawMask(*program, stencil);
        stencil.drawn = true;
    }
    // From here on the stencil is only read, so the pass cannot alter the mask that later targets
    // reuse.
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    return true;
}

void GlGlossMask::drawMask(GlProgram& program, const Stencil& stencil) {
    // Each fragment that the program does not discard writes 1, and the rest of the stencil stays
    // at the cleared 0.
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    program.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    program.set("_MainTex", 0);
    // Half a target texel, measured in picture pixels: a picture 1920 wide and a target 960 wide
    // give 1.0.
    program.set("uReach",
                Vec2(0.5f * static_cast<float>(width_) / static_cast<float>(stencil.width),
                     0.5f * static_cast<float>(height_) / static_cast<float>(stencil.height)));
    drawFullScreen_(program);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlGlossMask::uncover(GLuint framebuffer) {
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
}

}  // namespace quorvik
