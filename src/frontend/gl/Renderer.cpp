#include "frontend/gl/Renderer.h"

#include <algorithm>
#include <cmath>

#include "frontend/gl/PostEffectStage.h"
#include "platform/content/ContentCatalog.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

namespace {

static_assert(sizeof(Mat4) == 16 * sizeof(float), "model matrices go to the GPU as they are");

const char* kMeshVertex = R"(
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
out float vDepth;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    vWorld = world.xyz;
    vNormal = mat3(aModel) * aNormal;
    vUv = aUv;
    vShade = aShade;
    vDistance = length(view.xyz);
    vDepth = -view.z;
    gl_Position = uProjection * view;
}
)";

// Lit surfaces take the main colour (times its texture and the vertex shade); glow surfaces add
// their glow colour, brightened by the glow texture and by a rim where the surface turns away
// from the eye. Faces are lit from whichever side the eye sees (the tube is seen from inside).
// Each mix of features is its own program (see Renderer::programFor), so a software renderer
// shades no branch a material does not use.
const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in float vShade;
in float vDistance;
in float vDepth;
uniform vec4 uColor;
uniform vec4 uGlowColor;
uniform sampler2D uMainTex;
uniform vec2 uMainOffset;
uniform vec2 uMainScale;
uniform sampler2D uGlowTex;
uniform vec2 uGlowOffset;
uniform vec2 uGlowScale;
uniform vec3 uEye;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uFadeStart;
uniform float uFadeEnd;
// Negative: the colour's own alpha. Otherwise post effects read it from the picture's alpha.
uniform float uSmoothness;
out vec4 outColour;
// How much of a repeat of `x` one pixel spans: what a picture's smaller copies are chosen by.
float span(float x) {
    return max(abs(dFdx(x)), abs(dFdy(x)));
}
#ifdef STRIPES
// A diagonal-stripes picture worked out here (its builder paints the same): two soft
// bright bands per repeat along the diagonal, over a mid grey. Where a pixel spans much of a
// band the bands fade to their average, as the picture's smaller copies do.
float diagonalStripes(vec2 at) {
    float q = at.x + at.y;
    float sharp = 0.45 + 0.55 * smoothstep(0.55, 0.8, 0.5 + 0.5 * sin(12.566371 * q));
    return mix(0.662, sharp, clamp((0.4 - span(q)) / 0.3, 0.0, 1.0));
}
#endif
#ifdef SLICED
// A picture with a kept border (a UI face) on a flat face, drawn the way the UI draws it: the
// border keeps its share of the face's shorter side, so round corners stay round however far
// the face is stretched, and only the middle stretches. x, y: the border's share of the
// picture's width and height; z: of its shorter side.
uniform vec3 uSlice;
// The face's size in world units along u and v, from how the world position and the uv change
// from pixel to pixel (exact on a flat face, whatever the perspective).
vec2 faceSize() {
    vec2 ux = dFdx(vUv);
    vec2 uy = dFdy(vUv);
    vec3 wx = dFdx(vWorld);
    vec3 wy = dFdy(vWorld);
    float det = ux.x * uy.y - uy.x * ux.y;
    if (abs(det) < 1e-20) {
        return vec2(1.0);
    }
    return vec2(length(wx * uy.y - wy * ux.y), length(wy * ux.x - wx * uy.x)) / abs(det);
}
float sliceAxis(float p, float size, float border, float share) {
    if (p < border) {
        return p / border * share;
    }
    if (p > size - border) {
        return 1.0 - (size - p) / border * share;
    }
    return share + (p - border) / max(size - 2.0 * border, 1e-6) * (1.0 - 2.0 * share);
}
vec4 slicedTexture() {
    vec2 size = faceSize();
    float shorter = min(size.x, size.y);
    float border = max(min(uSlice.z * shorter, 0.5 * shorter), 1e-6);
    vec2 p = vUv * size;
    vec2 at = vec2(sliceAxis(p.x, size.x, border, uSlice.x),
                   sliceAxis(p.y, size.y, border, uSlice.y));
    // Every pixel takes the corners' scale, so that no smaller copy is chosen along the joins.
    vec2 perUv = size * uSlice.xy / border * uMainScale;
    return textureGrad(uMainTex, at * uMainScale + uMainOffset, dFdx(vUv) * perUv,
                       dFdy(vUv) * perUv);
}
#endif
#ifdef GLOW_BAND
// A glow-band picture worked out here (its builder paints the same): a
// bright band across the middle of each repeat. A pixel that spans part of a repeat sees the
// band widened and dimmed as much as averaging it over the pixel would, and one that spans
// most of it sees the average.
float glowBand(float t) {
    float d = fract(t) - 0.5;
    float s = span(t);
    float width = 0.0256 + s * s / 6.0;
    float band = 0.08 + 0.92 * 0.16 * inversesqrt(width) * exp(-d * d / width);
    return mix(band, 0.341, clamp(2.0 * s - 1.0, 0.0, 1.0));
}
#endif
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uEye - vWorld);
    float facing = dot(n, toEye);
    if (facing < 0.0) { n = -n; facing = -facing; }
    vec4 base = uColor * vec4(vec3(min(vShade, 1.0)), 1.0);
