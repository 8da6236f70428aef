#pragma once

#include <string>

#include "frontend/gl/QuadBatch.h"
#include "frontend/gl/TextCache.h"
#include "frontend/gl/TextureLibrary.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/ui/TextAlignment.h"

namespace quorvik {

class Button;
class Camera;
class Canvas;
class Image;
class RawImage;
class Runtime;
class SceneObject;
class Text3D;
class TextLabel;
class UiRect;

// Draws the canvases in the order the UI service routes the pointer (canvases by sort order,
// then each canvas's objects in hierarchy order, later on top): images with their colour,
// picture and fill, raw images, text labels, buttons darkened while held and dimmed while not
// interactable; and the 3D texts of the world, seen through the main camera, with their rims.
class UiRenderer {
  public:
    UiRenderer(TextureLibrary& textures, TextCache& texts, QuadBatch& quads)
        : textures_(textures), texts_(texts), quads_(quads) {}

    void draw(Runtime& runtime);
    void drawWorldTexts(Runtime& runtime);

    // A text at a screen point of the drawing area (overlays use it): `pixelSize` high,
    // aligned by `alignment` about `at`.
    void drawText(const std::string& text, int pixelSize, const Vec2& at, TextAlignment alignment,
                  const Color& colour, bool shadow = true);

  private:
    // Maps a UI element's own canvas units (its rect centred on 0) to screen pixels.
    struct Frame {
        Vec2 origin;
        Vec2 ex;  // screen movement of one local unit along x
        Vec2 ey;
        Vec2 at(float x, float y) const { return origin + ex * x + ey * y; }
    };
    struct Style {
        float dim = 1.0f;  // colour multiplier (held or disabled buttons)
    };

    void drawObject(const Runtime& runtime, const Canvas& canvas, SceneObject& object, Style style,
                    const Button* held);
    static Frame frameOf(const Canvas& canvas, const SceneObject& object);
    void drawWorldText(const Camera& camera, const Text3D& text);
    void drawImage(const Image& image, const Vec2& size, const Frame& f, const Style& s);
    void drawRawImage(const RawImage& image, const Vec2& size, const Frame& f, const Style& s);
    void drawLabel(const TextLabel& label, const Vec2& size, const Frame& f, float canvasScale,
                   const Style& s);
    void drawSliced(const GlTexture& texture, const Vec2& size, const Frame& f,
                    const Color& colour);
    void drawRadial(GLuint texture, const Vec2& size, float amount, const Frame& f,
                    const Color& colour);
    void drawLocalRect(GLuint texture, const Frame& f, const Vec2& min, const Vec2& max,
                       const Vec2& uvMin, const Vec2& uvMax, const Color& colour);
    // The one drop shadow of every text, `pixels` its drawn height; `alpha` the text's own.
    void drawShadow(GLuint texture, const Frame& f, const Vec2& min, const Vec2& max, float pixels,
                    float alpha);
    void drawOutline(GLuint texture, const Frame& f, const Vec2& min, const Vec2& max, float width,
                     const Color& colour);
    // Where a box of `box` units sits inside `area` units (both centred on 0) for `alignment`.
    static Vec2 alignedMin(const Vec2& area, const Vec2& box, TextAlignment alignment);

    TextureLibrary& textures_;
    TextCache& texts_;
    QuadBatch& quads_;
};

}  // namespace quorvik
