#include "racer/content/RoadMeshes.h"

#include <cmath>
#include <numbers>

#include "platform/content/MeshShapes.h"

namespace quorvik {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTyre = 0.12f;
constexpr float kGlass = 0.22f;
constexpr float kTrim = 0.45f;
constexpr float kLamp = 3.0f;
constexpr float kSkin = 0.8f;

void box(MeshData& m, Vec3 centre, Vec3 half, float shade = 1.0f) {
    MeshShapes::addBox(m, centre, half, shade);
}

// A wheel turning about x.
void wheel(MeshData& m, Vec3 centre, float radius, float halfWidth) {
    MeshShapes::addCylinder(m, centre - Vec3{halfWidth, 0, 0}, centre + Vec3{halfWidth, 0, 0},
                            radius, 14, kTyre);
    MeshShapes::addCylinder(m, centre - Vec3{halfWidth + 0.01f, 0, 0},
                            centre + Vec3{halfWidth + 0.01f, 0, 0}, radius * 0.45f, 10, kTrim);
}

// A rider sitting at `seat`, leaning forward by `lean` (0 upright, 1 tucked in).
void rider(MeshData& m, Vec3 seat, float lean, float suitShade) {
    const Vec3 shoulders = seat + Vec3{0, 0.62f - 0.22f * lean, 0.18f + 0.3f * lean};
    MeshShapes::addCylinder(m, seat + Vec3{0, 0.05f, 0}, shoulders, 0.17f, 10, suitShade);
    MeshShapes::addSphere(m, shoulders + Vec3{0, 0.24f, 0.06f}, 0.17f, 8, 12, 0.3f);
    MeshShapes::addSphere(m, shoulders + Vec3{0, 0.25f, 0.15f}, 0.12f, 6, 10, kGlass);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 hand = seat + Vec3{0.22f * side, 0.45f - 0.1f * lean, 0.62f};
        MeshShapes::addCylinder(m, shoulders + Vec3{0.16f * side, 0, 0}, hand, 0.06f, 6, suitShade);
        const Vec3 knee = seat + Vec3{0.2f * side, 0.05f, 0.35f};
        MeshShapes::addCylinder(m, seat + Vec3{0.12f * side, 0, 0}, knee, 0.08f, 6, suitShade);
        MeshShapes::addCylinder(m, knee, knee + Vec3{0, -0.35f, -0.1f}, 0.07f, 6, 0.3f);
    }
}

// Body, glass band, lamps and wheels of a road vehicle of the given size.
void vehicleShell(MeshData& m, float halfWidth, float length, float bodyHeight, float cabin,
                  float wheelRadius) {
    const float clearance = wheelRadius * 0.6f;
    box(m, {0, clearance + bodyHeight * 0.5f, 0}, {halfWidth, bodyHeight * 0.5f, length * 0.5f});
    // Tail lamps and a number plate at the back (-z), headlamps at the front.
    for (float side : {-1.0f, 1.0f}) {
        box(m, {side * (halfWidth - 0.25f), clearance + bodyHeight * 0.72f, -length * 0.5f - 0.02f},
            {0.2f, 0.09f, 0.03f}, kLamp);
        box(m, {side * (halfWidth - 0.3f), clearance + bodyHeight * 0.6f, length * 0.5f + 0.02f},
            {0.22f, 0.08f, 0.03f}, kLamp);
    }
    box(m, {0, clearance + bodyHeight * 0.35f, -length * 0.5f - 0.02f}, {0.3f, 0.09f, 0.02f}, 1.6f);
    box(m, {0, clearance + 0.05f, -length * 0.5f - 0.05f}, {halfWidth, 0.08f, 0.06f}, kTrim);
    const float axle = length * 0.5f - wheelRadius * 1.4f;
    for (float z : {-axle, axle}) {
        for (float side : {-1.0f, 1.0f}) {
            wheel(m, {side * (halfWidth - 0.12f), wheelRadius, z}, wheelRadius, 0.14f);
        }
    }
    (void)cabin;
}

}  // namespace

