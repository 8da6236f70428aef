#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/math/Mat4.h"
#include "platform/math/Vec4.h"
#include "platform/render/Shader.h"

namespace quorvik {

class RenderTexture;

// The inputs of an effect's shader passes, by the names the shader uses: vectors, matrices,
// render textures and keywords (switches that pick a variant of the shader). Data only; a
// graphics device reads it when it draws a pass. Textures are held shared, so a temporary
// given back to its pool never leaves a dangling input behind.
class EffectMaterial {
  public:
    explicit EffectMaterial(Shader shader) : shader_(std::move(shader)) {}

    const Shader& shader() const { return shader_; }

    void setVector(std::string_view name, const Vec4& value);
    // A vector that was never set reads as zero.
    Vec4 vector(std::string_view name) const;
    bool hasVector(std::string_view name) const;

    void setMatrix(std::string_view name, const Mat4& value);
    // A matrix that was never set reads as the identity.
    Mat4 matrix(std::string_view name) const;
    bool hasMatrix(std::string_view name) const;

    void setTexture(std::string_view name, std::shared_ptr<RenderTexture> texture);
    // The texture set under `name`, or nullptr.
    std::shared_ptr<RenderTexture> texture(std::string_view name) const;
    bool hasTexture(std::string_view name) const;

    void enableKeyword(std::string_view keyword);
    void disableKeyword(std::string_view keyword);
    bool isKeywordEnabled(std::string_view keyword) const;

    const std::map<std::string, Vec4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, Mat4, std::less<>>& matrices() const { return matrices_; }
    const std::map<std::string, std::shared_ptr<RenderTexture>, std::less<>>& textures() const {
        return textures_;
    }
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

  private:
    Shader shader_;
    std::map<std::string, Vec4, std::less<>> vectors_;
    std::map<std::string, Mat4, std::less<>> matrices_;
    std::map<std::string, std::shared_ptr<RenderTexture>, std::less<>> textures_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace quorvik
