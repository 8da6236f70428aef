#include "frontend/gl/GlStreamBuffer.h"

#include <algorithm>

namespace quorvik {

GlStreamBuffer::~GlStreamBuffer() {
    for (Storage& s : buffers_) {
        if (s.id != 0) {
            glDeleteBuffers(1, &s.id);
        }
    }
}

void GlStreamBuffer::create() {
    for (Storage& s : buffers_) {
        if (s.id == 0) {
            glGenBuffers(1, &s.id);
        }
    }
}

std::size_t GlStreamBuffer::upload(const void* data, std::size_t bytes) {
    const std::size_t index = next_;
    next_ = (next_ + 1) % kBuffers;
    Storage& s = buffers_[index];
    glBindBuffer(GL_ARRAY_BUFFER, s.id);
    if (bytes > s.capacity) {
        // Room to grow, so that a scene that gains a few objects does not reallocate again.
        s.capacity = std::max(bytes, s.capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.capacity), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    }
    return index;
}

}  // namespace quorvik