MeshData RoadMeshes::bike(int look) {
    // Each look differs in its wheels, its bodywork and how its rider sits; all about 0.8
    // wide, 1.5 high and 2.2 long.
    MeshData m;
    const float frontR = look == 3 ? 0.26f : (look == 2 ? 0.36f : 0.32f);
    const float rearR = look == 4 ? 0.36f : frontR;
    wheel(m, {0, frontR, 0.78f}, frontR, 0.08f + (look == 4 ? 0.04f : 0.0f));
    wheel(m, {0, rearR, -0.78f}, rearR, look == 4 ? 0.15f : 0.1f);
    const Vec3 seat{0, 0.78f, -0.3f};
    switch (look) {
        case 1:  // a naked street bike: tank, exposed engine, round lamp
            box(m, {0, 0.72f, 0.15f}, {0.2f, 0.14f, 0.32f});
            box(m, {0, 0.45f, 0.05f}, {0.18f, 0.14f, 0.25f}, kTrim);
            MeshShapes::addSphere(m, {0, 0.95f, 0.72f}, 0.11f, 6, 10, kLamp);
            MeshShapes::addCylinder(m, {0, 0.35f, 0.75f}, {0, 1.0f, 0.62f}, 0.04f, 6, kTrim);
            rider(m, seat, 0.4f, 0.35f);
            break;
        case 2:  // an off-road bike: tall, thin, high mudguards
            box(m, {0, 0.85f, 0.1f}, {0.13f, 0.12f, 0.35f});
            box(m, {0, 0.82f, 0.85f}, {0.09f, 0.03f, 0.25f});
            box(m, {0, 0.8f, -0.85f}, {0.09f, 0.04f, 0.3f});
            MeshShapes::addCylinder(m, {0, 0.4f, 0.78f}, {0, 1.1f, 0.55f}, 0.04f, 6, kTrim);
            rider(m, seat + Vec3{0, 0.12f, 0}, 0.2f, 0.9f);
            break;
        case 3:  // a scooter: a step-through shell and a front shield
            box(m, {0, 0.42f, -0.35f}, {0.24f, 0.2f, 0.5f});
            box(m, {0, 0.3f, 0.25f}, {0.2f, 0.06f, 0.3f});
            box(m, {0, 0.75f, 0.62f}, {0.24f, 0.4f, 0.07f});
            MeshShapes::addSphere(m, {0, 1.05f, 0.7f}, 0.09f, 6, 10, kLamp);
            rider(m, seat + Vec3{0, -0.1f, -0.05f}, 0.0f, 0.6f);
            break;
        case 4:  // a cruiser: long, low, wide rear tyre and swept bars
            box(m, {0, 0.62f, 0.1f}, {0.22f, 0.12f, 0.4f});
            box(m, {0, 0.45f, -0.1f}, {0.2f, 0.1f, 0.3f}, kTrim);
            MeshShapes::addCylinder(m, {0, 0.35f, 0.78f}, {0, 1.05f, 0.45f}, 0.05f, 6, kTrim);
            MeshShapes::addCylinder(m, {-0.35f, 1.05f, 0.4f}, {0.35f, 1.05f, 0.4f}, 0.03f, 6,
                                    kTrim);
            MeshShapes::addSphere(m, {0, 0.85f, 0.68f}, 0.13f, 6, 10, kLamp);
            rider(m, seat + Vec3{0, -0.15f, -0.1f}, 0.0f, 0.3f);
            break;
        case 5:  // a track bike: sharp fairing, tail hump, rider tucked flat
            box(m, {0, 0.62f, 0.35f}, {0.22f, 0.22f, 0.45f});
            box(m, {0, 0.86f, 0.55f}, {0.16f, 0.06f, 0.25f}, kGlass);
            box(m, {0, 0.8f, -0.55f}, {0.16f, 0.1f, 0.3f});
            box(m, {0, 0.4f, -0.05f}, {0.2f, 0.12f, 0.3f}, kTrim);
            box(m, {0, 0.62f, 0.81f}, {0.12f, 0.05f, 0.02f}, kLamp);
            rider(m, seat, 1.0f, 0.95f);
            break;
        default:  // a sport bike: full fairing, twin lamps
            box(m, {0, 0.6f, 0.3f}, {0.22f, 0.2f, 0.45f});
            box(m, {0, 0.85f, 0.5f}, {0.15f, 0.07f, 0.22f}, kGlass);
            box(m, {0, 0.72f, -0.5f}, {0.15f, 0.08f, 0.28f});
            box(m, {0, 0.4f, -0.05f}, {0.19f, 0.12f, 0.3f}, kTrim);
            for (float side : {-1.0f, 1.0f}) {
                box(m, {0.08f * side, 0.62f, 0.76f}, {0.05f, 0.04f, 0.02f}, kLamp);
            }
            rider(m, seat, 0.7f, kSkin);
            break;
    }
    // The tail lamp every bike shows the traffic behind it.
    box(m, {0, 0.82f, -0.86f}, {0.08f, 0.04f, 0.02f}, kLamp);
    return m;
}

MeshData RoadMeshes::car() {
    // A saloon: 2 wide, 1.5 high, 4.4 long.
    MeshData m;
    vehicleShell(m, 1.0f, 4.4f, 0.62f, 0.0f, 0.34f);
    box(m, {0, 1.13f, -0.2f}, {0.86f, 0.3f, 1.15f}, kGlass);
    box(m, {0, 1.45f, -0.2f}, {0.8f, 0.04f, 1.0f});
    return m;
}

MeshData RoadMeshes::van() {
    // A delivery van: 2.1 wide, 2.3 high, 5 long, with a tall box.
    MeshData m;
    vehicleShell(m, 1.05f, 5.0f, 0.7f, 0.0f, 0.36f);
    box(m, {0, 1.6f, -0.4f}, {1.05f, 0.68f, 2.1f});
    box(m, {0, 1.55f, 1.9f}, {0.95f, 0.4f, 0.45f}, kGlass);
    box(m, {0, 1.5f, -2.52f}, {0.02f, 0.62f, 0.01f}, kTrim);
    return m;
}

