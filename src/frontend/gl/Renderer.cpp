/*
 * Turns the world into draw requests for a graphics device, camera by camera. For each camera, the
 * visible mesh renderers are grouped into batches that share mesh, detail, material and fade
 * state, and their matrices are uploaded together. Then come opaque batches, sky, transparent
 * batches and particles, in that order, followed by the camera's post effects if it has any. The
 * batches, their order and the instance list are members reused from camera to camera, so
 * collect() must run before uploadInstances(), and that before drawBatches().
 */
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

Vec3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

}  // namespace

// The first active light found is the only one used; without one, the defaults of Lighting stand.
// Intensity is multiplied into the colour here, so the shaders get a single value. Missing
// settings give a dim grey ambient light.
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
    // Particles advance once a frame, before the camera loop, so a second camera does not make
    // them run faster.
    particles_.update(world, runtime.time().frameTime());
    std::vector<Camera*> cameras = world.findComponents<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->isActiveAndEnabled(); });
    // Lower drawOrder draws first, and the stable sort keeps cameras of equal order in the order
    // they were found, so they do not swap between frames.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->drawOrder < b->drawOrder; });
    const Lighting lighting = lightingOf(world, settings);
    drawnRenderers_ = 0;
    if (cameras.empty()) {
        // A scene without a camera (a page still to be built) shows black, not the last frame.
        device_->clear(true, true, Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
    for (const Camera* camera : cameras) {
        drawCamera(*camera, world, settings, lighting);
    }
}

void Renderer::drawCamera(const Camera& camera, const World& world, const RenderSettings* settings,
                          const Lighting& lighting) {
    // This comes before the clear because it may bind the stage's own targets, which are then what
    // gets cleared.
    const bool effects = postEffects_ != nullptr && postEffects_->beginCamera(camera);
    const Color& bg = camera.backgroundColor;
    // For post effects, where nothing is drawn nothing is glossy: alpha 0.
    device_->clear(true, true, Color(bg.r, bg.g, bg.b, effects ? 0.0f : 1.0f));
    const Mat4 worldToClip = camera.worldToClipMatrix();
    // The glossy area and the instance upload below both read the batches this fills for the
    // present camera.
    collect(world, camera, worldToClip);
    if (effects) {
        postEffects_->setGlossyArea(glossyArea(worldToClip));
    }
    uploadInstances();
    if (effects) {
        postEffects_->writeSurfaces(true);
    }
    // Opaque meshes go first, so that the depth they write hides sky and transparent surfaces
    // behind them. Only this pass runs with smoothness writing switched on.
    drawBatches(camera, lighting, false);
    if (effects) {
        postEffects_->writeSurfaces(false);
    }
    if (settings != nullptr && settings->skybox != nullptr) {
        // Nor is the sky a surface to mirror in.
        drawSky(camera, *settings->skybox, effects ? 0.0f : 1.0f);
    }
    drawBatches(camera, lighting, true);
    // Its picture is made when first drawn: a scene without particles never asks for it.
    if (particles_.count() > 0) {
        drawParticles(worldToClip, camera);
    }
    // The scene is closed before the effects start, since they read the targets it was drawn into.
    device_->endScene();
    if (effects) {
        postEffects_->endCamera(camera);
    }
}

void Renderer::drawSky(const Camera& camera, const Material& skybox, float alpha) {
    const Color top = skybox.color(Material::kMainColor);
    // Without a horizon colour of its own, the sky uses the top colour moved 30% towards white:
    // (0.2, 0.4, 1.0) gives (0.44, 0.58, 1.0).
    const Color horizon = skybox.color("_HorizonColor", Color::lerp(top, Color::white(), 0.3f));
    SceneDraw sky;
    sky.kind = SceneDraw::Kind::Sky;
    sky.program = "sky";
    sky.material = &skybox;
    sky.depthWrite = false;
    // The inverse matrix takes clip space back to the world, so the sky can be worked out from
    // screen positions and the eye.
    sky.values = {{"uClipToWorld", camera.worldToClipMatrix().inverse()},
                  {"uEye", camera.transform().position()},
                  {"uTop", rgb(top)},
                  {"uHorizon", rgb(horizon)},
                  {"uAlpha", alpha}};
    device_->drawScene(sky);
}

void Renderer::drawParticles(const Mat4& worldToClip, const Camera& camera) {
    const Transform& t = camera.transform();
    SceneDraw draw;
    draw.kind = SceneDraw::Kind::Particles;
    draw.program = "particles";
    // The quads are built for this camera's axes, so each camera needs its own vertices, though
    // the particles are the same.
    draw.vertices = particles_.vertices(t.right(), t.up());
    // This counts particles, not corners; each one stands for six corners in the vertex list.
    draw.count = particles_.count();
    draw.values = {{"uWorldToClip", worldToClip}};
    draw.pictures = {{"uTexture", "soft_dot"}};
    // Additive light; the alpha (post effects read smoothness there) is left as it is.
    draw.blend = SceneDraw::Blend::Add;
    // Particles are tested against the scene's depth but leave it unchanged, so one soft quad does
    // not cut a hole in another behind it.
    draw.depthWrite = false;
    device_->drawScene(draw);
}

// Refills batches_ with what this camera sees and works out order_, the order to draw them in.
// Renderers are dropped if inactive, without a material or bounds, unknown to the device, outside
// the view or wholly faded out. Only a renderer's first material is used.
void Renderer::collect(const World& world, const Camera& camera, const Mat4& worldToClip) {
    const Vec3 eye = camera.transform().position();
    const Vec3 forward = camera.transform().forward();
    for (Batch& b : batches_) {
        // Clearing keeps each vector's memory, so a steady scene seldom allocates here. Batches
        // that stay empty are removed further down.
        b.models.clear();
        b.extent = 0.0f;
    }
    for (const MeshRenderer* r : world.findComponents<MeshRenderer>()) {
        if (!r->isActiveAndEnabled() || r->materialCount() == 0) {
            continue;
        }
        const std::shared_ptr<Material> material = r->sharedMaterial(0);
        const auto bounds = r->worldBounds();
        if (material == nullptr || !bounds || !device_->meshBounds(r->mesh(), false) ||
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
        // The distance is taken from the eye to the centre of the world box, so two copies of one
        // mesh can fall into different batches.
        const bool coarse = device_->hasCoarse(r->mesh()) &&
                            Vec3::distance(bounds->center(), eye) > kCoarseDistance;
        const bool nearEye = fade == NearFade::Fading;
        // Instances of a batch share one draw call, so whatever changes the draw's state must be
        // in the key. The fade flag is there because fading meshes are blended while their solid
        // copies are not.
        auto key =
            std::make_tuple(r->mesh(), coarse, static_cast<const void*>(material.get()), nearEye);
        auto it = batchIndex_.find(key);
        if (it == batchIndex_.end()) {
            it = batchIndex_.emplace(std::move(key), batches_.size()).first;
            // These are the mesh's own bounds before any transform; glossyArea() places them with
            // each instance's matrix.
            const Bounds own = device_->meshBounds(r->mesh(), coarse).value_or(Bounds{});
            batches_.push_back({r->mesh(), coarse, own, material.get(), {}, 0, 0.0f, nearEye});
        }
        Batch& batch = batches_[it->second];
        batch.models.push_back(r->transform().localToWorldMatrix());
        // The diagonal of the largest world box in the batch, used only to sort the batches by
        // size.
        batch.extent = std::max(batch.extent, bounds->size().length());
        // Counted per camera, so a renderer seen by two cameras adds two to the frame's total.
        ++drawnRenderers_;
    }
    // A material that is gone may leave its address to a new one: forget unused batches.
    if (std::any_of(batches_.begin(), batches_.end(),
                    [](const Batch& b) { return b.models.empty(); })) {
        // Material pointers in batches are not owned. After this step every batch left was filled
        // in this pass, from a renderer that has the material now.
        std::erase_if(batches_, [](const Batch& b) { return b.models.empty(); });
        // Erasing shifts the later batches down, so the old positions are wrong and the index is
        // built anew.
        batchIndex_.clear();
        for (std::size_t j = 0; j < batches_.size(); ++j) {
            const Batch& b = batches_[j];
            batchIndex_[{b.mesh, b.coarse, b.material, b.nearEye}] = j;
        }
    }
    // Big enclosing meshes (the tube) go last, so that the depth test spares shading what the
    // smaller meshes in front of them already cover.
    order_.resize(batches_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        // Indices are sorted instead of the batches themselves, which keeps the positions stored
        // in batchIndex_ right.
        order_[i] = i;
    }
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
        return batches_[a].extent < batches_[b].extent;
    });
}

