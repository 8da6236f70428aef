#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/render/GraphicsDevice.h"

namespace quorvik {

// A graphics device that draws nothing and records every call, for headless runs and tests.
// Textures are named by their handles, which are never used twice; the screen is 0.
class RecordingGraphicsDevice : public GraphicsDevice {
  public:
    enum class Kind {
        Create,
        Release,
        MakeMaterial,
        SetTarget,
        Clear,
        Blit,
        DrawMesh,
        BeginScene,
        DrawScene,
        EndScene
    };

    struct Call {
        Kind kind = Kind::Create;
        std::uint32_t target = 0;  // the texture made or released, or drawn or cleared into
        std::uint32_t source = 0;  // a blit's source
        RenderTexture::Description description;  // of the texture made
        int pass = -1;
        bool clearDepth = false;
        bool clearColour = false;
        Color clearValue;
        std::string name;  // the mesh drawn, or the shader of the material made
        Mat4 transform;
        std::optional<EffectMaterial> material;  // as it stood when the pass was drawn
        std::optional<SceneDraw> scene;          // a scene draw

        // One line for test failures.
        std::string text() const;
    };

    // Without a list, any named shader is known.
    RecordingGraphicsDevice() = default;
    explicit RecordingGraphicsDevice(std::set<std::string> knownShaders);
    ~RecordingGraphicsDevice() override;

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // The recorded blits and mesh draws only.
    std::vector<const Call*> draws() const;
    // The main passes' scene draws only, in order.
    std::vector<const SceneDraw*> sceneDraws() const;
    // The matrices of the last main pass begun.
    const std::vector<Mat4>& sceneInstances() const { return instances_; }
    // Pictures are 1 x 1 without a border, and meshes have no coarse version, unless told.
    void setPictureShape(const std::string& name, const PictureShape& shape) {
        pictures_[name] = shape;
    }
    void setCoarse(const std::string& mesh) { coarse_.insert(mesh); }
    // Every texture's pixels are gone, as with a lost context.
    void loseEverything() { pixels_.clear(); }
    std::size_t texturesHeld() const { return pixels_.size(); }
    std::uint32_t renderTarget() const { return target_; }

    std::unique_ptr<EffectMaterial> makeMaterial(const Shader& shader) override;
    void setRenderTarget(RenderTexture* target) override;
    void clear(bool depth, bool colour, const Color& value) override;
    void blit(RenderTexture& source, RenderTexture* destination, EffectMaterial& material,
              int pass) override;
    void drawMesh(const Mesh& mesh, const Mat4& transform, EffectMaterial& material,
                  int pass) override;

    PictureShape pictureShape(std::string_view name) override;
    // The catalogue's meshes at the catalogue's bounds.
    std::optional<Bounds> meshBounds(const std::string& name, bool coarse) override;
    bool hasCoarse(const std::string& name) override { return coarse_.contains(name); }
    void beginScene(const std::vector<Mat4>& instances) override;
    void drawScene(const SceneDraw& draw) override;
    void endScene() override;

  protected:
    std::uint32_t makePixels(const RenderTexture::Description& description) override;
    bool hasPixels(std::uint32_t handle) const override;
    void dropPixels(std::uint32_t handle) override;

  private:
    std::optional<std::set<std::string>> knownShaders_;
    std::set<std::uint32_t> pixels_;
    std::uint32_t nextHandle_ = 1;
    std::uint32_t target_ = 0;
    std::vector<Call> calls_;
    std::vector<Mat4> instances_;
    std::map<std::string, PictureShape, std::less<>> pictures_;
    std::set<std::string> coarse_;
};

}  // namespace quorvik
