#pragma once

#include <string>
#include <vector>

#include "platform/math/Vec3.h"

namespace quorvik {

// A mesh made in code: named corners and the triangles between them (three corner indices
// each). Effects draw their full-screen quad with one.
class Mesh {
  public:
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    void setVertices(std::vector<Vec3> vertices) { vertices_ = std::move(vertices); }
    void setTriangles(std::vector<int> triangles) { triangles_ = std::move(triangles); }

  private:
    std::string name_;
    std::vector<Vec3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace quorvik
