#include "frontend/gl/GlVertexStream.h"

namespace quorvik {

GlVertexStream::~GlVertexStream() {
    for (GLuint& vao : vaos_) {
        if (vao != 0) {
            glDeleteVertexArrays(1, &vao);
        }
    }
}

void GlVertexStream::create(std::initializer_list<int> floats) {
    buffers_.create();
    int stride = 0;
    for (int n : floats) {
        stride += n;
    }
    for (std::size_t i = 0; i < vaos_.size(); ++i) {
        glGenVertexArrays(1, &vaos_[i]);
        glBindVertexArray(vaos_[i]);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_.buffer(i));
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
    }
    glBindVertexArray(0);
}

void GlVertexStream::upload(const void* data, std::size_t bytes) {
    const std::size_t index = buffers_.upload(data, bytes);
    glBindVertexArray(vaos_[index]);
}

}  // namespace quorvik
