#include "frontend/gl/GlVertexStream.h"

namespace quorvik {

GlVertexStream::~GlVertexStream() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void GlVertexStream::create(std::initializer_list<int> floats) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    bind();
    int stride = 0;
    for (int n : floats) {
        stride += n;
    }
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

void GlVertexStream::bind() const {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
}

}  // namespace quorvik
