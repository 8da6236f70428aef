#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "frontend/gl/GlApi.h"
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/math/Vec4.h"

namespace quorvik {

// A linked vertex + fragment shader pair with its uniforms looked up by name once.
class GlProgram {
  public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // False, with the compiler's or linker's log in `error`, when the sources do not build.
    // The sources have no #version line: the context's dialect puts its own in front.
    bool build(std::string_view name, const char* vertexSource, const char* fragmentSource,
               std::string* error);
    void use() const { glUseProgram(program_); }
    GLuint id() const { return program_; }

    void set(const char* uniform, const Mat4& m);
    void set(const char* uniform, const Vec3& v);
    void set(const char* uniform, const Vec2& v);
    void set(const char* uniform, const Color& c);
    void set(const char* uniform, const Vec4& v);
    void set(const char* uniform, float f);
    void set(const char* uniform, int i);

  private:
    GLint location(const char* uniform);

    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace quorvik
