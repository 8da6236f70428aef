#pragma once

#include <cstddef>
#include <initializer_list>

#include "frontend/gl/GlApi.h"
#include "frontend/gl/GlStreamBuffer.h"

namespace quorvik {

// Vertices of interleaved float attributes that are made anew for every draw (particles, 2D
// quads), uploaded through a GlStreamBuffer with one vertex array over it.
class GlVertexStream {
  public:
    GlVertexStream() = default;
    GlVertexStream(const GlVertexStream&) = delete;
    GlVertexStream& operator=(const GlVertexStream&) = delete;
    ~GlVertexStream();

    // Attribute i holds `floats[i]` floats, packed in that order in each vertex.
    void create(std::initializer_list<int> floats);
    // Uploads the vertices and binds the vertex array over them, ready for glDrawArrays.
    void upload(const void* data, std::size_t bytes);

  private:
    GlStreamBuffer buffer_;
    GLuint vao_ = 0;
};

}  // namespace quorvik
