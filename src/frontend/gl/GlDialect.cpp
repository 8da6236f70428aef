/*
 * Asks the current GL context which dialect it speaks and whether it can draw into float colour,
 * and picks the matching shader prelude. The answers are taken once, into a value the caller
 * keeps, so a context must be current at that moment and a later change of context is not noticed.
 */
#include "frontend/gl/GlDialect.h"

#include <cstring>

#include "frontend/gl/GlApi.h"

namespace quorvik {

namespace {

// Read only when a GlDialect is made: values made before a change keep their old answer.
bool floatColourRefused = false;

#if !defined(__EMSCRIPTEN__)
bool startsWith(const char* text, const char* prefix) {
    return text != nullptr && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}
#endif

bool hasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* each = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
        if (each != nullptr && std::strcmp(each, name) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

GlDialect GlDialect::ofCurrentContext() {
    GlDialect d;
#if defined(__EMSCRIPTEN__)
    d.es_ = true;
#else
    d.es_ = startsWith(reinterpret_cast<const char*>(glGetString(GL_VERSION)), "OpenGL ES");
#endif
    // On desktop GL the extension list is never walked: either half-float or float support is
    // asked for on ES only.
    d.floatColourTargets_ =
        !floatColourRefused && (!d.es_ || hasExtension("GL_EXT_color_buffer_float") ||
                                hasExtension("GL_EXT_color_buffer_half_float"));
    return d;
}

void GlDialect::setFloatColourTargetsRefused(bool refused) {
    floatColourRefused = refused;
}

const char* GlDialect::shaderPrelude() const {
    // Phones may read lowp or mediump by default: depths and texture coordinates need highp,
    // which every ES 3.0 fragment shader has.
    return es_ ? "#version 300 es\n"
                 "precision highp float;\n"
                 "precision highp int;\n"
                 "precision highp sampler2D;\n"
               : "#version 330 core\n";
}

}  // namespace quorvik
