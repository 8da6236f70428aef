#pragma once

#include <array>
#include <string>
#include <vector>

#include "frontend/gl/GlApi.h"
#include "frontend/gl/GlProgram.h"
#include "frontend/gl/GlVertexStream.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace quorvik {

// Draws tinted, textured 2D triangles in screen pixels (origin bottom-left, y up). Triangles
// are kept until flush(), which uploads them all at once and draws them in order, one call per
// run of the same texture.
class QuadBatch {
  public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    QuadBatch() = default;
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool init(std::string* error);
    // Starts drawing onto an area of `size` pixels.
    void begin(const Vec2& size);
    // A quad given by its corners in order round its edge.
    void quad(GLuint texture, const std::array<Corner, 4>& corners, const Color& colour);
    // An upright rectangle from `min` to `max` with the whole texture.
    void rect(GLuint texture, const Vec2& min, const Vec2& max, const Color& colour);
    void triangle(GLuint texture, const Corner& a, const Corner& b, const Corner& c,
                  const Color& colour);
    void flush();

  private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };

    struct Run {
        GLuint texture = 0;
        GLsizei first = 0;
    };

    void use(GLuint texture);
    void push(const Corner& c, const Color& colour);

    GlProgram program_;
    GlVertexStream stream_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    Vec2 size_;
};

}  // namespace quorvik
