#include "frontend/gl/Renderer.h"

#include <algorithm>
#include <cmath>

#include "frontend/gl/MeshBuilder.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshCatalog.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

namespace {

static_assert(sizeof(Mat4) == 16 * sizeof(float), "model matrices go to the GPU as they are");

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aShade;
layout(location = 4) in mat4 aModel;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out float vShade;
out float vDistance;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    vWorld = world.xyz;
    vNormal = mat3(aModel) * aNormal;
    vUv = aUv;
    vShade = aShade;
    vDistance = length(view.xyz);
    gl_Position = uProjection * view;
}
)";

// Lit surfaces take the main colour (times its texture and the vertex shade); glow surfaces add
// their glow colour, brightened by the glow texture and by a rim where the surface turns away
// from the eye. Faces are lit from whichever side the eye sees (the tube is seen from inside).
const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in float vShade;
in float vDistance;
uniform vec4 uColor;
uniform vec4 uGlowColor;
uniform int uGlow;
uniform int uHasMainTex;
uniform sampler2D uMainTex;
uniform vec2 uMainOffset;
uniform vec2 uMainScale;
uniform int uHasGlowTex;
uniform sampler2D uGlowTex;
uniform vec2 uGlowOffset;
uniform vec2 uGlowScale;
uniform vec3 uEye;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 outColour;
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uEye - vWorld);
    if (dot(n, toEye) < 0.0) n = -n;
    vec4 base = uColor * vec4(vec3(min(vShade, 1.0)), 1.0);
    if (uHasMainTex == 1) base *= texture(uMainTex, vUv * uMainScale + uMainOffset);
    vec3 toLight = -uLightDir;
    float diffuse = max(dot(n, toLight), 0.0);
    float specular = pow(max(dot(n, normalize(toLight + toEye)), 0.0), 40.0);
    vec3 colour = base.rgb * (uAmbient + uLightColor * diffuse) + uLightColor * specular * 0.35;
    colour += base.rgb * max(vShade - 1.0, 0.0);
    if (uGlow == 1) {
        float glow = 0.55;
        if (uHasGlowTex == 1) glow = 0.2 + 0.9 * texture(uGlowTex, vUv * uGlowScale + uGlowOffset).r;
        float rim = pow(1.0 - max(dot(n, toEye), 0.0), 2.0);
        colour = colour * 0.7 + uGlowColor.rgb * (glow + 0.6 * rim) * min(vShade, 1.0);
    }
    if (uFog == 1) colour = mix(uFogColor, colour, exp(-uFogDensity * vDistance));
    outColour = vec4(colour, base.a);
}
)";

// A full-screen triangle whose pixels look up the sky by their direction: the top colour
// overhead, the horizon colour level, and a darker top colour below.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vNdc = p;
    // On the far plane: drawn after the opaque meshes, it fills only what they left empty.
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uClipToWorld;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 outColour;
void main() {
    vec4 far = uClipToWorld * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    float t = dir.y;
    vec3 colour = t >= 0.0 ? mix(uHorizon, uTop, sqrt(t)) : mix(uHorizon, uTop * 0.4, sqrt(-t));
    outColour = vec4(colour, 1.0);
}
)";

Vec3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

Mat4 worldMatrix(const SceneObject& object) {
    const Transform& t = object.transform();
    const Mat4 local = Mat4::trs(t.localPosition(), t.localRotation(), t.localScale());
    const SceneObject* parent = object.parent();
    return parent != nullptr ? worldMatrix(*parent) * local : local;
}

// The inverse of a projection * view matrix, by cofactors (only the sky needs it).
Mat4 inverse(const Mat4& m) {
    float a[16];
    for (int i = 0; i < 16; ++i) {
        a[i] = m.data()[i];
    }
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 out;
    if (std::abs(det) < 1e-12f) {
        return Mat4::identity();
    }
    for (int i = 0; i < 16; ++i) {
        out.set(i % 4, i / 4, inv[i] / det);
    }
    return out;
}

}  // namespace

bool Renderer::init(std::string* error) {
    if (!meshProgram_.build("mesh", kMeshVertex, kMeshFragment, error) ||
        !skyProgram_.build("sky", kSkyVertex, kSkyFragment, error) || !particles_.init(error)) {
        return false;
    }
    glGenVertexArrays(1, &skyVao_);
    for (const std::string& name : MeshCatalog::names()) {
        if (auto data = MeshBuilder::build(name)) {
            meshes_[name] = std::make_unique<GlMesh>(*data);
        } else {
            Log::warningf("The front end cannot build mesh \"{}\"; renderers of it draw nothing",
                          name);
        }
    }
    return true;
}

Renderer::Lighting Renderer::lightingOf(const World& world, const RenderSettings* settings) {
    Lighting l;
    for (const Light* light : world.findComponents<Light>()) {
        if (light->isActiveAndEnabled()) {
            l.direction = light->transform().forward().normalized();
            l.colour = light->color;
            l.colour.r *= light->intensity;
            l.colour.g *= light->intensity;
            l.colour.b *= light->intensity;
            break;
        }
    }
    if (settings != nullptr) {
        l.ambient = settings->ambientColor;
        l.fog = settings->fogEnabled;
        l.fogColour = settings->fogColor;
        l.fogDensity = settings->fogDensity;
    } else {
        l.ambient = Color(0.2f, 0.2f, 0.2f);
    }
    return l;
}

