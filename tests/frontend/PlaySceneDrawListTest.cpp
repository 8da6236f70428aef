#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drop/PlaySceneFixture.h"
#include "frontend/gl/Renderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RecordingGraphicsDevice.h"
#include "platform/scene/World.h"

namespace quorvik {
namespace {

using Kind = RecordingGraphicsDevice::Kind;
using Blend = SceneDraw::Blend;

bool within(const SceneObject* object, const std::string& ancestor) {
    for (; object != nullptr; object = object->parent()) {
        if (object->name() == ancestor) {
            return true;
        }
    }
    return false;
}

bool sameMatrix(const Mat4& a, const Mat4& b) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (a.at(r, c) != b.at(r, c)) {
                return false;
            }
        }
    }
    return true;
}

// The play scene as the window shows it before the tap, one frame drawn by the renderer onto a
// recording device: no GL, just the camera's draw list.
class PlaySceneDrawList : public test::PlaySceneFixture {
  protected:
    void drawOneFrame() {
        loadPlayScene();
        renderer.setDevice(*device);
        renderer.draw(*runtime);
        draws = device->sceneDraws();
    }
    // The matrices a draw draws.
    std::vector<Mat4> instancesOf(const SceneDraw& draw) const {
        const auto& all = device->sceneInstances();
        return {all.begin() + static_cast<std::ptrdiff_t>(draw.first),
                all.begin() + static_cast<std::ptrdiff_t>(draw.first + draw.count)};
    }

    std::shared_ptr<RecordingGraphicsDevice> device = std::make_shared<RecordingGraphicsDevice>();
    Renderer renderer;
    std::vector<const SceneDraw*> draws;
};

// One pass: cleared, begun, drawn, ended. Opaque meshes come first, writing depth, with the
// tube, which encloses everything, last among them; then the see-through ones (the ball's
// character fading near the eye) blended over without writing depth, then the particles' light
// added: a see-through draw among the opaque ones would hide what lies behind it.
TEST_F(PlaySceneDrawList, OpaqueThenSeeThroughThenParticles) {
    drawOneFrame();
    const auto& calls = device->calls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, Kind::Clear);
    EXPECT_EQ(calls[1].kind, Kind::BeginScene);
    EXPECT_EQ(calls.back().kind, Kind::EndScene);
    ASSERT_FALSE(draws.empty());
    EXPECT_TRUE(std::is_sorted(draws.begin(), draws.end(), [](const auto* a, const auto* b) {
        return static_cast<int>(a->blend) < static_cast<int>(b->blend);
    })) << "opaque, then blended over, then added";
    const SceneDraw* lastOpaque = nullptr;
    for (const SceneDraw* d : draws) {
        EXPECT_EQ(d->depthWrite, d->blend == Blend::Off) << d->mesh;
        if (d->blend == Blend::Off) {
            lastOpaque = d;
        }
    }
    ASSERT_NE(lastOpaque, nullptr);
    EXPECT_EQ(lastOpaque->mesh, "tube");
    const auto character = std::find_if(draws.begin(), draws.end(), [](const auto* d) {
        return d->mesh.rfind("character_", 0) == 0;
    });
    ASSERT_NE(character, draws.end());
    EXPECT_EQ((*character)->blend, Blend::Over);
    EXPECT_TRUE((*character)->hasFeature("NEAR_FADE"));
    EXPECT_EQ(draws.back()->kind, SceneDraw::Kind::Particles);
    for (const SceneDraw* d : draws) {
        if (d->kind == SceneDraw::Kind::Meshes) {
            EXPECT_TRUE(d->hasFeature("FOG")) << d->mesh << ": the play scene is fogged";
        }
    }
}

// Every renderer the camera sees is drawn exactly once: the mesh draws' instance ranges cover
// the pass's matrices without a gap or an overlap, and every solid segment of the top two
// platform sets (each ring's twelve slots, and the lip along their edge) is among the
// instances of its own mesh's draw, so no ring goes missing.
TEST_F(PlaySceneDrawList, EverySeenRendererOnce) {
    drawOneFrame();
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    std::map<std::string, std::vector<Mat4>> drawn;
    for (const SceneDraw* d : draws) {
        if (d->kind != SceneDraw::Kind::Meshes) {
            continue;
        }
        ranges.emplace_back(d->first, d->count);
        auto& list = drawn[d->mesh];
        const auto instances = instancesOf(*d);
        list.insert(list.end(), instances.begin(), instances.end());
    }
    std::sort(ranges.begin(), ranges.end());
    std::size_t next = 0;
    for (const auto& [first, count] : ranges) {
        EXPECT_EQ(first, next) << "instance ranges must tile the pass's matrices";
        next = first + count;
    }
    EXPECT_EQ(next, device->sceneInstances().size());
    EXPECT_EQ(next, renderer.drawnRenderers());

    int segments = 0;
    for (const MeshRenderer* r : runtime->world().findComponents<MeshRenderer>()) {
        const SceneObject& o = r->object();
        if (!r->isActiveAndEnabled() || r->mesh().rfind("ring_segment", 0) != 0 ||
            !(within(&o, "Set0") || within(&o, "Set1"))) {
            continue;
        }
        ++segments;
        const auto& list = drawn[r->mesh()];
        const Mat4& model = r->transform().localToWorldMatrix();
        EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                                [&](const Mat4& m) { return sameMatrix(m, model); }))
            << o.name() << " (" << r->mesh() << ") is not drawn";
    }
    EXPECT_GT(segments, 24) << "the top sets hold several rings of solid segments";
}

}  // namespace
}  // namespace quorvik