#ifdef MAIN_TEX
#ifdef STRIPES
    vec4 mainTex = vec4(vec3(diagonalStripes(vUv * uMainScale + uMainOffset)), 1.0);
#elif defined(SLICED)
    vec4 mainTex = slicedTexture();
#else
    vec4 mainTex = texture(uMainTex, vUv * uMainScale + uMainOffset);
#endif
    base *= mainTex;
#endif
    float diffuse = max(dot(n, -uLightDir), 0.0);
    vec3 colour = base.rgb * (uAmbient + uLightColor * diffuse) + base.rgb * max(vShade - 1.0, 0.0);
#ifdef GLOW
    float glow = 0.85;
#ifdef GLOW_TEX
#ifdef GLOW_BAND
    glow = 0.15 + 0.95 * glowBand(vUv.y * uGlowScale.y + uGlowOffset.y);
#else
    glow = 0.15 + 0.95 * texture(uGlowTex, vUv * uGlowScale + uGlowOffset).r;
#endif
#endif
#ifdef MAIN_TEX
    glow *= 0.55 + 0.45 * mainTex.r;
#endif
    float rim = 1.0 - facing;
    colour = colour * 0.6 + uGlowColor.rgb * (glow + 0.5 * rim * rim) * min(vShade, 1.0);
#else
    float highlight = max(dot(n, normalize(toEye - uLightDir)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    colour += uLightColor * (highlight * highlight * 0.35);
#endif
#ifdef FOG
    colour = mix(uFogColor, colour, exp(-uFogDensity * vDistance));
#endif
#ifdef NEAR_FADE
    // By depth, so that a ring across the view fades as one piece, its rim with its middle.
    base.a *= smoothstep(uFadeStart, uFadeEnd, vDepth);
#endif
    outColour = vec4(colour, uSmoothness >= 0.0 ? uSmoothness : base.a);
}
)";

// A full-screen triangle whose pixels look up the sky by their direction: the top colour
// overhead, the horizon colour level, and a darker top colour below.
const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vNdc = p;
    // On the far plane: drawn after the opaque meshes, it fills only what they left empty.
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uClipToWorld;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform float uAlpha;
out vec4 outColour;
void main() {
    vec4 far = uClipToWorld * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    float t = dir.y;
    vec3 colour = t >= 0.0 ? mix(uHorizon, uTop, sqrt(t)) : mix(uHorizon, uTop * 0.4, sqrt(-t));
    outColour = vec4(colour, uAlpha);
}
)";

Vec3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

}  // namespace

bool Renderer::init(std::string* error) {
    // The program of every material seen so far is built on first use; the plainest is built
    // now, so that a driver that cannot build the mesh shader at all fails at start.
    if (programFor(0, error) == nullptr ||
        !skyProgram_.build("sky", kSkyVertex, kSkyFragment, error) || !particles_.init(error)) {
        return false;
    }
    glGenVertexArrays(1, &skyVao_);
    instanceBuffer_.create();
    return true;
}

