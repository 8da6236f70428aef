/*
 * Collects 2D triangles on the CPU and draws them in one flush. Call init() once with a GL
 * context, then begin() with the target's size, add shapes, and flush(). Shapes keep the order
 * they were added in, so later ones cover earlier ones, and grouping shapes by texture saves draw
 * calls.
 */
#include "frontend/gl/QuadBatch.h"

#include <cstddef>

namespace quorvik {

namespace {

// Maps pixels to clip space: on an 800 by 600 area, (400, 300) becomes (0, 0) and (800, 600)
// becomes (1, 1).
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uSize;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = vec4(aPosition / uSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 outColour;
void main() {
    outColour = texture(uTexture, vUv) * vColour;
}
)";

}  // namespace

bool QuadBatch::init(std::string* error) {
    if (!program_.build("2D", kVertex, kFragment, error)) {
        return false;
    }
    stream_.create({2, 2, 4});
    return true;
}

void QuadBatch::begin(const Vec2& size) {
    size_ = size;
    vertices_.clear();
    runs_.clear();
}

// Must run before a shape's corners are pushed, because a new run starts at the current vertex
// count.
void QuadBatch::use(GLuint texture) {
    if (runs_.empty() || runs_.back().texture != texture) {
        runs_.push_back({texture, static_cast<GLsizei>(vertices_.size())});
    }
}

void QuadBatch::push(const Corner& c, const Color& colour) {
    vertices_.push_back(
        {c.position.x, c.position.y, c.uv.x, c.uv.y, colour.r, colour.g, colour.b, colour.a});
}

// Splits the quad along the diagonal from corner 0 to corner 2, so the corners must go round the
// edge.
void QuadBatch::quad(GLuint texture, const std::array<Corner, 4>& corners, const Color& colour) {
    use(texture);
    push(corners[0], colour);
    push(corners[1], colour);
    push(corners[2], colour);
    push(corners[0], colour);
    push(corners[2], colour);
    push(corners[3], colour);
}

void QuadBatch::rect(GLuint texture, const Vec2& min, const Vec2& max, const Color& colour) {
    // Pictures have their first row at the top.
    quad(texture,
         {Corner{{min.x, min.y}, {0, 1}}, Corner{{max.x, min.y}, {1, 1}},
          Corner{{max.x, max.y}, {1, 0}}, Corner{{min.x, max.y}, {0, 0}}},
         colour);
}

void QuadBatch::triangle(GLuint texture, const Corner& a, const Corner& b, const Corner& c,
                         const Color& colour) {
    use(texture);
    push(a, colour);
    push(b, colour);
    push(c, colour);
}

void QuadBatch::flush() {
    if (vertices_.empty()) {
        return;
    }
    program_.use();
    program_.set("uSize", size_);
    program_.set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    stream_.upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
    const auto total = static_cast<GLsizei>(vertices_.size());
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        // A run ends where the next begins: starts of 0 and 6 with 9 vertices in all give draws of
        // 6 and 3.
        const GLsizei end = i + 1 < runs_.size() ? runs_[i + 1].first : total;
        glBindTexture(GL_TEXTURE_2D, runs_[i].texture);
        glDrawArrays(GL_TRIANGLES, runs_[i].first, end - runs_[i].first);
    }
    glBindVertexArray(0);
    // Emptying both lists makes a second flush draw nothing, while the size stays for more shapes.
    vertices_.clear();
    runs_.clear();
}

}  // namespace quorvik
