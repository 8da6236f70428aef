/*
 * Turns a list of triangle corners into indexed GPU buffers and draws them instanced. The
 * constructor merges equal corners, measures the bounds and records the vertex layout in a vertex
 * array. The model matrix columns are only enabled there; draw() points them at the caller's
 * buffer each time, since buffer and starting matrix can change with every call.
 */
#include "frontend/gl/GlMesh.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <unordered_map>

namespace quorvik {

namespace {

// With a buffer bound, glVertexAttribPointer reads its pointer argument as a byte offset.
const void* offsetOf(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

struct Indexed {
    std::vector<MeshVertex> vertices;
    std::vector<GLuint> indices;
};

// Corners merge only when all their bytes match, so 0.0 and -0.0 count as different. Two triangles
// a b c and a c d come in as 6 corners and leave as 4 vertices with indices 0 1 2 0 2 3.
Indexed shareCorners(const std::vector<MeshVertex>& corners) {
    Indexed out;
    std::unordered_map<std::string, GLuint> seen;
    out.indices.reserve(corners.size());
    for (const MeshVertex& v : corners) {
        std::string key(sizeof(MeshVertex), '\0');
        std::memcpy(key.data(), &v, sizeof(MeshVertex));
        const auto [it, added] =
            seen.emplace(std::move(key), static_cast<GLuint>(out.vertices.size()));
        if (added) {
            out.vertices.push_back(v);
        }
        out.indices.push_back(it->second);
    }
    return out;
}

}  // namespace

GlMesh::GlMesh(const MeshData& data)
    : count_(static_cast<GLsizei>(data.vertices.size())), twoSided_(data.twoSided) {
    const Indexed shared = shareCorners(data.vertices);
    // Starting from a real corner keeps the origin out of the box when the mesh does not reach it.
    if (!shared.vertices.empty()) {
        bounds_ = {shared.vertices.front().position, shared.vertices.front().position};
    }
    for (const MeshVertex& v : shared.vertices) {
        bounds_.encapsulate(v.position);
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    // The vertex array remembers this binding, so it must be bound first, and draw() needs no
    // index buffer of its own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shared.indices.size() * sizeof(GLuint)),
                 shared.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shared.vertices.size() * sizeof(MeshVertex)),
                 shared.vertices.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          offsetOf(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          offsetOf(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, offsetOf(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(kShade);
    glVertexAttribPointer(kShade, 1, GL_FLOAT, GL_FALSE, stride,
                          offsetOf(offsetof(MeshVertex, shade)));
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModel + column);
        // Moves on one matrix per instance rather than per vertex.
        glVertexAttribDivisor(kModel + column, 1);
    }
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
    glDeleteVertexArrays(1, &vao_);
}

void GlMesh::draw(GLuint instances, std::size_t first, std::size_t count) {
    if (count == 0 || count_ == 0) {
        return;
    }
    // Set on every draw, so the result does not depend on the mesh drawn before.
    if (twoSided_) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // With 64-byte matrices and first = 3, the base is 192 and column 2 starts at byte 224.
    const std::size_t base = first * sizeof(Mat4);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              offsetOf(base + column * 4 * sizeof(float)));
    }
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

}  // namespace quorvik
