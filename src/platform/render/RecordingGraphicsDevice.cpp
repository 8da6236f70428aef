/*
 * Stands in for a real graphics device by turning calls into entries of one ordered list, which
 * callers then inspect or print as text. The current target is shared state: setting a target or
 * blitting changes it, and clears, mesh draws and scene calls are stamped with whatever it is at
 * that moment, so call order decides what a record says. Texture pixels are only a set of live
 * handles, with creation and release recorded beside the drawing. Mesh bounds come from the real
 * catalogue, while picture shapes are whatever was set beforehand.
 */
#include "platform/render/RecordingGraphicsDevice.h"

#include <fmt/format.h>

#include "platform/render/Mesh.h"
#include "platform/render/MeshCatalog.h"

namespace quorvik {

namespace {

const char* kindName(RecordingGraphicsDevice::Kind kind) {
    switch (kind) {
        case RecordingGraphicsDevice::Kind::Create:
            return "create";
        case RecordingGraphicsDevice::Kind::Release:
            return "release";
        case RecordingGraphicsDevice::Kind::MakeMaterial:
            return "material";
        case RecordingGraphicsDevice::Kind::SetTarget:
            return "target";
        case RecordingGraphicsDevice::Kind::Clear:
            return "clear";
        case RecordingGraphicsDevice::Kind::Blit:
            return "blit";
        case RecordingGraphicsDevice::Kind::DrawMesh:
            return "draw";
        case RecordingGraphicsDevice::Kind::BeginScene:
            return "begin scene";
        case RecordingGraphicsDevice::Kind::DrawScene:
            return "scene draw";
        case RecordingGraphicsDevice::Kind::EndScene:
            return "end scene";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "?";
}

}  // namespace

// Optional parts appear only when they apply: a blit from texture 3 to the screen with pass 1
// reads "blit #0 from #3 pass 1". Clear flags and values are not printed.
std::string RecordingGraphicsDevice::Call::text() const {
    std::string out = fmt::format("{} #{}", kindName(kind), target);
    if (kind == Kind::Create) {
        out += fmt::format(" {}x{}", description.width, description.height);
    }
    if (kind == Kind::Blit) {
        out += fmt::format(" from #{}", source);
    }
    // The default of -1 marks calls that have no pass; pass 0 is real and is printed.
    if (pass >= 0) {
        out += fmt::format(" pass {}", pass);
    }
    if (!name.empty()) {
        out += " " + name;
    }
    if (scene) {
        out += fmt::format(" {} x{}", scene->program, scene->count);
        for (const std::string& feature : scene->features) {
            out += " " + feature;
        }
    }
    return out;
}

RecordingGraphicsDevice::RecordingGraphicsDevice(std::set<std::string> knownShaders)
    : knownShaders_(std::move(knownShaders)) {}

RecordingGraphicsDevice::~RecordingGraphicsDevice() {
    // Done here because in the base destructor virtual calls would no longer reach this class's
    // overrides, and the members they use would be gone.
    clearPool();
}

// The pointers lead into the call list, so they dangle once another call is recorded or the list
// is cleared.
std::vector<const RecordingGraphicsDevice::Call*> RecordingGraphicsDevice::draws() const {
    std::vector<const Call*> out;
    for (const Call& c : calls_) {
        if (c.kind == Kind::Blit || c.kind == Kind::DrawMesh) {
            out.push_back(&c);
        }
    }
    return out;
}

std::vector<const SceneDraw*> RecordingGraphicsDevice::sceneDraws() const {
    std::vector<const SceneDraw*> out;
    for (const Call& c : calls_) {
        if (c.scene) {
            out.push_back(&*c.scene);
        }
    }
    return out;
}

GraphicsDevice::PictureShape RecordingGraphicsDevice::pictureShape(std::string_view name) {
    const auto it = pictures_.find(name);
    return it != pictures_.end() ? it->second : PictureShape{};
}

std::optional<Bounds> RecordingGraphicsDevice::meshBounds(const std::string& name,
                                                          bool /*coarse*/) {
    return MeshCatalog::bounds(name);
}

void RecordingGraphicsDevice::beginScene(const std::vector<Mat4>& instances) {
    // Replaces the previous pass's matrices; scene draws recorded earlier keep only their index
    // range, not the matrices.
    instances_ = instances;
    Call c;
    c.kind = Kind::BeginScene;
    c.target = target_;
    calls_.push_back(std::move(c));
}

void RecordingGraphicsDevice::drawScene(const SceneDraw& draw) {
    Call c;
    c.kind = Kind::DrawScene;
    c.target = target_;
    c.name = draw.mesh;
    c.scene = draw;
    calls_.push_back(std::move(c));
}

void RecordingGraphicsDevice::endScene() {
    Call c;
    c.kind = Kind::EndScene;
    c.target = target_;
    calls_.push_back(std::move(c));
}

std::unique_ptr<EffectMaterial> RecordingGraphicsDevice::makeMaterial(const Shader& shader) {
    // Without a list any named shader passes, but an empty list refuses them all. A refusal leaves
    // no record.
    if (!shader.isSet() || (knownShaders_ && knownShaders_->count(shader.name) == 0)) {
        return nullptr;
    }
    Call c;
    c.kind = Kind::MakeMaterial;
    c.name = shader.name;
    calls_.push_back(std::move(c));
    return std::make_unique<EffectMaterial>(shader);
}

void RecordingGraphicsDevice::setRenderTarget(RenderTexture* target) {
    target_ = target != nullptr ? target->handle() : 0;
    Call c;
    c.kind = Kind::SetTarget;
    c.target = target_;
    calls_.push_back(std::move(c));
}

void RecordingGraphicsDevice::clear(bool depth, bool colour, const Color& value) {
    Call c;
    c.kind = Kind::Clear;
    c.target = target_;
    c.clearDepth = depth;
    c.clearColour = colour;
    c.clearValue = value;
    calls_.push_back(std::move(c));
}

void RecordingGraphicsDevice::blit(RenderTexture& source, RenderTexture* destination,
                                   EffectMaterial& material, int pass) {
    // The destination stays the current target afterwards, so a following clear or mesh draw lands
    // there too.
    target_ = destination != nullptr ? destination->handle() : 0;
    Call c;
    c.kind = Kind::Blit;
    c.target = target_;
    c.source = source.handle();
    c.pass = pass;
    c.material = material;
    calls_.push_back(std::move(c));
}

void RecordingGraphicsDevice::drawMesh(const Mesh& mesh, const Mat4& transform,
                                       EffectMaterial& material, int pass) {
    Call c;
    c.kind = Kind::DrawMesh;
    c.target = target_;
    c.pass = pass;
    c.name = mesh.name();
    c.transform = transform;
    // Copied, so that changing the material for a later pass leaves this record as it was.
    c.material = material;
    calls_.push_back(std::move(c));
}

std::uint32_t RecordingGraphicsDevice::makePixels(const RenderTexture::Description& description) {
    // Counts up from 1 and never goes back: create, release, create yields 1 then 2, and 0 stays
    // free for the screen.
    const std::uint32_t handle = nextHandle_++;
    pixels_.insert(handle);
    Call c;
    c.kind = Kind::Create;
    c.target = handle;
    c.description = description;
    calls_.push_back(std::move(c));
    return handle;
}

bool RecordingGraphicsDevice::hasPixels(std::uint32_t handle) const {
    return pixels_.count(handle) != 0;
}

void RecordingGraphicsDevice::dropPixels(std::uint32_t handle) {
    // Erasing a handle already lost does nothing, yet the release is still recorded.
    pixels_.erase(handle);
    Call c;
    c.kind = Kind::Release;
    c.target = handle;
    calls_.push_back(std::move(c));
}

}  // namespace quorvik