// Decides which of the two passes draws a batch. drawBatches() and glossyArea() both ask here, so
// the area covers the same batches that write their smoothness. A fading mesh counts as
// transparent even when its colour is solid.
bool Renderer::drawnOpaque(const Batch& batch) const {
    // A UI face's round corners are see-through, as they are on a canvas.
    return batch.material->color(Material::kMainColor).a >= 0.999f && !batch.nearEye &&
           !uiFace(*batch.material);
}

// A picture with a border wider than zero marks a UI face, and its shape is returned; no picture
// or no border gives nothing.
std::optional<GraphicsDevice::PictureShape> Renderer::uiFace(const Material& material) const {
    const std::string& main = material.texture(Material::kMainTexture);
    if (main.empty()) {
        return std::nullopt;
    }
    const GraphicsDevice::PictureShape shape = device_->pictureShape(main);
    return shape.border > 0 ? std::optional(shape) : std::nullopt;
}

// Joins the screen boxes of the glossy opaque instances, so the effects can limit their work to
// that part of the picture. It must follow collect(), which supplies the batches.
ScreenBox Renderer::glossyArea(const Mat4& worldToClip) const {
    ScreenBox area;
    for (const Batch& b : batches_) {
        // Only opaque meshes write their smoothness; the rest leave the picture's alpha alone.
        if (b.material->smoothness() <= 0.0f || !drawnOpaque(b)) {
            continue;
        }
        for (const Mat4& model : b.models) {
            area.encapsulate(ScreenBox::of(b.bounds, worldToClip * model));
        }
    }
    return area;
}

