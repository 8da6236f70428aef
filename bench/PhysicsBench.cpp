// One physics step of a scene of 600 still boxes and one moving trigger sphere, through our
// layer and through bare library calls on the same world, in the same run.
//
// The argument is the sphere's speed in units per second: at 5 it moves 0.1 a step, under its
// radius, and is never swept; at 120 it moves 2.4 a step and our layer sweeps it every step.
// The bare step does not, and misses boxes (see contacts/step: pairs touching after the step);
// "bare+librarySweep" adds the library's own convex sweep, which is what it would take.
//
// The machine is shared: compare medians of interleaved repetitions, e.g.
//   quorvik_bench --benchmark_filter=PhysicsStep --benchmark_min_time=0.05
//       --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FixedClock.h"

namespace {

using namespace quorvik;

constexpr int kColumns = 30;
constexpr int kRows = 20;  // 600 boxes
constexpr float kSpacing = 2.0f;
constexpr Vec3 kBoxSize{1.0f, 0.5f, 1.0f};
constexpr float kRadius = 0.5f;
constexpr float kStep = 0.02f;

Vec3 boxPosition(int column, int row) {
    return {column * kSpacing, 0.0f, row * kSpacing};
}

// The sphere runs back and forth along the first row, through its boxes.
class Path {
  public:
    explicit Path(float speed) : stride_(speed * kStep) {}
    Vec3 next() {
        x_ += stride_ * direction_;
        if (x_ > kColumns * kSpacing || x_ < -kSpacing) {
            direction_ = -direction_;
        }
        return {x_, 0.0f, 0.0f};
    }

  private:
    float stride_;
    float x_ = -kSpacing;
    float direction_ = 1.0f;
};

void ours(benchmark::State& state) {
    Log::setConsoleEnabled(false);
    Runtime runtime(std::make_unique<FixedClock>());
    PhysicsWorld& physics = runtime.addService<PhysicsWorld>();
    World& world = runtime.world();
    SceneObject* sphere = nullptr;
    {
        World::Build build(world);
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                SceneObject& o = world.create("box");
                o.transform().setPosition(boxPosition(column, row));
                o.add<BoxCollider>().setSize(kBoxSize);
            }
        }
        sphere = &world.create("sphere");
        SphereCollider& collider = sphere->add<SphereCollider>();
        collider.setRadius(kRadius);
        collider.setTrigger(true);
        sphere->add<RigidBody>().setKinematic(true);
    }
    Path path(static_cast<float>(state.range(0)));
    physics.physicsStep(runtime, kStep);  // the first step tests every new collider once
    std::size_t contacts = 0;
    for (auto _ : state) {
        sphere->transform().setPosition(path.next());
        physics.physicsStep(runtime, kStep);
        contacts += physics.contactCount();
    }
    benchmark::DoNotOptimize(contacts);
    state.counters["contacts/step"] =
        benchmark::Counter(static_cast<double>(contacts) / static_cast<double>(state.iterations()));
}

// Every object a convex shape crosses on its way, as a bare caller would collect them.
class AllOnTheWay : public btCollisionWorld::ConvexResultCallback {
  public:
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        ++hits;
        (void)result;
        return m_closestHitFraction;
    }
    std::size_t hits = 0;
};

// The same world stepped by bare calls; with `sweep`, the sphere is also swept along its move
// each step with the library's own convex sweep, which is what a bare caller needs not to miss
// the boxes it passes.
void bareStep(benchmark::State& state, bool sweep) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setForceUpdateAllAabbs(false);
    btBoxShape boxShape(btVector3(kBoxSize.x, kBoxSize.y, kBoxSize.z) * 0.5f);
    std::vector<std::unique_ptr<btCollisionObject>> boxes;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            auto box = std::make_unique<btCollisionObject>();
            box->setCollisionShape(&boxShape);
            const Vec3 p = boxPosition(column, row);
            box->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
            world.addCollisionObject(
                box.get(), btBroadphaseProxy::StaticFilter,
                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            box->forceActivationState(ISLAND_SLEEPING);
            boxes.push_back(std::move(box));
        }
    }
    btSphereShape sphereShape(kRadius);
    btCollisionObject sphere;
    sphere.setCollisionShape(&sphereShape);
    sphere.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
    sphere.forceActivationState(DISABLE_DEACTIVATION);
    world.addCollisionObject(&sphere, btBroadphaseProxy::DefaultFilter,
                             btBroadphaseProxy::AllFilter);
    Path path(static_cast<float>(state.range(0)));
    world.stepSimulation(kStep, 0, kStep);
    std::size_t contacts = 0;
    std::size_t swept = 0;
    for (auto _ : state) {
        const Vec3 p = path.next();
        const btTransform from = sphere.getWorldTransform();
        sphere.getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
        if (sweep) {
            AllOnTheWay onTheWay;
            world.convexSweepTest(&sphereShape, from, sphere.getWorldTransform(), onTheWay);
            swept += onTheWay.hits;
        }
        world.stepSimulation(kStep, 0, kStep);
        // Reading the contacts back is part of any step that reports them.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < m->getNumContacts(); ++j) {
                if (m->getContactPoint(j).getDistance() <= 1e-3f) {
                    ++contacts;
                    break;
                }
            }
        }
    }
    benchmark::DoNotOptimize(contacts);
    benchmark::DoNotOptimize(swept);
    state.counters["contacts/step"] =
        benchmark::Counter(static_cast<double>(contacts) / static_cast<double>(state.iterations()));
    world.removeCollisionObject(&sphere);
    for (auto& box : boxes) {
        world.removeCollisionObject(box.get());
    }
}

void bare(benchmark::State& state) {
    bareStep(state, false);
}

void bareSwept(benchmark::State& state) {
    bareStep(state, true);
}

}  // namespace

BENCHMARK(ours)->Name("PhysicsStep600/ours")->Arg(5)->Arg(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(bare)->Name("PhysicsStep600/bare")->Arg(5)->Arg(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareSwept)
    ->Name("PhysicsStep600/bare+librarySweep")
    ->Arg(5)
    ->Arg(120)
    ->Unit(benchmark::kMicrosecond);
