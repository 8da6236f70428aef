/*
 * Draws the main pass from SceneDraw records: begin() sets the depth state and uploads the frame's
 * model matrices, draw() handles one record, and end() puts back the state that later passes rely
 * on. For a record, draw() finds or builds the program, sets uniforms and textures, applies blend
 * and depth state, then issues the GL call for its kind. Mesh records refer to the uploaded
 * matrices by index, so they are valid only after begin().
 */
#include "frontend/gl/GlScenePass.h"

#include <type_traits>
#include <utility>
#include <variant>

#include "frontend/gl/GlSceneShaders.h"
#include "platform/core/Log.h"

namespace quorvik {

namespace {

static_assert(sizeof(Mat4) == 16 * sizeof(float), "model matrices go to the GPU as they are");

// The mesh program's features, in the order of their bits in the log's feature numbers.
constexpr const char* kMeshFeatures[] = {"GLOW",      "MAIN_TEX", "GLOW_TEX",  "FOG",
                                         "NEAR_FADE", "STRIPES",  "GLOW_BAND", "SLICED"};
// Position 3, uv 2 and colour 4, as given to particles_.create() and declared in the particle
// vertex shader: 54 floats are 6 corners, or two triangles.
constexpr int kFloatsPerParticleCorner = 9;

GlSceneShaders::Program programOf(const SceneDraw& draw) {
    switch (draw.kind) {
        case SceneDraw::Kind::Sky:
            return GlSceneShaders::Program::Sky;
        case SceneDraw::Kind::Particles:
            return GlSceneShaders::Program::Particles;
        case SceneDraw::Kind::Meshes:
            break;
    }
    return GlSceneShaders::Program::Mesh;
}

}  // namespace

// Stops at the first program that fails, so `error` tells of that one. Those built stay in
// programs_ for the draws to reuse.
bool GlScenePass::init(std::string* error) {
    SceneDraw plainest;
    SceneDraw sky;
    sky.kind = SceneDraw::Kind::Sky;
    SceneDraw particles;
    particles.kind = SceneDraw::Kind::Particles;
    if (programFor(plainest, error) == nullptr || programFor(sky, error) == nullptr ||
        programFor(particles, error) == nullptr) {
        return false;
    }
    // Stays without attributes: the sky's corners come from gl_VertexID, but a core profile still
    // needs a vertex array bound to draw.
    glGenVertexArrays(1, &skyVao_);
    instances_.create();
    particles_.create({3, 2, 4});
    return true;
}

// The key is the program's number plus its #define lines, in table order, so the same mix gives
// the same key however the draw lists its features. A mesh with GLOW and FOG has bits 0 and 3,
// number 9 and the key "0\n#define GLOW\n#define FOG\n".
GlProgram* GlScenePass::programFor(const SceneDraw& draw, std::string* error) {
    const GlSceneShaders::Program which = programOf(draw);
    std::string defines;
    int number = 0;
    if (which == GlSceneShaders::Program::Mesh) {
        for (int bit = 0; bit < static_cast<int>(std::size(kMeshFeatures)); ++bit) {
            if (draw.hasFeature(kMeshFeatures[bit])) {
                defines += std::string("#define ") + kMeshFeatures[bit] + "\n";
                number |= 1 << bit;
            }
        }
    }
    const std::string key = std::to_string(static_cast<int>(which)) + "\n" + defines;
    if (auto it = programs_.find(key); it != programs_.end()) {
        return it->second.get();
    }
    // Indexed by GlSceneShaders::Program, so the order must follow that enum.
    const char* names[] = {"mesh", "sky", "particle"};
    auto program = std::make_unique<GlProgram>();
    std::string failure;
    const std::string fragment = defines + GlSceneShaders::fragment(which);
    if (!program->build(names[static_cast<int>(which)], GlSceneShaders::vertex(which),
                        fragment.c_str(), &failure)) {
        if (error != nullptr) {
            *error = failure;
        } else {
            Log::errorf("The mesh shader for features {} does not build: {}", number, failure);
        }
        // The failure is kept too: later draws with this mix get nullptr at once, without another
        // build or log line.
        programs_[key] = nullptr;
        return nullptr;
    }
    return (programs_[key] = std::move(program)).get();
}

void GlScenePass::begin(const std::vector<Mat4>& instances) {
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1.0, equal to a depth buffer cleared to 1.0; GL_LESS would reject it.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    instances_.upload(instances.data(), instances.size() * sizeof(Mat4));
}

void GlScenePass::applyState(const SceneDraw& draw) {
    switch (draw.blend) {
        case SceneDraw::Blend::Off:
            glDisable(GL_BLEND);
            break;
        case SceneDraw::Blend::Over:
            glEnable(GL_BLEND);
            // The alpha factors keep the target's alpha, where post effects read smoothness. With
            // source alpha 0.25 the colour becomes a quarter source and three quarters target.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            break;
        case SceneDraw::Blend::Add:
            glEnable(GL_BLEND);
            // Adds the source colour unscaled, so any fade by alpha must already be multiplied
            // into it.
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
    glDepthMask(draw.depthWrite ? GL_TRUE : GL_FALSE);
    glFrontFace(draw.clockwise ? GL_CW : GL_CCW);
}

void GlScenePass::draw(const SceneDraw& draw) {
    GlProgram* program = programFor(draw, nullptr);
    if (program == nullptr) {
        return;
    }
    if (draw.kind == SceneDraw::Kind::Particles) {
        // Camera-facing quads are seen from either side: a one-sided mesh before them may
        // have left culling on.
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
    }
    program->use();
    for (const auto& [name, value] : draw.values) {
        // The variant's type picks the GlProgram::set overload. The name is captured by an
        // initialiser because C++17 does not let a lambda capture a structured binding directly.
        std::visit([&, &uniform = name](const auto& v) { program->set(uniform.c_str(), v); },
                   value);
    }
    int unit = 0;
    for (const SceneDraw::Picture& p : draw.pictures) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, pictures_->get(p.name).id);
        program->set(p.sampler.c_str(), unit);
        ++unit;
    }
    applyState(draw);
    switch (draw.kind) {
        case SceneDraw::Kind::Meshes:
            drawMeshes(draw);
            break;
        case SceneDraw::Kind::Sky:
            glBindVertexArray(skyVao_);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glBindVertexArray(0);
            break;
        case SceneDraw::Kind::Particles:
            particles_.upload(draw.vertices.data(), draw.vertices.size() * sizeof(float));
            // Draws from the vertex array that the upload leaves bound.
            glDrawArrays(GL_TRIANGLES, 0,
                         static_cast<GLsizei>(draw.vertices.size() / kFloatsPerParticleCorner));
            glBindVertexArray(0);
            glDepthMask(GL_TRUE);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
    if (draw.kind == SceneDraw::Kind::Sky) {
        glDepthMask(GL_TRUE);
    }
}

void GlScenePass::drawMeshes(const SceneDraw& draw) {
    const MeshLibrary::Versions* versions = meshes_.get(draw.mesh);
    if (versions == nullptr) {
        return;
    }
    // A mesh without a coarse version is drawn in full even when the coarse one is asked for.
    GlMesh* mesh =
        draw.coarse && versions->coarse != nullptr ? versions->coarse.get() : versions->full.get();
    mesh->draw(instances_.id(), draw.first, draw.count);
}

void GlScenePass::end() {
    glActiveTexture(GL_TEXTURE0);
    // Clearing depth obeys this mask, so a draw that turned it off must not leave it so.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace quorvik
