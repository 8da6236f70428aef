#include "frontend/gl/GlStreamBuffer.h"

#include <algorithm>

namespace quorvik {

GlStreamBuffer::~GlStreamBuffer() {
    if (id_ != 0) {
        glDeleteBuffers(1, &id_);
    }
}

void GlStreamBuffer::create() {
    if (id_ == 0) {
        glGenBuffers(1, &id_);
    }
}

void GlStreamBuffer::upload(const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    // Room to grow, so that a scene that gains a few objects keeps asking for one size.
    capacity_ = std::max(bytes, bytes > capacity_ ? capacity_ * 2 : capacity_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    }
}

}  // namespace quorvik
