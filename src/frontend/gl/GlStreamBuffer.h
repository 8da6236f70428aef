#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstddef>

namespace quorvik {

// Data that changes every frame (instance matrices, particle and 2D vertices), written into
// storage that is kept and reused: two buffers take the uploads in turn, so that the one
// written now is not the one the previous, possibly unfinished frame reads (the front end
// keeps at most one frame in flight). A buffer grows when an upload does not fit and never
// shrinks, so a steady scene allocates nothing.
class GlStreamBuffer {
  public:
    static constexpr std::size_t kBuffers = 2;

    GlStreamBuffer() = default;
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;
    ~GlStreamBuffer();

    // Makes the buffers (with a current GL context).
    void create();
    // Buffer `index` (0 to kBuffers - 1), for vertex arrays made over each.
    GLuint buffer(std::size_t index) const { return buffers_[index].id; }
    // Copies `bytes` into the next buffer and leaves it bound to GL_ARRAY_BUFFER; returns its
    // index.
    std::size_t upload(const void* data, std::size_t bytes);

  private:
    struct Storage {
        GLuint id = 0;
        std::size_t capacity = 0;
    };
    std::array<Storage, kBuffers> buffers_{};
    std::size_t next_ = 0;
};

}  // namespace quorvik
