/*
 * Holds the GLSL of the main pass and hands it out by program. The sources carry no #version line,
 * since GlProgram::build() puts the context's prelude first, and GlScenePass puts the feature
 * #defines between that and the fragment source. Each vertex shader's outputs must match its
 * fragment shader's inputs by name and type, and the uniform names are those the scene's draws
 * set. Only the mesh fragment source varies with the features.
 */
#include "frontend/gl/GlSceneShaders.h"

namespace quorvik {

namespace {

// Attribute locations match GlMesh's constants; the matrix takes 4 to 7, one per column. The
// normal is turned by the model matrix's upper 3 by 3 part, which keeps its direction right under
// rotation and uniform scale; the fragment shader restores its length. Fog uses vDistance and the
// near fade vDepth: a point at (3, 0, -4) in view space has distance 5 but depth 4.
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
// Each mix of features is its own program (see GlScenePass::programFor), so a software renderer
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

// Takes the pixel's point on the far plane back to world space, divides by w and subtracts the eye
// to get the view direction. Its y drives the blend, and the square root makes the colour change
// fastest near the horizon: y = 0.25 is already halfway to the top colour, and y = -0.25 halfway
// to the darkened one.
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

// Camera-facing particle quads, their colour premultiplied by the soft dot's alpha.
const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uWorldToClip;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
)";

// Only the texture's alpha is read; the colour comes from the vertices. A texel alpha of 0.5 and a
// vertex alpha of 0.5 give 0.25, so a red of 0.8 leaves as 0.2, ready for a blend that adds the
// source unscaled.
const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 outColour;
void main() {
    float a = texture(uTexture, vUv).a * vColour.a;
    outColour = vec4(vColour.rgb * a, a);
}
)";

}  // namespace

const char* GlSceneShaders::vertex(Program program) {
    switch (program) {
        case Program::Mesh:
            return kMeshVertex;
        case Program::Sky:
            // Vertex ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3): one triangle
            // that covers the whole view, with the excess clipped away and no vertex buffer
            // needed.
            return kSkyVertex;
        case Program::Particles:
            return kParticleVertex;
    }
    return kMeshVertex;
}

// Some mesh features count only inside others: STRIPES and SLICED need MAIN_TEX, and STRIPES wins
// when both are set; GLOW_TEX needs GLOW, and GLOW_BAND needs GLOW_TEX. Without GLOW a surface
// gets a highlight instead: four squarings and a last product raise it to the 32nd power. The main
// pass's alpha is uSmoothness unless that is negative.
const char* GlSceneShaders::fragment(Program program) {
    switch (program) {
        case Program::Mesh:
            // For SLICED, take a 4 by 1 face with uSlice 0.25 throughout: the border is 0.25 units
            // wide, so u = 0.0625 reads the picture at 0.25, while u = 0.5 still reads 0.5.
            // Stripes are sharp up to a span of 0.1 and plain average from 0.4. The glow band
            // peaks at 1.0 when the span is near 0 and is all average from a span of 1. Vertex
            // shade up to 1 darkens the base colour; for lit surfaces the part above 1 adds light
            // that does not depend on direction.
            return kMeshFragment;
        case Program::Sky:
            return kSkyFragment;
        case Program::Particles:
            return kParticleFragment;
    }
    // Reached only by a value outside the enum.
    return kMeshFragment;
}

}  // namespace quorvik
