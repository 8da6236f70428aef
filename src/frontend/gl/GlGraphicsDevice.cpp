/*
 * Runs post effect passes on GL and owns the pixels behind render textures, found by handle. A
 * blit binds its target, finds or builds the program variant for the material's keywords, masks
 * the target to glossy surfaces where the pass allows it, binds the inputs and draws; a mesh draw
 * does the same into whichever target was bound last. The bound target's handle is shared state
 * between these steps, with 0 for the screen, so it has to follow each framebuffer change made
 * here.
 */
#include "frontend/gl/GlGraphicsDevice.h"

#include <vector>

#include "frontend/gl/GlDialect.h"
#include "frontend/gl/GlEffectShaders.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"

namespace quorvik {

namespace {

// Two triangles over the whole target, in clip space.
constexpr float kFullScreen[] = {-1.0f, -1.0f, 0.0f, 1.0f,  -1.0f, 0.0f, 1.0f,  1.0f,  0.0f,
                                 1.0f,  1.0f,  0.0f, -1.0f, 1.0f,  0.0f, -1.0f, -1.0f, 0.0f};

// Texture units one pass may bind.
constexpr int kMaxInputs = 12;

}  // namespace

// The callbacks given to the gloss mask hold this device's address and run later, during cover().
// Float support is read here once, so the context must already be current. The stream takes three
// floats a corner, the layout draw() uploads.
GlGraphicsDevice::GlGraphicsDevice()
    : gloss_([this] { return programNamed("gloss mask", GlEffectShaders::glossMaskSource()); },
             [this](GlProgram& p) { drawFullScreen(p); }),
      floatTargets_(GlDialect::ofCurrentContext().floatColourTargets()) {
    stream_.create({3});
}

// Needs the context still current. The pool is emptied while the pixel map still exists, then the
// loop frees the entries that remain.
GlGraphicsDevice::~GlGraphicsDevice() {
    clearPool();
    for (auto& [handle, p] : pixels_) {
        deletePixels(p);
    }
}

// A texture without pixels gives 0, which GL binds as no texture.
GLuint GlGraphicsDevice::textureOf(const RenderTexture& texture) const {
    if (!isCreated(texture)) {
        return 0;
    }
    return pixels_.at(texture.handle()).texture;
}

// Null asks about the screen, which draw() records under handle 0.
bool GlGraphicsDevice::drewInto(const RenderTexture* target) const {
    return drawnTargets_.count(target != nullptr ? target->handle() : 0) != 0;
}

// Returns 0 when the framebuffer is incomplete, after freeing what was made. Either way the
// screen's framebuffer is left bound but the viewport and scissor are not touched, so
// setRenderTarget() has to come before the next draw.
std::uint32_t GlGraphicsDevice::makePixels(const RenderTexture::Description& d) {
    Pixels p;
    p.width = d.width;
    p.height = d.height;
    glGenTextures(1, &p.texture);
    glBindTexture(GL_TEXTURE_2D, p.texture);
    const bool half = d.format == RenderTextureFormat::ARGBHalf && floatTargets_;
    if (d.format == RenderTextureFormat::ARGBHalf && !floatTargets_ && !toldNoFloatTargets_) {
        Log::warning(
            "This GL context cannot draw into float colour: half-float render textures hold "
            "8-bit colour instead");
        toldNoFloatTargets_ = true;
    }
    // No data is passed, so the contents are undefined until a clear or a draw covers them.
    glTexImage2D(GL_TEXTURE_2D, 0, half ? GL_RGBA16F : GL_RGBA8, d.width, d.height, 0, GL_RGBA,
                 half ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    // Both filters must be set: GL's default minifying filter expects mipmaps, and a texture
    // without them would count as incomplete and read as black.
    const GLint filter = d.filter == TextureFilter::Bilinear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Reads past the edge, such as the outer taps of a blur, repeat the border texel instead of
    // wrapping to the far side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Mipmaps are never asked for by the effects; random-write access needs nothing more here,
    // as the passes write their targets as colour attachments.
    glGenFramebuffers(1, &p.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, p.texture, 0);
    // Without depth bits the depth name stays 0, which is also how coverTarget() knows that a
    // stencil may be attached.
    if (d.depthBits > 0) {
        glGenRenderbuffers(1, &p.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, p.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, d.width, d.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, p.depth);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target_ = 0;
    if (!complete) {
        deletePixels(p);
        return 0;
    }
    const std::uint32_t handle = nextHandle_++;
    pixels_.emplace(handle, p);
    return handle;
}

bool GlGraphicsDevice::hasPixels(std::uint32_t handle) const {
    return pixels_.count(handle) != 0;
}

// An unknown handle is ignored. If the target being dropped is the bound one, the screen is bound
// first; otherwise target_ would keep a handle that is gone, and the lookup in coverTarget() would
// throw.
void GlGraphicsDevice::dropPixels(std::uint32_t handle) {
    auto it = pixels_.find(handle);
    if (it == pixels_.end()) {
        return;
    }
    if (target_ == handle) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        target_ = 0;
    }
    deletePixels(it->second);
    pixels_.erase(it);
}

// Resetting the struct leaves no stale names behind; GL ignores a delete of name 0.
void GlGraphicsDevice::deletePixels(Pixels& p) {
    glDeleteFramebuffers(1, &p.framebuffer);
    glDeleteTextures(1, &p.texture);
    if (p.depth != 0) {
        glDeleteRenderbuffers(1, &p.depth);
    }
    p = {};
}

// Nullptr for a shader name with no GLSL here, so an unknown effect shows up when its material is
// made, not at its first draw.
std::unique_ptr<EffectMaterial> GlGraphicsDevice::makeMaterial(const Shader& shader) {
    if (GlEffectShaders::find(shader.name) == nullptr) {
        return nullptr;
    }
    return std::make_unique<EffectMaterial>(shader);
}

GraphicsDevice::PictureShape GlGraphicsDevice::pictureShape(std::string_view name) {
    const GlTexture& t = scene_.picture(name);
    return {t.width, t.height, t.border};
}

// A mesh with no coarse version answers with the bounds of its full one.
std::optional<Bounds> GlGraphicsDevice::meshBounds(const std::string& name, bool coarse) {
    const MeshLibrary::Versions* versions = scene_.mesh(name);
    if (versions == nullptr) {
        return std::nullopt;
    }
    const GlMesh& mesh =
        coarse && versions->coarse != nullptr ? *versions->coarse : *versions->full;
    return mesh.bounds();
}

bool GlGraphicsDevice::hasCoarse(const std::string& name) {
    const MeshLibrary::Versions* versions = scene_.mesh(name);
    return versions != nullptr && versions->coarse != nullptr;
}

void GlGraphicsDevice::setRenderTarget(RenderTexture* target) {
    if (target != nullptr && isCreated(*target)) {
        const Pixels& p = pixels_.at(target->handle());
        glBindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
        // The scissor also limits glClear, so it must be off for a clear to reach the whole
        // texture.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, p.width, p.height);
        target_ = target->handle();
        return;
    }
    if (target != nullptr) {
        Log::warning(
            "A post effect drew into a render texture that has no pixels; the screen "
            "takes the drawing instead");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(screen_.x, screen_.y, screen_.width, screen_.height);
    glScissor(screen_.x, screen_.y, screen_.width, screen_.height);
    // The viewport does not limit glClear; only the scissor keeps a clear inside the screen's
    // area.
    glEnable(GL_SCISSOR_TEST);
    target_ = 0;
}

void GlGraphicsDevice::clear(bool depth, bool colour, const Color& value) {
    GLbitfield mask = 0;
    if (colour) {
        glClearColor(value.r, value.g, value.b, value.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glClearDepthf(1.0f);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    glClear(mask);
}

// A failed build is stored as null under its key, so later lookups return null at once instead of
// compiling and logging again for every draw.
GlProgram* GlGraphicsDevice::build(const std::string& key, const char* fragment,
                                   const std::string& defines) {
    auto program = std::make_unique<GlProgram>();
    // The defines go in front so that the fragment's own #if lines see them.
    const std::string source = defines + fragment;
    std::string error;
    if (!program->build(key, GlEffectShaders::vertexSource(), source.c_str(), &error)) {
        Log::errorf("The effect pass {} does not build: {}", key, error);
        program.reset();
    }
    return (programs_[key] = std::move(program)).get();
}

// Plain keys such as "copy" hold no slash while those of programFor() always do, so the two kinds
// share one cache without clashing.
GlProgram* GlGraphicsDevice::programNamed(const std::string& key, const char* fragment) {
    auto it = programs_.find(key);
    return it != programs_.end() ? it->second.get() : build(key, fragment, "");
}

// Key and defines are built together, so each variant is compiled once. With QUALITY_HIGH enabled,
// pass 0 of the reflection gets the key "screen_space_reflection/0/QUALITY_HIGH" and one #define
// line. Keywords are taken in the shader's order, not the material's, so the same set gives the
// same key. An unknown shader or a pass out of range gives nullptr.
GlProgram* GlGraphicsDevice::programFor(const EffectMaterial& material, int pass,
                                        bool smallerSource) {
    const GlEffectShaders::Shader* shader = GlEffectShaders::find(material.shader().name);
    if (shader == nullptr || pass < 0 || pass >= static_cast<int>(shader->passes.size())) {
        return nullptr;
    }
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on literal-first chains.
    std::string key(shader->name);
    key.append("/").append(std::to_string(pass));
    std::string defines;
    for (std::string_view keyword : shader->keywords) {
        if (material.isKeywordEnabled(keyword)) {
            key.append("/").append(keyword);
            defines.append("#define ").append(keyword).append("\n");
        }
    }
    if (smallerSource) {
        key.append("/").append(GlEffectShaders::kSmallerSource);
        defines.append("#define ").append(GlEffectShaders::kSmallerSource).append("\n");
    }
    auto it = programs_.find(key);
    if (it != programs_.end()) {
        return it->second.get();
    }
    return build(key, shader->passes[static_cast<std::size_t>(pass)].source, defines);
}

void GlGraphicsDevice::setCameraPicture(const RenderTexture* colour, const ScreenBox& glossy) {
    if (colour != nullptr && isCreated(*colour)) {
        gloss_.setPicture(textureOf(*colour), colour->width(), colour->height(), glossy);
    } else {
        gloss_.forgetPicture();
    }
}

// The pass number is used as an index unchecked: call this only after programFor() has accepted
// the same material and pass. The screen is never covered. When it returns true, uncoverTarget()
// must follow while the same target is still bound.
bool GlGraphicsDevice::coverTarget(const EffectMaterial& material, int pass) {
    const GlEffectShaders::Shader* shader = GlEffectShaders::find(material.shader().name);
    if (!glossMasking_ || shader == nullptr || target_ == 0 ||
        shader->passes[static_cast<std::size_t>(pass)].reach != GlEffectShaders::Reach::Glossy) {
        return false;
    }
    const Pixels& p = pixels_.at(target_);
    // A target with a depth buffer of its own keeps it.
    return p.depth == 0 && gloss_.cover(p.framebuffer, p.width, p.height);
}

void GlGraphicsDevice::uncoverTarget(bool covered) {
    if (covered) {
        gloss_.uncover(pixels_.at(target_).framebuffer);
    }
}

// Units are handed out in order: with a source, "_MainTex" takes 0 and the camera's depth 1, then
// the material's textures follow; without one, depth takes 0. Textures past the twelfth are
// skipped, and their samplers are not set. Callers put the program in use first.
void GlGraphicsDevice::bindInputs(GlProgram& program, const EffectMaterial& material,
                                  RenderTexture* source) {
    int unit = 0;
    auto bind = [&](const char* name, GLuint texture) {
        if (unit >= kMaxInputs) {
            return;
        }
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, texture);
        program.set(name, unit);
        ++unit;
    };
    if (source != nullptr) {
        bind("_MainTex", textureOf(*source));
    }
    bind("_CameraDepthTexture", cameraDepth_);
    for (const auto& [name, texture] : material.textures()) {
        // A null entry still takes a unit and binds 0 there, so the pass cannot read what an
        // earlier one left on it.
        bind(name.c_str(), texture != nullptr ? textureOf(*texture) : 0);
    }
    for (const auto& [name, value] : material.vectors()) {
        program.set(name.c_str(), value);
    }
    for (const auto& [name, value] : material.matrices()) {
        program.set(name.c_str(), value);
    }
}

// Takes `count` corners of three floats each, so the full-screen pair of triangles uploads 6 x 3
// floats, 72 bytes. It leaves the stencil and scissor tests alone, since a cover may be in force.
void GlGraphicsDevice::draw(const float* corners, int count, GlProgram& program,
                            const Mat4& transform) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    program.set("uTransform", transform);
    stream_.upload(corners, sizeof(float) * 3 * static_cast<std::size_t>(count));
    glDrawArrays(GL_TRIANGLES, 0, count);
    glBindVertexArray(0);
    // glClear obeys the depth mask: left off, it would make the next depth clear do nothing.
    glDepthMask(GL_TRUE);
    // bindInputs() leaves its last unit active; later texture calls expect unit 0.
    glActiveTexture(GL_TEXTURE0);
    drawnTargets_.insert(target_);
}

// The corners are already in clip space, so the identity keeps them, and the vertex stage turns -1
// to 1 into a vUv of 0 to 1.
void GlGraphicsDevice::drawFullScreen(GlProgram& program) {
    draw(kFullScreen, 6, program, Mat4::identity());
}

// The target is bound before anything else because coverTarget() looks at target_. When the pass
// has no program the target stays bound and nothing is drawn.
void GlGraphicsDevice::blit(RenderTexture& source, RenderTexture* destination,
                            EffectMaterial& material, int pass) {
    setRenderTarget(destination);
    // Onto the screen from a picture drawn smaller: the pass enlarges it on the way.
    const bool smaller = destination == nullptr &&
                         (source.width() < screen_.width || source.height() < screen_.height);
    GlProgram* program = programFor(material, pass, smaller);
    if (program == nullptr) {
        return;
    }
    // This comes before use() and bindInputs(): covering may draw the mask with its own program
    // and texture, which would replace the ones set for this pass.
    const bool covered = coverTarget(material, pass);
    program->use();
    bindInputs(*program, material, &source);
    drawFullScreen(*program);
    uncoverTarget(covered);
}

// Draws into the target that is already bound. Indexed corners are written out one by one, because
// draw() takes a plain triangle list.
void GlGraphicsDevice::drawMesh(const Mesh& mesh, const Mat4& transform, EffectMaterial& material,
                                int pass) {
    GlProgram* program = programFor(material, pass);
    if (program == nullptr) {
        return;
    }
    std::vector<float> corners;
    corners.reserve(mesh.triangles().size() * 3);
    for (int index : mesh.triangles()) {
        // One bad index drops the whole mesh. The check runs before the target is covered, so
        // returning here leaves no stencil or scissor behind.
        if (index < 0 || index >= static_cast<int>(mesh.vertices().size())) {
            Log::errorf("Mesh \"{}\" names corner {} of {}; it is not drawn", mesh.name(), index,
                        mesh.vertices().size());
            return;
        }
        const Vec3& v = mesh.vertices()[static_cast<std::size_t>(index)];
        corners.insert(corners.end(), {v.x, v.y, v.z});
    }
    const bool covered = coverTarget(material, pass);
    program->use();
    bindInputs(*program, material, nullptr);
    draw(corners.data(), static_cast<int>(mesh.triangles().size()), *program, transform);
    uncoverTarget(covered);
}

// Never masked, so the whole target is written. The copy pass sets alpha to 1: the smoothness a
// camera picture carries there does not come along.
void GlGraphicsDevice::copy(RenderTexture& source, RenderTexture* destination) {
    setRenderTarget(destination);
    GlProgram* program = programNamed("copy", GlEffectShaders::copySource());
    if (program == nullptr) {
        return;
    }
    program->use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureOf(source));
    program->set("_MainTex", 0);
    drawFullScreen(*program);
}

}  // namespace quorvik
