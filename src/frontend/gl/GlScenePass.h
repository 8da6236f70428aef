#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/gl/GlApi.h"
#include "frontend/gl/GlProgram.h"
#include "frontend/gl/GlStreamBuffer.h"
#include "frontend/gl/GlVertexStream.h"
#include "frontend/gl/MeshLibrary.h"
#include "frontend/gl/TextureLibrary.h"
#include "platform/math/Mat4.h"
#include "platform/render/SceneDraw.h"

namespace quorvik {

// The cameras' main pass on OpenGL, for GlGraphicsDevice: the catalogue's meshes built and
// uploaded when first drawn (MeshLibrary), the named pictures (TextureLibrary), the frame's
// instance matrices in one kept buffer, and the programs of GlSceneShaders, one per program
// and mix of features, built on first use.
class GlScenePass {
  public:
    // The pictures drawn and asked about; needed before the first draw.
    void setPictures(TextureLibrary& pictures) { pictures_ = &pictures; }
    // Builds the plainest mesh program, the sky's and the particles', so that a driver that
    // cannot build them fails at start; false, with the reason.
    bool init(std::string* error);

    const GlTexture& picture(std::string_view name) { return pictures_->get(name); }
    const MeshLibrary::Versions* mesh(const std::string& name) { return meshes_.get(name); }

    void begin(const std::vector<Mat4>& instances);
    void draw(const SceneDraw& draw);
    void end();

  private:
    // nullptr when the program does not build (reported in `error`, or logged without one).
    GlProgram* programFor(const SceneDraw& draw, std::string* error);
    static void applyState(const SceneDraw& draw);
    void drawMeshes(const SceneDraw& draw);

    TextureLibrary* pictures_ = nullptr;
    MeshLibrary meshes_;
    std::map<std::string, std::unique_ptr<GlProgram>> programs_;
    GlStreamBuffer instances_;
    GLuint skyVao_ = 0;
    GlVertexStream particles_;
};

}  // namespace quorvik