void Renderer::draw(Runtime& runtime) {
    const World& world = runtime.world();
    const RenderSettings* settings = runtime.service<RenderSettings>();
    particles_.update(world, runtime.time().frameTime());
    std::vector<Camera*> cameras = world.findComponents<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->isActiveAndEnabled(); });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->drawOrder < b->drawOrder; });
    const Lighting lighting = lightingOf(world, settings);
    drawnRenderers_ = 0;
    for (const Camera* camera : cameras) {
        drawCamera(*camera, world, settings, lighting);
    }
}

void Renderer::drawCamera(const Camera& camera, const World& world, const RenderSettings* settings,
                          const Lighting& lighting) {
    const Color& bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    const Mat4 worldToClip = camera.worldToClipMatrix();
    collect(world, worldToClip);
    glDisable(GL_BLEND);
    drawBatches(camera, lighting, false);
    if (settings != nullptr && settings->skybox != nullptr) {
        drawSky(camera, *settings->skybox);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawBatches(camera, lighting, true);
    glDepthMask(GL_TRUE);
    const Transform& t = camera.transform();
    particles_.draw(worldToClip, t.right(), t.up(), textures_.get("soft_dot").id);
    glDisable(GL_DEPTH_TEST);
}

void Renderer::drawSky(const Camera& camera, const Material& skybox) {
    const Color top = skybox.color(Material::kMainColor);
    const Color horizon = skybox.color("_HorizonColor", Color::lerp(top, Color::white(), 0.3f));
    glDepthMask(GL_FALSE);
    skyProgram_.use();
    skyProgram_.set("uClipToWorld", inverse(camera.worldToClipMatrix()));
    skyProgram_.set("uEye", camera.transform().position());
    skyProgram_.set("uTop", rgb(top));
    skyProgram_.set("uHorizon", rgb(horizon));
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void Renderer::collect(const World& world, const Mat4& worldToClip) {
    for (Batch& b : batches_) {
        b.models.clear();
        b.extent = 0.0f;
    }
    for (const MeshRenderer* r : world.findComponents<MeshRenderer>()) {
        if (!r->isActiveAndEnabled() || r->materialCount() == 0) {
            continue;
        }
        const auto mesh = meshes_.find(r->mesh());
        const std::shared_ptr<Material> material = r->sharedMaterial(0);
        const auto bounds = r->worldBounds();
        if (mesh == meshes_.end() || material == nullptr || !bounds ||
            !Camera::sees(worldToClip, *bounds)) {
            continue;
        }
        const auto key =
            std::make_pair<const void*, const void*>(mesh->second.get(), material.get());
        auto it = batchIndex_.find(key);
        if (it == batchIndex_.end()) {
            it = batchIndex_.emplace(key, batches_.size()).first;
            batches_.push_back({mesh->second.get(), material.get(), {}, 0.0f});
        }
        Batch& batch = batches_[it->second];
        batch.models.push_back(worldMatrix(r->object()));
        batch.extent = std::max(batch.extent, bounds->size().length());
        ++drawnRenderers_;
    }
    // A material that is gone may leave its address to a new one: forget unused batches.
    if (std::any_of(batches_.begin(), batches_.end(),
                    [](const Batch& b) { return b.models.empty(); })) {
        std::erase_if(batches_, [](const Batch& b) { return b.models.empty(); });
        batchIndex_.clear();
        for (std::size_t j = 0; j < batches_.size(); ++j) {
            batchIndex_[{batches_[j].mesh, batches_[j].material}] = j;
        }
    }
    // Big enclosing meshes (the tube) go last, so that the depth test spares shading what the
    // smaller meshes in front of them already cover.
    order_.resize(batches_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        order_[i] = i;
    }
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
        return batches_[a].extent < batches_[b].extent;
    });
}

void Renderer::bindTexture(const Material& material, std::string_view property, int unit,
                           const char* sampler, const char* offset, const char* scale,
                           const char* flag) {
    const std::string& picture = material.texture(property);
    meshProgram_.set(flag, picture.empty() ? 0 : 1);
    if (picture.empty()) {
        return;
    }
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, textures_.get(picture).id);
    meshProgram_.set(sampler, unit);
    meshProgram_.set(offset, material.textureOffset(property));
    meshProgram_.set(scale, material.textureScale(property));
}

void Renderer::drawBatches(const Camera& camera, const Lighting& lighting, bool transparent) {
    meshProgram_.use();
    meshProgram_.set("uView", camera.worldToCameraMatrix());
    meshProgram_.set("uProjection", camera.projectionMatrix());
    meshProgram_.set("uEye", camera.transform().position());
    meshProgram_.set("uLightDir", lighting.direction);
    meshProgram_.set("uLightColor", rgb(lighting.colour));
    meshProgram_.set("uAmbient", rgb(lighting.ambient));
    meshProgram_.set("uFog", lighting.fog ? 1 : 0);
    meshProgram_.set("uFogColor", rgb(lighting.fogColour));
    meshProgram_.set("uFogDensity", lighting.fogDensity);
    for (std::size_t index : order_) {
        Batch& b = batches_[index];
        if (b.models.empty()) {
            continue;
        }
        const Material& m = *b.material;
        const Color main = m.color(Material::kMainColor);
        if ((main.a < 0.999f) != transparent) {
            continue;
        }
        meshProgram_.set("uColor", main);
        meshProgram_.set("uGlowColor", m.color("_GlowColor", Color::black()));
        meshProgram_.set("uGlow", m.shader() == "glow" ? 1 : 0);
        bindTexture(m, Material::kMainTexture, 0, "uMainTex", "uMainOffset", "uMainScale",
                    "uHasMainTex");
        bindTexture(m, "_GlowTex", 1, "uGlowTex", "uGlowOffset", "uGlowScale", "uHasGlowTex");
        b.mesh->draw(b.models);
    }
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace quorvik