GlProgram* Renderer::programFor(int features, std::string* error) {
    auto it = meshPrograms_.find(features);
    if (it != meshPrograms_.end()) {
        return it->second.get();
    }
    std::string defines;
    const std::pair<int, const char*> names[] = {{kGlow, "GLOW"},          {kMainTex, "MAIN_TEX"},
                                                 {kGlowTex, "GLOW_TEX"},   {kFog, "FOG"},
                                                 {kNearFade, "NEAR_FADE"}, {kStripes, "STRIPES"},
                                                 {kGlowBand, "GLOW_BAND"}, {kSliced, "SLICED"}};
    for (const auto& [bit, name] : names) {
        if ((features & bit) != 0) {
            defines += std::string("#define ") + name + "\n";
        }
    }
    auto program = std::make_unique<GlProgram>();
    std::string failure;
    const std::string fragment = defines + kMeshFragment;
    if (!program->build("mesh", kMeshVertex, fragment.c_str(), &failure)) {
        if (error != nullptr) {
            *error = failure;
        } else {
            Log::errorf("The mesh shader for features {} does not build: {}", features, failure);
        }
        meshPrograms_[features] = nullptr;
        return nullptr;
    }
    return (meshPrograms_[features] = std::move(program)).get();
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
    if (cameras.empty()) {
        // A scene without a camera (a page still to be built) shows black, not the last frame.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) {
        drawCamera(*camera, world, settings, lighting);
    }
}

