#pragma once

#include <epoxy/gl.h>

#include <initializer_list>

namespace quorvik {

// A vertex array over one buffer of interleaved float attributes that is filled anew each time
// it is drawn (particles, 2D quads).
class GlVertexStream {
  public:
    GlVertexStream() = default;
    GlVertexStream(const GlVertexStream&) = delete;
    GlVertexStream& operator=(const GlVertexStream&) = delete;
    ~GlVertexStream();

    // Attribute i holds `floats[i]` floats, packed in that order in each vertex.
    void create(std::initializer_list<int> floats);
    // Binds the array and its buffer, ready for glBufferData and a draw.
    void bind() const;

  private:
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
};

}  // namespace quorvik
