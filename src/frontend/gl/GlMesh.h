#pragma once

#include <cstddef>

#include "frontend/gl/GlApi.h"
#include "platform/content/MeshData.h"
#include "platform/math/Bounds.h"
#include "platform/math/Mat4.h"

namespace quorvik {

// A mesh in GPU buffers, drawn once per model matrix in one instanced call. Corners that the
// triangles share are stored once and indexed, so a software renderer shades each only once.
// The model matrices come from a buffer the caller fills for the whole frame.
class GlMesh {
  public:
    // Attribute locations the mesh shader declares.
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kNormal = 1;
    static constexpr GLuint kUv = 2;
    static constexpr GLuint kShade = 3;
    static constexpr GLuint kModel = 4;  // four columns: 4 to 7

    explicit GlMesh(const MeshData& data);
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;
    ~GlMesh();

    // Draws `count` instances whose matrices lie in `instances` from matrix `first` on.
    void draw(GLuint instances, std::size_t first, std::size_t count);
    bool twoSided() const { return twoSided_; }
    // The box round its corners, in its own space.
    const Bounds& bounds() const { return bounds_; }

  private:
    GLuint vao_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLsizei count_ = 0;
    bool twoSided_ = false;
    Bounds bounds_;
};

}  // namespace quorvik