MeshData RoadMeshes::truck() {
    // A lorry: a cab and a long trailer, 2.6 wide, 3.6 high, 10 long.
    MeshData m;
    vehicleShell(m, 1.3f, 10.0f, 0.5f, 0.0f, 0.5f);
    box(m, {0, 2.15f, -1.1f}, {1.3f, 1.45f, 3.9f});
    box(m, {0, 1.75f, 4.1f}, {1.2f, 1.05f, 0.9f}, 0.85f);
    box(m, {0, 2.2f, 4.75f}, {1.05f, 0.45f, 0.26f}, kGlass);
    for (float y : {1.2f, 2.2f, 3.2f}) {
        box(m, {0, y, -5.02f}, {1.25f, 0.03f, 0.01f}, kTrim);
    }
    return m;
}

MeshData RoadMeshes::bus() {
    // A city bus: 2.6 wide, 3.3 high, 11 long, with a band of windows.
    MeshData m;
    vehicleShell(m, 1.3f, 11.0f, 2.7f, 0.0f, 0.5f);
    for (float side : {-1.0f, 1.0f}) {
        box(m, {side * 1.31f, 2.35f, 0.3f}, {0.01f, 0.5f, 4.8f}, kGlass);
    }
    box(m, {0, 2.45f, -5.51f}, {1.1f, 0.45f, 0.01f}, kGlass);
    box(m, {0, 3.25f, 0}, {1.2f, 0.08f, 5.2f}, kTrim);
    return m;
}

MeshData RoadMeshes::streetLight() {
    // A pole at the origin, 7 high, with an arm reaching 2 towards +x and a glowing lamp.
    MeshData m;
    MeshShapes::addCylinder(m, {0, 0, 0}, {0, 7.0f, 0}, 0.12f, 8, kTrim);
    MeshShapes::addCylinder(m, {0, 6.9f, 0}, {2.0f, 7.05f, 0}, 0.07f, 6, kTrim);
    box(m, {1.9f, 6.95f, 0}, {0.35f, 0.1f, 0.2f}, kTrim);
    box(m, {1.9f, 6.83f, 0}, {0.3f, 0.04f, 0.16f}, kLamp * 2.0f);
    return m;
}

MeshData RoadMeshes::tree() {
    // A trunk and two cones of leaves, 3 high from the ground.
    MeshData m;
    MeshShapes::addCylinder(m, {0, 0, 0}, {0, 1.0f, 0}, 0.12f, 6, 0.35f);
    MeshShapes::addCone(m, {0, 0.7f, 0}, {0, 2.2f, 0}, 0.6f, 10, 0.8f);
    MeshShapes::addCone(m, {0, 1.5f, 0}, {0, 3.0f, 0}, 0.45f, 10, 1.0f);
    return m;
}

MeshData RoadMeshes::coin() {
    // A disc 1 across in the xy plane, with a raised rim and a bright face.
    MeshData m;
    MeshShapes::addCylinder(m, {0, 0, -0.06f}, {0, 0, 0.06f}, 0.5f, 24, 1.0f);
    MeshShapes::addCylinder(m, {0, 0, -0.065f}, {0, 0, 0.065f}, 0.34f, 24, 1.5f);
    return m;
}

MeshData RoadMeshes::magnet() {
    // A horseshoe magnet: an arch and two legs with light tips, 1 across.
    MeshData m;
    constexpr int kSteps = 10;
    for (int i = 0; i < kSteps; ++i) {
        const float a0 = kPi * static_cast<float>(i) / kSteps;
        const float a1 = kPi * static_cast<float>(i + 1) / kSteps;
        MeshShapes::addCylinder(m, {0.32f * std::cos(a0), 0.1f + 0.32f * std::sin(a0), 0},
                                {0.32f * std::cos(a1), 0.1f + 0.32f * std::sin(a1), 0}, 0.12f, 8);
    }
    for (float side : {-1.0f, 1.0f}) {
        MeshShapes::addCylinder(m, {0.32f * side, 0.1f, 0}, {0.32f * side, -0.25f, 0}, 0.12f, 8);
        MeshShapes::addCylinder(m, {0.32f * side, -0.25f, 0}, {0.32f * side, -0.45f, 0}, 0.125f, 8,
                                2.2f);
    }
    return m;
}

MeshData RoadMeshes::nitrous() {
    // A nitrous bottle: body, shoulder, valve, 1 high, centred.
    MeshData m;
    MeshShapes::addCylinder(m, {0, -0.5f, 0}, {0, 0.2f, 0}, 0.22f, 16);
    MeshShapes::addCone(m, {0, 0.2f, 0}, {0, 0.42f, 0}, 0.22f, 16, 1.0f);
    MeshShapes::addCylinder(m, {0, 0.3f, 0}, {0, 0.5f, 0}, 0.06f, 8, kTrim);
    MeshShapes::addCylinder(m, {0, -0.15f, 0}, {0, 0.0f, 0}, 0.225f, 16, 2.2f);
    return m;
}

}  // namespace quorvik
