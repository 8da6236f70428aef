#include "platform/content/GeneralContent.h"

#include <cmath>

#include "platform/content/ContentCatalog.h"
#include "platform/content/MeshShapes.h"
#include "platform/content/PictureShapes.h"

namespace quorvik {

namespace {

// A rounded button face, lighter at the top with a darker lip along the bottom edge; its
// corners stay unstretched. Both games' buttons and the test ads' close button wear it.
Picture buttonFace() {
    constexpr int kSize = 96;
    constexpr float kRadius = 30.0f;
    Picture p = PictureShapes::paintEach(kSize, kSize, [](Vec2 uv) {
        const float d = PictureShapes::tileDistance(uv, kSize, kSize, kRadius);
        // Lighter at the top, a darker lip along the bottom edge.
        float shade = 1.0f - 0.18f * uv.y;
        if (uv.y > 0.86f) {
            shade *= 0.72f;
        }
        if (d > -3.0f) {
            shade *= 0.85f;
        }
        Color c;
        PictureShapes::grey(shade, c, PictureShapes::coverage(d));
        return c;
    });
    p.border = 36;
    return p;
}

// A round soft spot: every particle.
Picture softDot() {
    return PictureShapes::paintEach(32, 32, [](Vec2 uv) {
        const float d = (uv - Vec2{0.5f, 0.5f}).length() * 2.0f;
        const float a = PictureShapes::clamp01(1.0f - d);
        return Color(1.0f, 1.0f, 1.0f, a * a);
    });
}

}  // namespace

void GeneralContent::enterInto(ContentCatalog& catalog) {
    catalog.addMesh("quad", Bounds::around({}, {0.5f, 0.5f, 0.0f}), MeshShapes::quad);
    catalog.addMesh("plane", Bounds::around({}, {5.0f, 0.0f, 5.0f}), MeshShapes::plane);
    catalog.addMesh("box", Bounds::around({}, {0.5f, 0.5f, 0.5f}), MeshShapes::box);
    catalog.addMesh("sphere", Bounds::around({}, {0.5f, 0.5f, 0.5f}), MeshShapes::sphere);
    catalog.addMesh("cylinder", Bounds::around({}, {0.5f, 1.0f, 0.5f}), MeshShapes::cylinder);
    catalog.addMesh("tube", Bounds::around({}, {0.5f, 0.5f, 0.5f}), MeshShapes::tube);
    catalog.addPicture("button", buttonFace);
    catalog.addPicture("soft_dot", softDot);
}

}  // namespace quorvik
