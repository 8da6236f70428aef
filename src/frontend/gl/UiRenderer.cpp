/*
 * Turns UI objects and texts into textured quads and triangles for the shared QuadBatch. draw()
 * walks each canvas's object tree depth first, handing a dim factor down, and gives an object with
 * an enabled UiRect a Frame that maps its local units to screen pixels. The image and label
 * methods then work in local units and reach the batch through drawLocalRect, or as triangles for
 * a radial fill. drawWorldTexts() uses no Frame and projects each corner through the main camera.
 * Things are submitted back to front, so the order of the calls matters.
 */
#include "frontend/gl/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

namespace quorvik {

namespace {

// The dim factors multiply down the tree: a held button inside a disabled one is drawn at 0.72 *
// 0.55 = 0.396 of its colour.
constexpr float kHeldDim = 0.72f;
constexpr float kDisabledDim = 0.55f;
constexpr int kRadialSteps = 72;
// Eight copies around the glyphs: enough for a rim a few pixels wide to look solid.
constexpr std::array<Vec2, 8> kAround = {{{1, 0},
                                          {0.7071f, 0.7071f},
                                          {0, 1},
                                          {-0.7071f, 0.7071f},
                                          {-1, 0},
                                          {-0.7071f, -0.7071f},
                                          {0, -1},
                                          {0.7071f, -0.7071f}}};

// Alpha stays as it is, so a dimmed element gets darker but no more transparent.
Color dimmed(Color c, float dim) {
    c.r *= dim;
    c.g *= dim;
    c.b *= dim;
    return c;
}

}  // namespace

// Returns the box's lower left corner, with y growing upwards. In an area of 200 x 100, a box of
// 80 x 20 lands at (-100, 30) for TopLeft and at (20, -10) for Right. A box larger than the area
// is not clamped and sticks out.
Vec2 UiRenderer::alignedMin(const Vec2& area, const Vec2& box, TextAlignment alignment) {
    float x = -box.x * 0.5f;
    float y = -box.y * 0.5f;
    switch (alignment) {
        case TextAlignment::TopLeft:
        case TextAlignment::Left:
        case TextAlignment::BottomLeft:
            x = -area.x * 0.5f;
            break;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight:
            x = area.x * 0.5f - box.x;
            break;
        default:
            break;
    }
    // Each switch settles one axis, and an alignment it does not list keeps the centred start
    // value: Left moves x only, Top moves y only.
    switch (alignment) {
        case TextAlignment::TopLeft:
        case TextAlignment::Top:
        case TextAlignment::TopRight:
            y = area.y * 0.5f - box.y;
            break;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight:
            y = -area.y * 0.5f;
            break;
        default:
            break;
    }
    return {x, y};
}

// Three points describe the whole mapping as long as it is affine, so rotation and scale end up in
// the two axes. If the origin lands at (400, 300) and the unit points at (402, 300) and (400,
// 302), then ex is (2, 0), ey is (0, 2), and local (10, 5) is drawn at (420, 310).
UiRenderer::Frame UiRenderer::frameOf(const Canvas& canvas, const SceneObject& object) {
    const Transform& t = object.transform();
    const Vec2 origin = canvas.worldToScreen(t.transformPoint(Vec3::zero()));
    return {origin, canvas.worldToScreen(t.transformPoint(Vec3::right())) - origin,
            canvas.worldToScreen(t.transformPoint(Vec3::up())) - origin};
}

void UiRenderer::draw(Runtime& runtime) {
    const Button* held = nullptr;
    const Input* input = runtime.service<Input>();
    if (const Ui* ui = runtime.service<Ui>();
        ui != nullptr && input != nullptr && input->pointerHeld()) {
        // Asked only while the pointer is down; otherwise `held` stays null and no button gets the
        // held dim.
        held = ui->pressedButton();
    }
    for (Canvas* canvas : Ui::canvasesBottomUp(runtime.world())) {
        drawObject(runtime, *canvas, canvas->object(), {}, held);
    }
}

// `style` comes by value, so what a button does to it reaches this object and its descendants but
// not its siblings.
void UiRenderer::drawObject(const Runtime& runtime, const Canvas& canvas, SceneObject& object,
                            Style style, const Button* held) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.activeInHierarchy() || object.isDestroyRequested()) {
        return;
    }
    for (const Button* b : object.getAll<Button>()) {
        if (!b->isActiveAndEnabled()) {
            continue;
        }
        // The held test comes first: a held button that is not interactable gets 0.72 alone, not
        // both factors. Several enabled buttons on one object each apply their own.
        if (b == held) {
            style.dim *= kHeldDim;
        } else if (!b->interactable) {
            style.dim *= kDisabledDim;
        }
    }
    // An object without an enabled rect draws nothing itself, but its children are still visited
    // below.
    const UiRect* rect = object.get<UiRect>();
    if (rect != nullptr && rect->isActiveAndEnabled()) {
        const Frame f = frameOf(canvas, object);
        const Vec2 size = rect->boxSize(canvas);
        // A box scaled to nothing (a parked popup) draws nothing.
        if (std::abs(f.ex.x * f.ey.y - f.ex.y * f.ey.x) > 1e-8f) {
            // Images go first, then raw images, then labels, so a label on the same object as a
            // picture stays readable on top of it.
            for (const Image* image : object.getAll<Image>()) {
                if (image->isActiveAndEnabled()) {
                    drawImage(*image, size, f, style);
                }
            }
            for (const RawImage* image : object.getAll<RawImage>()) {
                if (image->isActiveAndEnabled()) {
                    drawRawImage(*image, size, f, style);
                }
            }
            for (const TextLabel* label : object.getAll<TextLabel>()) {
                if (label->isActiveAndEnabled()) {
                    drawLabel(*label, size, f, canvas.scale(), style);
                }
            }
        }
    }
    // Children follow their parent's own content and therefore cover it. They are visited even
    // when the parent's box is scaled to nothing, and each is tested with its own frame.
    for (SceneObject* child : object.children()) {
        drawObject(runtime, canvas, *child, style, held);
    }
}

