/*
 * Turns a vertex and a fragment source into a linked GL program and writes its uniforms by name.
 * build() puts the context's prelude in front of both sources, compiles and links them, and hands
 * back the driver's log on failure. The set() overloads share location(), which keeps each
 * location once looked up. They write to the program in use, so use() has to come before them.
 */
#include "frontend/gl/GlProgram.h"

#include <vector>

#include "frontend/gl/GlDialect.h"

namespace quorvik {

namespace {

// The reported length counts the closing zero and is 0 when there is no log; the buffer holds at
// least one zero, so the result is then an empty string.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

GLuint compile(GLenum kind, const char* prelude, const char* source, std::string* error) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {prelude, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        *error = infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

bool GlProgram::build(std::string_view name, const char* vertexSource, const char* fragmentSource,
                      std::string* error) {
    std::string log;
    const char* prelude = GlDialect::ofCurrentContext().shaderPrelude();
    const GLuint vs = compile(GL_VERTEX_SHADER, prelude, vertexSource, &log);
    // Skipped once the vertex shader has failed, so `log` keeps the first failure.
    const GLuint fs = vs != 0 ? compile(GL_FRAGMENT_SHADER, prelude, fragmentSource, &log) : 0;
    if (vs == 0 || fs == 0) {
        // GL ignores a zero name here, so this fits whichever of the two failed.
        glDeleteShader(vs);
        *error = std::string(name) + " shader: " + log;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    // program_ stays set after a failed link, and the destructor deletes it.
    if (ok != GL_TRUE) {
        *error = std::string(name) + " program: " + infoLog(program_, true);
        return false;
    }
    return true;
}

GLint GlProgram::location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it == locations_.end()) {
        // A name the program lacks is kept as -1, which the glUniform calls ignore, so a caller
        // may set uniforms that a variant does not use.
        it = locations_.emplace(uniform, glGetUniformLocation(program_, uniform)).first;
    }
    return it->second;
}

void GlProgram::set(const char* uniform, const Mat4& m) {
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, m.data());
}

void GlProgram::set(const char* uniform, const Vec3& v) {
    glUniform3f(location(uniform), v.x, v.y, v.z);
}

void GlProgram::set(const char* uniform, const Vec2& v) {
    glUniform2f(location(uniform), v.x, v.y);
}

void GlProgram::set(const char* uniform, const Color& c) {
    glUniform4f(location(uniform), c.r, c.g, c.b, c.a);
}

void GlProgram::set(const char* uniform, const Vec4& v) {
    glUniform4f(location(uniform), v.x, v.y, v.z, v.w);
}

void GlProgram::set(const char* uniform, float f) {
    glUniform1f(location(uniform), f);
}

void GlProgram::set(const char* uniform, int i) {
    glUniform1i(location(uniform), i);
}

}  // namespace quorvik
