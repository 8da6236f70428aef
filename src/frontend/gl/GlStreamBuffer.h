#pragma once

#include "frontend/gl/GlApi.h"

#include <cstddef>

namespace quorvik {

// Data that changes every frame (instance matrices, particle and 2D vertices), uploaded once per
// draw list into one buffer object that is kept. Each upload gives the buffer new storage of its
// kept capacity before writing ("orphaning"): a frame still being drawn keeps reading the old
// storage, so the upload never waits for it, and the driver frees the old storage once that
// frame is done. The front end keeps at most one frame in flight, so the storage in use stays a
// few buffers' worth. The capacity grows when an upload does not fit and never shrinks, so a
// steady scene asks for storage of one size each frame.
class GlStreamBuffer {
  public:
    GlStreamBuffer() = default;
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;
    ~GlStreamBuffer();

    // Makes the buffer (with a current GL context).
    void create();
    GLuint id() const { return id_; }
    // Copies `bytes` into the buffer and leaves it bound to GL_ARRAY_BUFFER.
    void upload(const void* data, std::size_t bytes);

  private:
    GLuint id_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace quorvik