void Renderer::drawCamera(const Camera& camera, const World& world, const RenderSettings* settings,
                          const Lighting& lighting) {
    const bool effects = postEffects_ != nullptr && postEffects_->beginCamera(camera);
    const Color& bg = camera.backgroundColor;
    // For post effects, where nothing is drawn nothing is glossy: alpha 0.
    glClearColor(bg.r, bg.g, bg.b, effects ? 0.0f : 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    const Mat4 worldToClip = camera.worldToClipMatrix();
    collect(world, camera, worldToClip);
    if (effects) {
        postEffects_->setGlossyArea(glossyArea(worldToClip));
    }
    uploadInstances();
    glDisable(GL_BLEND);
    if (effects) {
        postEffects_->writeSurfaces(true);
    }
    drawBatches(camera, lighting, false);
    if (effects) {
        postEffects_->writeSurfaces(false);
    }
    if (settings != nullptr && settings->skybox != nullptr) {
        // Nor is the sky a surface to mirror in.
        drawSky(camera, *settings->skybox, effects ? 0.0f : 1.0f);
    }
    glEnable(GL_BLEND);
    // Colour only: the alpha keeps the opaque surfaces' smoothness for post effects.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    drawBatches(camera, lighting, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    const Transform& t = camera.transform();
    // Its picture is made when first drawn: a scene without particles never asks for it.
    if (particles_.count() > 0) {
        particles_.draw(worldToClip, t.right(), t.up(), textures_.get("soft_dot").id);
    }
    glDisable(GL_DEPTH_TEST);
    if (effects) {
        postEffects_->endCamera(camera);
    }
}

void Renderer::drawSky(const Camera& camera, const Material& skybox, float alpha) {
    const Color top = skybox.color(Material::kMainColor);
    const Color horizon = skybox.color("_HorizonColor", Color::lerp(top, Color::white(), 0.3f));
    glDepthMask(GL_FALSE);
    skyProgram_.use();
    skyProgram_.set("uClipToWorld", camera.worldToClipMatrix().inverse());
    skyProgram_.set("uEye", camera.transform().position());
    skyProgram_.set("uTop", rgb(top));
    skyProgram_.set("uHorizon", rgb(horizon));
    skyProgram_.set("uAlpha", alpha);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void Renderer::collect(const World& world, const Camera& camera, const Mat4& worldToClip) {
    const Vec3 eye = camera.transform().position();
    const Vec3 forward = camera.transform().forward();
    for (Batch& b : batches_) {
        b.models.clear();
        b.extent = 0.0f;
    }
    for (const MeshRenderer* r : world.findComponents<MeshRenderer>()) {
        if (!r->isActiveAndEnabled() || r->materialCount() == 0) {
            continue;
        }
        const MeshLibrary::Versions* versions = meshes_.get(r->mesh());
        const std::shared_ptr<Material> material = r->sharedMaterial(0);
        const auto bounds = r->worldBounds();
        if (versions == nullptr || material == nullptr || !bounds ||
            !Camera::sees(worldToClip, *bounds)) {
            continue;
        }
        const NearFade fade =
            camera.fadeNearObjects
                ? nearFadeOf(*bounds, eye, forward, camera.nearFadeStart, camera.nearFadeEnd)
                : NearFade::None;
        // Wholly nearer than where the fade starts: drawn, it would change no pixel (a passed
        // ring, between the eye and the ball, would still cost a blend over the whole screen).
        if (fade == NearFade::Gone) {
            continue;
        }
        GlMesh* chosen =
            versions->coarse != nullptr && Vec3::distance(bounds->center(), eye) > kCoarseDistance
                ? versions->coarse.get()
                : versions->full.get();
        const bool nearEye = fade == NearFade::Fading;
        const auto key =
            std::make_tuple<const void*, const void*, bool>(chosen, material.get(), bool(nearEye));
        auto it = batchIndex_.find(key);
        if (it == batchIndex_.end()) {
            it = batchIndex_.emplace(key, batches_.size()).first;
            batches_.push_back({chosen, material.get(), {}, 0, 0.0f, nearEye});
        }
        Batch& batch = batches_[it->second];
        batch.models.push_back(r->transform().localToWorldMatrix());
        batch.extent = std::max(batch.extent, bounds->size().length());
        ++drawnRenderers_;
    }
    // A material that is gone may leave its address to a new one: forget unused batches.
    if (std::any_of(batches_.begin(), batches_.end(),
                    [](const Batch& b) { return b.models.empty(); })) {
        std::erase_if(batches_, [](const Batch& b) { return b.models.empty(); });
        batchIndex_.clear();
        for (std::size_t j = 0; j < batches_.size(); ++j) {
            batchIndex_[{batches_[j].mesh, batches_[j].material, batches_[j].nearEye}] = j;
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

bool Renderer::drawnOpaque(const Batch& batch) const {
    // A UI face's round corners are see-through, as they are on a canvas.
    return batch.material->color(Material::kMainColor).a >= 0.999f && !batch.nearEye &&
           uiFace(*batch.material) == nullptr;
}

const GlTexture* Renderer::uiFace(const Material& material) const {
    const std::string& main = material.texture(Material::kMainTexture);
    if (main.empty()) {
        return nullptr;
    }
    const GlTexture& texture = textures_.get(main);
    return texture.border > 0 ? &texture : nullptr;
}

ScreenBox Renderer::glossyArea(const Mat4& worldToClip) const {
    ScreenBox area;
    for (const Batch& b : batches_) {
        // Only opaque meshes write their smoothness; the rest leave the picture's alpha alone.
        if (b.material->smoothness() <= 0.0f || !drawnOpaque(b)) {
            continue;
        }
        for (const Mat4& model : b.models) {
            area.encapsulate(ScreenBox::of(b.mesh->bounds(), worldToClip * model));
        }
    }
    return area;
}

void Renderer::uploadInstances() {
    instances_.clear();
    for (std::size_t index : order_) {
        Batch& b = batches_[index];
        b.first = instances_.size();
        instances_.insert(instances_.end(), b.models.begin(), b.models.end());
    }
    instanceBuffer_.upload(instances_.data(), instances_.size() * sizeof(Mat4));
}

void Renderer::bindTexture(GlProgram& program, const Material& material, std::string_view property,
                           int unit, const char* sampler, const char* offset, const char* scale) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, textures_.get(material.texture(property)).id);
    program.set(sampler, unit);
    program.set(offset, material.textureOffset(property));
    program.set(scale, material.textureScale(property));
}

void Renderer::setSlice(GlProgram& program, const GlTexture& face) {
    const auto border = static_cast<float>(face.border);
    program.set("uSlice", Vec3{border / static_cast<float>(face.width),
                               border / static_cast<float>(face.height),
                               border / static_cast<float>(std::min(face.width, face.height))});
}

bool Renderer::holdsEye(const Bounds& bounds, const Vec3& eye) {
    // The tube, which holds the eye, never fades. It ends at the eye's height, so the eye
    // counts as inside a box it touches within a margin well above rounding: otherwise it
    // flickers between faded and not from frame to frame.
    const Bounds holding =
        Bounds::around(bounds.center(), bounds.size() * 0.5f + Vec3::one() * kHoldsEyeMargin);
    return holding.contains(eye);
}

Renderer::NearFade Renderer::nearFadeOf(const Bounds& bounds, const Vec3& eye, const Vec3& forward,
                                        float fadeStart, float fadeEnd) {
    // The box's centre's depth along the view, less and plus the half-size's reach along the
    // view: the depths of its nearest and farthest corners.
    const Vec3 half = bounds.size() * 0.5f;
    const float reach =
        half.x * std::abs(forward.x) + half.y * std::abs(forward.y) + half.z * std::abs(forward.z);
    const float centre = (bounds.center() - eye).dot(forward);
    if (centre - reach >= fadeEnd || holdsEye(bounds, eye)) {
        return NearFade::None;
    }
    return centre + reach < fadeStart ? NearFade::Gone : NearFade::Fading;
}

namespace {

using Pattern = ContentCatalog::Pattern;

Pattern patternOf(const std::string& picture) {
    return ContentCatalog::shared().pattern(picture);
}

}  // namespace

int Renderer::featuresOf(const Material& material, const Lighting& lighting) const {
    int features = 0;
    if (material.shader() == "glow") {
        features |= kGlow;
    }
    const std::string& main = material.texture(Material::kMainTexture);
    if (!main.empty()) {
        features |=
            kMainTex |
            (computedPictures_ && patternOf(main) == Pattern::DiagonalStripes ? kStripes : 0) |
            (uiFace(material) != nullptr ? kSliced : 0);
    }
    const std::string& glow = material.texture("_GlowTex");
    if ((features & kGlow) != 0 && !glow.empty()) {
        features |=
            kGlowTex | (computedPictures_ && patternOf(glow) == Pattern::GlowBand ? kGlowBand : 0);
    }
    if (lighting.fog) {
        features |= kFog;
    }
    return features;
}

void Renderer::drawBatches(const Camera& camera, const Lighting& lighting, bool transparent) {
    const Mat4 view = camera.worldToCameraMatrix();
    // The camera's view mirrors its forward axis, which turns windings round on screen.
    const float det =
        view.at(0, 0) * (view.at(1, 1) * view.at(2, 2) - view.at(1, 2) * view.at(2, 1)) -
        view.at(0, 1) * (view.at(1, 0) * view.at(2, 2) - view.at(1, 2) * view.at(2, 0)) +
        view.at(0, 2) * (view.at(1, 0) * view.at(2, 1) - view.at(1, 1) * view.at(2, 0));
    glFrontFace(det < 0.0f ? GL_CW : GL_CCW);
    const Mat4 projection = camera.projectionMatrix();
    const Vec3 eye = camera.transform().position();
    for (std::size_t index : order_) {
        Batch& b = batches_[index];
        if (b.models.empty()) {
            continue;
        }
        const Material& m = *b.material;
        const Color main = m.color(Material::kMainColor);
        if (drawnOpaque(b) == transparent) {
            continue;
        }
        const int features = featuresOf(m, lighting) | (b.nearEye ? kNearFade : 0);
        GlProgram* program = programFor(features, nullptr);
        if (program == nullptr) {
            continue;
        }
        program->use();
        program->set("uView", view);
        program->set("uProjection", projection);
        program->set("uEye", eye);
        program->set("uLightDir", lighting.direction);
        program->set("uLightColor", rgb(lighting.colour));
        program->set("uAmbient", rgb(lighting.ambient));
        program->set("uFogColor", rgb(lighting.fogColour));
        program->set("uFogDensity", lighting.fogDensity);
        program->set("uFadeStart", camera.nearFadeStart);
        program->set("uFadeEnd", camera.nearFadeEnd);
        program->set("uColor", main);
        program->set("uGlowColor", m.color("_GlowColor", Color::black()));
        const bool surfaces = postEffects_ != nullptr && postEffects_->writingSurfaces();
        program->set("uSmoothness", surfaces ? m.smoothness() : -1.0f);
        if ((features & kMainTex) != 0) {
            bindTexture(*program, m, Material::kMainTexture, 0, "uMainTex", "uMainOffset",
                        "uMainScale");
        }
        if ((features & kSliced) != 0) {
            setSlice(*program, *uiFace(m));
        }
        if ((features & kGlowTex) != 0) {
            bindTexture(*program, m, "_GlowTex", 1, "uGlowTex", "uGlowOffset", "uGlowScale");
        }
        b.mesh->draw(instanceBuffer_.id(), b.first, b.models.size());
    }
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace quorvik