void Renderer::uploadInstances() {
    instances_.clear();
    for (std::size_t index : order_) {
        Batch& b = batches_[index];
        // Batches lie one after another in the shared list: with 3, 5 and 2 instances in drawing
        // order, they start at 0, 3 and 8. drawBatches() passes these starts on.
        b.first = instances_.size();
        instances_.insert(instances_.end(), b.models.begin(), b.models.end());
    }
    device_->beginScene(instances_);
}

// Adds a picture under its sampler name, with the offset and scale the material holds for the same
// property. The three names must match the uniforms of the mesh shader.
void Renderer::addPicture(SceneDraw& draw, const Material& material, std::string_view property,
                          const char* sampler, const char* offset, const char* scale) {
    draw.pictures.push_back({sampler, material.texture(property)});
    draw.values.emplace_back(offset, material.textureOffset(property));
    draw.values.emplace_back(scale, material.textureScale(property));
}

// Gives the border as a share of the width, of the height and of the shorter side. A 64 by 32
// picture with a border of 8 gives 0.125, 0.25 and 0.25. The casts come before the division, as
// whole numbers would round these to zero.
Vec3 Renderer::sliceOf(const GraphicsDevice::PictureShape& face) {
    const auto border = static_cast<float>(face.border);
    return {border / static_cast<float>(face.width), border / static_cast<float>(face.height),
            border / static_cast<float>(std::min(face.width, face.height))};
}

bool Renderer::holdsEye(const Bounds& bounds, const Vec3& eye) {
    // The tube, which holds the eye, never fades. It ends at the eye's height, so the eye
    // counts as inside a box it touches within a margin well above rounding: otherwise it
    // flickers between faded and not from frame to frame.
    const Bounds holding =
        Bounds::around(bounds.center(), bounds.size() * 0.5f + Vec3::one() * kHoldsEyeMargin);
    return holding.contains(eye);
}

