/*
 * Describes a vertex layout once in `create`, then refills the buffer behind it for each draw.
 */
#include "frontend/gl/GlVertexStream.h"

namespace quorvik {

GlVertexStream::~GlVertexStream() {
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
    }
}

void GlVertexStream::create(std::initializer_list<int> floats) {
    buffer_.create();
    int stride = 0;
    for (int n : floats) {
        stride += n;
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    // The attribute pointers below record the buffer bound at that moment, so this must come
    // first. Sizes {3, 2} give a stride of 20 bytes and offsets 0 and 12.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    GLuint index = 0;
    int offset = 0;
    for (int n : floats) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, n, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride * sizeof(float)),
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        ++index;
        offset += n;
    }
    glBindVertexArray(0);
}

void GlVertexStream::upload(const void* data, std::size_t bytes) {
    buffer_.upload(data, bytes);
    glBindVertexArray(vao_);
}

}  // namespace quorvik
