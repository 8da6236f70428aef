#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/render/EffectMaterial.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneDraw.h"
#include "platform/render/Shader.h"
#include "platform/render/TemporaryTexturePool.h"

namespace quorvik {

class Mesh;

// What the cameras draw with: the main pass's scene draws (the catalogue's meshes instanced,
// the sky, by named programs, values and pictures), and for post effects render textures and a
// pool of temporary ones, materials made from the device's shaders, full-screen passes and
// mesh draws into a render target. The front end runs it on the GPU; RecordingGraphicsDevice
// keeps a record of every call for tests. Make devices with std::make_shared, so that a texture
// outliving its owner's interest can still give its pixels back.
class GraphicsDevice : public std::enable_shared_from_this<GraphicsDevice> {
  public:
    GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    virtual ~GraphicsDevice();

    // Makes the texture's pixels on this device (dropping any it had); false, with an error
    // line, when the device cannot.
    bool create(RenderTexture& texture);
    // Whether this device holds the texture's pixels now (a device may lose them).
    bool isCreated(const RenderTexture& texture) const;
    // Gives the pixels back; nothing happens for a texture this device does not hold.
    void release(RenderTexture& texture);

    // A created texture for use until releaseTemporary(), within the frame; nullptr when the
    // device cannot make one.
    std::shared_ptr<RenderTexture> getTemporary(const RenderTexture::Description& description);
    void releaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    std::size_t temporariesInUse() const { return pool_.lentCount(); }
    std::size_t temporariesPooled() const { return pool_.size(); }

    // A material for `shader`'s passes, or nullptr when this device has no shader of that name.
    virtual std::unique_ptr<EffectMaterial> makeMaterial(const Shader& shader) = 0;
    // Where the next draws go: a created render texture, or nullptr for the screen.
    virtual void setRenderTarget(RenderTexture* target) = 0;
    virtual void clear(bool depth, bool colour, const Color& value) = 0;
    // Draws `pass` over the whole of `destination` (nullptr: the screen) with `source` as the
    // pass's "_MainTex"; the destination becomes the render target.
    virtual void blit(RenderTexture& source, RenderTexture* destination, EffectMaterial& material,
                      int pass) = 0;
    // Draws `mesh` with `pass` into the render target, its corners moved by `transform`.
    virtual void drawMesh(const Mesh& mesh, const Mat4& transform, EffectMaterial& material,
                          int pass) = 0;
    // The size and kept border (0: none; a UI face's, which is sliced) of a named picture.
    struct PictureShape {
        int width = 1;
        int height = 1;
        int border = 0;
    };
    virtual PictureShape pictureShape(std::string_view name) = 0;
    // The box round the catalogue's mesh `name` as this device draws it (`coarse`: its lighter
    // version for far away), in its own space; nothing when the device cannot draw it.
    virtual std::optional<Bounds> meshBounds(const std::string& name, bool coarse) = 0;
    // Whether the device has a lighter version of the mesh for far away.
    virtual bool hasCoarse(const std::string& name) = 0;
    // A camera's main pass: its mesh matrices for the whole pass (uploaded once), then its
    // draws in order, then the end of the pass, which leaves depth testing off.
    virtual void beginScene(const std::vector<Mat4>& instances) = 0;
    virtual void drawScene(const SceneDraw& draw) = 0;
    virtual void endScene() = 0;

    // A projection in the device's own conventions, for drawing into a texture or onto the
    // screen. The render model's projections already follow this device's: unchanged.
    virtual Mat4 deviceProjection(const Mat4& projection, bool intoTexture) const;

    // Once per frame, after every effect ran: the pool lets go of long unused textures.
    void endFrame() { pool_.endFrame(); }

    // The share of the camera's pixel size that its picture is drawn at (a front end that
    // draws the world smaller than the screen to keep its frame time): effects size their work
    // from the picture. 1 unless told.
    float pictureScale() const { return pictureScale_; }
    void setPictureScale(float scale) { pictureScale_ = scale; }
    // How many steps of their quality effects are to give up (0: none, their full quality), for
    // a front end whose frames miss their time even at its smallest picture.
    int qualityReduction() const { return qualityReduction_; }
    void setQualityReduction(int steps) { qualityReduction_ = steps; }

  protected:
    // The devices' own storage of pixels, by a handle that is never 0.
    virtual std::uint32_t makePixels(const RenderTexture::Description& description) = 0;
    virtual bool hasPixels(std::uint32_t handle) const = 0;
    virtual void dropPixels(std::uint32_t handle) = 0;
    // Devices release every pool texture before their own storage goes.
    void clearPool() { pool_.clear(); }

  private:
    TemporaryTexturePool pool_;
    float pictureScale_ = 1.0f;
    int qualityReduction_ = 0;
};

}  // namespace quorvik