void UiRenderer::drawLocalRect(GLuint texture, const Frame& f, const Vec2& min, const Vec2& max,
                               const Vec2& uvMin, const Vec2& uvMax, const Color& colour) {
    // Pictures have their first row at the top: v grows downwards.
    quads_.quad(texture,
                {QuadBatch::Corner{f.at(min.x, min.y), {uvMin.x, uvMax.y}},
                 QuadBatch::Corner{f.at(max.x, min.y), {uvMax.x, uvMax.y}},
                 QuadBatch::Corner{f.at(max.x, max.y), {uvMax.x, uvMin.y}},
                 QuadBatch::Corner{f.at(min.x, max.y), {uvMin.x, uvMin.y}}},
                colour);
}

// Splits the picture into nine cells: the corners keep their proportions, the edges stretch along
// one axis and the middle along both. With a border of 16 and a size of 100 x 20, b is min(16, 10)
// = 10, and the middle row has no height.
void UiRenderer::drawSliced(const GlTexture& texture, const Vec2& size, const Frame& f,
                            const Color& colour) {
    // The border keeps one canvas unit per picture pixel, at most half the shorter side.
    const float b = std::min(static_cast<float>(texture.border), std::min(size.x, size.y) * 0.5f);
    // The texture shares use the full border even when b was cut down, so tight corners shrink
    // instead of being cropped. A border of 16 in a picture 64 wide gives 0.25.
    const float bu = static_cast<float>(texture.border) / static_cast<float>(texture.width);
    const float bv = static_cast<float>(texture.border) / static_cast<float>(texture.height);
    const float xs[4] = {-size.x * 0.5f, -size.x * 0.5f + b, size.x * 0.5f - b, size.x * 0.5f};
    // Runs from top to bottom, unlike xs, to keep step with vs; that is why a cell's lower edge is
    // ys[j + 1].
    const float ys[4] = {size.y * 0.5f, size.y * 0.5f - b, -size.y * 0.5f + b, -size.y * 0.5f};
    const float us[4] = {0.0f, bu, 1.0f - bu, 1.0f};
    const float vs[4] = {0.0f, bv, 1.0f - bv, 1.0f};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            drawLocalRect(texture.id, f, {xs[i], ys[j + 1]}, {xs[i + 1], ys[j]}, {us[i], vs[j]},
                          {us[i + 1], vs[j + 1]}, colour);
        }
    }
}