// Sorts a box by its depth range along the view, taking forward to have length one. With a fade
// from 4 to 8 and a reach of 3, a centre at depth 12 spans 9 to 15 and does not fade; at 10 it
// spans 7 to 13 and fades; at 0.5 its far side is at 3.5, so it is gone, unless the box holds the
// eye.
Renderer::NearFade Renderer::nearFadeOf(const Bounds& bounds, const Vec3& eye, const Vec3& forward,
                                        float fadeStart, float fadeEnd) {
    // The box's centre's depth along the view, less and plus the half-size's reach along the
    // view: the depths of its nearest and farthest corners.
    const Vec3 half = bounds.size() * 0.5f;
    // Absolute values make each axis add its full share, whichever way the camera faces.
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

// Lists the shader features a material needs under this lighting. drawBatches() reads the same set
// to decide which pictures and values to attach, so a feature added here may need its inputs added
// there.
std::set<std::string> Renderer::featuresOf(const Material& material,
                                           const Lighting& lighting) const {
    std::set<std::string> features;
    const bool glows = material.shader() == "glow";
    if (glows) {
        features.insert("GLOW");
    }
    const std::string& main = material.texture(Material::kMainTexture);
    if (!main.empty()) {
        features.insert("MAIN_TEX");
        // A pattern the shader can compute adds a feature but keeps MAIN_TEX, so the picture's
        // offset and scale are still passed.
        if (computedPictures_ && patternOf(main) == Pattern::DiagonalStripes) {
            features.insert("STRIPES");
        }
        if (uiFace(material)) {
            features.insert("SLICED");
        }
    }
    const std::string& glow = material.texture("_GlowTex");
    // A glow picture counts only with the glow shader; on other materials it is ignored.
    if (glows && !glow.empty()) {
        features.insert("GLOW_TEX");
        if (computedPictures_ && patternOf(glow) == Pattern::GlowBand) {
            features.insert("GLOW_BAND");
        }
    }
    if (lighting.fog) {
        features.insert("FOG");
    }
    return features;
}

// Called twice per camera, first for opaque and then for transparent batches, with each batch
// drawn in just one of the calls. Both follow order_, which goes by size and not by distance from
// the eye.
void Renderer::drawBatches(const Camera& camera, const Lighting& lighting, bool transparent) {
    const Mat4 view = camera.worldToCameraMatrix();
    // The camera's view mirrors its forward axis, which turns windings round on screen.
    const float det =
        view.at(0, 0) * (view.at(1, 1) * view.at(2, 2) - view.at(1, 2) * view.at(2, 1)) -
        view.at(0, 1) * (view.at(1, 0) * view.at(2, 2) - view.at(1, 2) * view.at(2, 0)) +
        view.at(0, 2) * (view.at(1, 0) * view.at(2, 1) - view.at(1, 1) * view.at(2, 0));
    const Mat4 projection = camera.projectionMatrix();
    const Vec3 eye = camera.transform().position();
    // True only in the opaque pass of a camera with effects; otherwise uSmoothness is sent as -1,
    // a value apart from a smoothness of 0.
    const bool surfaces = postEffects_ != nullptr && postEffects_->writingSurfaces();
    for (std::size_t index : order_) {
        Batch& b = batches_[index];
        if (b.models.empty() || drawnOpaque(b) == transparent) {
            continue;
        }
        const Material& m = *b.material;
        SceneDraw draw;
        draw.program = "mesh";
        draw.features = featuresOf(m, lighting);
        if (b.nearEye) {
            draw.features.insert("NEAR_FADE");
        }
        draw.mesh = b.mesh;
        draw.coarse = b.coarse;
        draw.first = b.first;
        draw.count = b.models.size();
        draw.material = b.material;
        draw.clockwise = det < 0.0f;
        // Colour only: the alpha keeps the opaque surfaces' smoothness for post effects.
        draw.blend = transparent ? SceneDraw::Blend::Over : SceneDraw::Blend::Off;
        // Transparent meshes leave the depth alone, so that one drawn early does not hide another
        // behind it that comes later.
        draw.depthWrite = !transparent;
        draw.values = {{"uView", view},
                       {"uProjection", projection},
                       {"uEye", eye},
                       {"uLightDir", lighting.direction},
                       {"uLightColor", rgb(lighting.colour)},
                       {"uAmbient", rgb(lighting.ambient)},
                       {"uFogColor", rgb(lighting.fogColour)},
                       {"uFogDensity", lighting.fogDensity},
                       {"uFadeStart", camera.nearFadeStart},
                       {"uFadeEnd", camera.nearFadeEnd},
                       {"uColor", m.color(Material::kMainColor)},
                       {"uGlowColor", m.color("_GlowColor", Color::black())},
                       {"uSmoothness", surfaces ? m.smoothness() : -1.0f}};
        if (draw.hasFeature("MAIN_TEX")) {
            addPicture(draw, m, Material::kMainTexture, "uMainTex", "uMainOffset", "uMainScale");
        }
        if (draw.hasFeature("SLICED")) {
            // SLICED is set only when uiFace() returned a shape for this material, so there is a
            // value to take here.
            draw.values.emplace_back("uSlice", sliceOf(*uiFace(m)));
        }
        if (draw.hasFeature("GLOW_TEX")) {
            addPicture(draw, m, "_GlowTex", "uGlowTex", "uGlowOffset", "uGlowScale");
        }
        device_->drawScene(draw);
    }
}

}  // namespace quorvik