void UiRenderer::drawRadial(GLuint texture, const Vec2& size, float amount, const Frame& f,
                            const Color& colour) {
    // Sweeps clockwise from the top, as a countdown ring does.
    const auto edgePoint = [&](float angle) {
        // Sine for x and cosine for y put angle 0 at the top and make growing angles turn to the
        // right.
        const Vec2 d{std::sin(angle), std::cos(angle)};
        // The distance along d to the vertical sides; ty is the same for the horizontal ones, and
        // the nearer side wins. The huge value rules out a side that d runs parallel to. For a
        // size of 100 x 60 and a quarter turn, tx is 50, so the point is (50, 0) with texture
        // coordinates (1, 0.5).
        const float tx = std::abs(d.x) > 1e-6f ? size.x * 0.5f / std::abs(d.x) : 1e9f;
        const float ty = std::abs(d.y) > 1e-6f ? size.y * 0.5f / std::abs(d.y) : 1e9f;
        const Vec2 p = d * std::min(tx, ty);
        return QuadBatch::Corner{f.at(p.x, p.y), {p.x / size.x + 0.5f, 0.5f - p.y / size.y}};
    };
    const QuadBatch::Corner centre{f.at(0.0f, 0.0f), {0.5f, 0.5f}};
    // Steps follow the filled share, so a slice stays about 5 degrees wide: an amount of 0.25
    // gives 18 slices over 90 degrees. A tiny amount still gets one.
    const int steps = std::max(1, static_cast<int>(std::ceil(kRadialSteps * amount)));
    const float sweep = amount * 2.0f * std::numbers::pi_v<float>;
    for (int k = 0; k < steps; ++k) {
        const float a0 = sweep * static_cast<float>(k) / static_cast<float>(steps);
        // The end of one slice is computed just as the start of the next, so neighbours share an
        // edge without a gap.
        const float a1 = sweep * static_cast<float>(k + 1) / static_cast<float>(steps);
        quads_.triangle(texture, centre, edgePoint(a0), edgePoint(a1), colour);
    }
}

void UiRenderer::drawImage(const Image& image, const Vec2& size, const Frame& f, const Style& s) {
    const GlTexture& texture =
        image.picture.empty() ? textures_.white() : textures_.get(image.picture);
    const Color colour = dimmed(image.color(), s.dim);
    // An image without a fill method counts as full, whatever its fillAmount says.
    const float amount = image.fillMethod == FillMethod::None ? 1.0f : image.fillAmount();
    const Vec2 half = size * 0.5f;
    if (amount <= 0.0f || colour.a <= 0.0f) {
        return;
    }
    // Partial fills come before the border test and stretch the picture over the box without
    // slicing; a full one falls through to the sliced or plain drawing.
    if (image.fillMethod == FillMethod::Radial && amount < 1.0f) {
        drawRadial(texture.id, size, amount, f, colour);
    } else if (image.fillMethod == FillMethod::Horizontal && amount < 1.0f) {
        // The texture is cut along with the box, so the picture is uncovered rather than squeezed:
        // a width of 200 at 0.25 covers x from -100 to -50 with u from 0 to 0.25.
        drawLocalRect(texture.id, f, -half, {-half.x + size.x * amount, half.y}, {0, 0},
                      {amount, 1}, colour);
    } else if (texture.border > 0) {
        drawSliced(texture, size, f, colour);
    } else {
        drawLocalRect(texture.id, f, -half, half, {0, 0}, {1, 1}, colour);
    }
}

// Raw images know neither fill nor border: the whole picture is stretched over the box.
void UiRenderer::drawRawImage(const RawImage& image, const Vec2& size, const Frame& f,
                              const Style& s) {
    const GlTexture& texture =
        image.picture.empty() ? textures_.white() : textures_.get(image.picture);
    const Vec2 half = size * 0.5f;
    drawLocalRect(texture.id, f, -half, half, {0, 0}, {1, 1}, dimmed(image.color(), s.dim));
}

void UiRenderer::drawLabel(const TextLabel& label, const Vec2& size, const Frame& f,
                           float canvasScale, const Style& s) {
    const Color colour = dimmed(label.color(), s.dim);
    // Leaving before the cache is asked means an empty or fully transparent label costs no
    // texture.
    if (label.text.empty() || colour.a <= 0.0f) {
        return;
    }
    // Drawn at the label's size on screen without its object's scale, so a label that grows
    // or shrinks in a tween reuses one texture.
    const int pixels =
        TextCache::drawnSize(static_cast<int>(std::lround(label.fontSize * canvasScale)));
    const GlTexture* texture = texts_.get(label.text, pixels);
    if (texture == nullptr) {
        return;
    }
    // Goes by the size really drawn, which drawnSize may have changed from the one asked for. A
    // font size of 30 drawn at 60 pixels gives 0.5, so a texture 200 pixels wide covers 100 units;
    // the object's own scale comes in later through the frame.
    const float unitsPerPixel = label.fontSize / static_cast<float>(pixels);
    const Vec2 box{static_cast<float>(texture->width) * unitsPerPixel,
                   static_cast<float>(texture->height) * unitsPerPixel};
    const Vec2 min = alignedMin(size, box, label.alignment);
    // Shadow, rim and glyphs must go in this order, each covering part of the one before.
    drawShadow(texture->id, f, min, min + box, static_cast<float>(pixels), colour.a);
    if (label.outlineWidth > 0.0f) {
        Color rim = dimmed(label.outlineColor, s.dim);
        // Ties the rim to the text's alpha, so both fade out together.
        rim.a *= colour.a;
        drawOutline(texture->id, f, min, min + box, label.outlineWidth, rim);
    }
    drawLocalRect(texture->id, f, min, min + box, {0, 0}, {1, 1}, colour);
}

void UiRenderer::drawShadow(GLuint texture, const Frame& f, const Vec2& min, const Vec2& max,
                            float pixels, float alpha) {
    // A soft drop shadow keeps light text legible over the bright tube.
    Frame shadow = f;
    // One pixel of drop per 24 of height, within limits: 48 pixels give 2, 12 give 1 and 240 give
    // 5.
    const float drop = std::clamp(pixels / 24.0f, 1.0f, 5.0f);
    // Added to the origin in screen pixels, not along the frame's axes, so the shadow falls down
    // and to the right even for a rotated label.
    shadow.origin += Vec2{drop, -drop};
    drawLocalRect(texture, shadow, min, max, {0, 0}, {1, 1},
                  Color(0.0f, 0.0f, 0.05f, 0.45f * alpha));
}

void UiRenderer::drawOutline(GLuint texture, const Frame& f, const Vec2& min, const Vec2& max,
                             float width, const Color& colour) {
    for (const Vec2& d : kAround) {
        Frame copy = f;
        // The offset passes through the frame, so the rim's width is in local units and scales and
        // turns with the label: with ex at (2, 0), a width of 3 shifts the first copy 6 pixels.
        copy.origin = f.at(d.x * width, d.y * width);
        drawLocalRect(texture, copy, min, max, {0, 0}, {1, 1}, colour);
    }
}

void UiRenderer::drawText(const std::string& text, int pixelSize, const Vec2& at,
                          TextAlignment alignment, const Color& colour, bool shadow) {
    const int pixels = TextCache::drawnSize(pixelSize);
    const GlTexture* texture = texts_.get(text, pixels);
    if (texture == nullptr) {
        return;
    }
    // Brings the texture back to the requested height when the cache draws at another size: 20
    // asked for and 40 drawn gives 0.5.
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(pixels);
    const Vec2 box{static_cast<float>(texture->width) * scale,
                   static_cast<float>(texture->height) * scale};
    // With an empty area the alignment says which part of the text rests on `at`: TopLeft puts the
    // text to the right of the point and below it.
    const Vec2 min = alignedMin({}, box, alignment);
    // Unit axes make one local unit one screen pixel.
    const Frame f{at, {1, 0}, {0, 1}};
    if (shadow) {
        drawShadow(texture->id, f, min, min + box, static_cast<float>(pixelSize), colour.a);
    }
    drawLocalRect(texture->id, f, min, min + box, {0, 0}, {1, 1}, colour);
}

void UiRenderer::drawWorldTexts(Runtime& runtime) {
    const World& world = runtime.world();
    const Camera* camera = Camera::main(world);
    if (camera == nullptr) {
        return;
    }
    for (const Text3D* text : world.findComponents<Text3D>()) {
        if (text->isActiveAndEnabled() && !text->text.empty()) {
            drawWorldText(*camera, *text);
        }
    }
}

void UiRenderer::drawWorldText(const Camera& camera, const Text3D& text) {
    const Transform& t = text.transform();
    const Vec3 base = camera.worldToScreenPoint(t.transformPoint(Vec3::zero()));
    // One line height above the base within the text's plane; the screen distance between the two
    // points tells how many pixels a line takes from this viewpoint.
    const Vec3 top = camera.worldToScreenPoint(t.transformPoint({0, text.lineHeight, 0}));
    // A point at or before the near plane has no usable projection, so the text is dropped whole.
    if (base.z <= camera.nearClip || top.z <= camera.nearClip) {
        return;
    }
    const float linePixels = (Vec2{top.x, top.y} - Vec2{base.x, base.y}).length();
    const GlTexture* texture =
        texts_.get(text.text, TextCache::drawnSize(static_cast<int>(std::lround(linePixels))));
    if (texture == nullptr) {
        return;
    }
    // The texture holds all the lines, so its height is matched to all of them. Two lines of
    // height 0.5 make a box 1.0 high; a texture 80 pixels high then gives 0.0125 units per pixel.
    const float lines =
        1.0f + static_cast<float>(std::count(text.text.begin(), text.text.end(), '\n'));
    const float unitsPerPixel = text.lineHeight * lines / static_cast<float>(texture->height);
    const Vec2 box{static_cast<float>(texture->width) * unitsPerPixel, text.lineHeight * lines};
    const Vec2 min = alignedMin({}, box, text.alignment);
    // `shift` moves the whole text within its own plane, in world units.
    const auto draw = [&](const Vec2& shift, const Color& colour) {
        // Each corner is projected by itself, so a text turned away from the camera narrows with
        // distance.
        const auto corner = [&](float x, float y, float u, float v) {
            const Vec3 p =
                camera.worldToScreenPoint(t.transformPoint({x + shift.x, y + shift.y, 0}));
            return QuadBatch::Corner{{p.x, p.y}, {u, v}};
        };
        quads_.quad(
            texture->id,
            {corner(min.x, min.y, 0, 1), corner(min.x + box.x, min.y, 1, 1),
             corner(min.x + box.x, min.y + box.y, 1, 0), corner(min.x, min.y + box.y, 0, 0)},
            colour);
    };
    if (text.outlineWidth > 0.0f) {
        Color rim = text.outlineColor;
        rim.a *= text.color().a;
        // The rim copies go before the text, which then covers their middle. Their shift is in the
        // text's plane, so the rim shrinks with distance too.
        for (const Vec2& d : kAround) {
            draw(d * text.outlineWidth, rim);
        }
    }
    draw({}, text.color());
}

}  // namespace quorvik
