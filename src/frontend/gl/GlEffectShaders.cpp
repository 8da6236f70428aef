#include "frontend/gl/GlEffectShaders.h"

namespace quorvik {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uTransform;
out vec2 vUv;
void main() {
    vec4 p = uTransform * vec4(aPosition, 1.0);
    vUv = p.xy * 0.5 + 0.5;
    gl_Position = vec4(p.xy, 0.0, 1.0);
}
)";

const char* kCopy = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
out vec4 outColour;
void main() { outColour = vec4(texture(_MainTex, vUv).rgb, 1.0); }
)";

// Four bilinear reads, each of a 2x2 block of the picture, half a target texel away along the
// diagonals: together they take in the picture texels around this one that a bilinear read of
// the target here can reach (all but a glossy line a single texel thin through the middle).
const char* kGlossMask = R"(
in vec2 vUv;
out vec4 outColour;
uniform sampler2D _MainTex;
uniform vec2 uReach;
void main() {
    vec2 step = uReach / vec2(textureSize(_MainTex, 0));
    vec2 across = vec2(step.x, -step.y);
    float glossy = max(max(texture(_MainTex, vUv + step).a, texture(_MainTex, vUv - step).a),
                       max(texture(_MainTex, vUv + across).a, texture(_MainTex, vUv - across).a));
    if (glossy <= 0.0) {
        discard;
    }
    outColour = vec4(0.0);
}
)";

// Shared by the passes of the reflection: a world point from a screen place and its depth.
#define REFLECTION_COMMON                                                         \
    "in vec2 vUv;\n"                                                              \
    "out vec4 outColour;\n"                                                       \
    "uniform sampler2D _CameraDepthTexture;\n"                                    \
    "uniform mat4 _ViewProj;\n"                                                   \
    "uniform mat4 _InvViewProj;\n"                                                \
    "uniform vec4 _Params1;\n"                                                    \
    "vec3 worldAt(vec2 uv, float depth) {\n"                                      \
    "    vec4 p = _InvViewProj * vec4(uv * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);\n" \
    "    return p.xyz / p.w;\n"                                                   \
    "}\n"

// Pass 0: from each glossy pixel (smoothness in the picture's alpha), march the view ray
// mirrored about the surface's normal (from the depths around it) through the depth buffer. The
// march runs in clip space, where the ray is a straight line (one multiply-add a step), and
// compares view depths (clip w): the first step that ends behind what the screen shows there is
// narrowed down by a few halvings, and it is a hit when it lies behind that surface by less than
// the thickness. (An orthographic camera has no view depth in w, so it shows no reflections.) The
// hit's colour is faded towards the screen's edges and the end of the ray, and scaled by the
// enhancer; rgb carries it premultiplied by that strength (alpha), so blurs and blends stay right
// where rays found nothing.
const char* kTrace = REFLECTION_COMMON R"(
uniform sampler2D _MainTex;
#if defined(QUALITY_HIGH)
const int kSteps = 32;
const int kHalvings = 5;
#elif defined(QUALITY_LOW)
const int kSteps = 8;
const int kHalvings = 2;
#else
const int kSteps = 16;
const int kHalvings = 3;
#endif

vec4 clipStart;
vec4 clipStep;
vec4 wRow;

// How far the ray's point after `steps` steps lies behind the surface the screen shows at its
// place (negative: in front), with that place.
float behind(float steps, out vec2 uv) {
    vec4 clip = clipStart + clipStep * steps;
    vec2 ndc = clip.xy / max(clip.w, 1e-6);
    uv = ndc * 0.5 + 0.5;
    // The depth texel under the point, read as it is (depths are not to be filtered anyway).
    ivec2 size = textureSize(_CameraDepthTexture, 0);
    float depth = texelFetch(_CameraDepthTexture, clamp(ivec2(uv * vec2(size)), ivec2(0), size - 1), 0).r;
    // The view depth of the surface seen there, from the inverse's last row.
    float seen = 1.0 / dot(wRow, vec4(ndc, depth * 2.0 - 1.0, 1.0));
    return clip.w - seen;
}

bool onScreen(vec2 uv) {
    return all(greaterThanEqual(uv, vec2(0.0))) && all(lessThanEqual(uv, vec2(1.0)));
}

vec3 worldNear(vec2 uv) {
    return worldAt(uv, texture(_CameraDepthTexture, uv).r);
}

// The surface's normal from the depths around it, facing the eye: along each axis the nearer
// neighbour, so that a pixel at an edge takes its own surface's slope.
vec3 normalAt(vec2 uv, vec3 centre, vec3 eyeRay) {
    vec2 texel = 1.0 / vec2(textureSize(_CameraDepthTexture, 0));
    vec3 right = worldNear(uv + vec2(texel.x, 0.0)) - centre;
    vec3 left = centre - worldNear(uv - vec2(texel.x, 0.0));
    vec3 up = worldNear(uv + vec2(0.0, texel.y)) - centre;
    vec3 down = centre - worldNear(uv - vec2(0.0, texel.y));
    vec3 dx = dot(right, right) < dot(left, left) ? right : left;
    vec3 dy = dot(up, up) < dot(down, down) ? up : down;
    vec3 n = normalize(cross(dx, dy));
    return dot(n, eyeRay) > 0.0 ? -n : n;
}

void main() {
    float depth = texture(_CameraDepthTexture, vUv).r;
    float smoothness = texture(_MainTex, vUv).a;
    if (depth >= 1.0 || smoothness < 0.01) {
        outColour = vec4(0.0);
        return;
    }
    vec3 origin = worldAt(vUv, depth);
    vec3 eyeRay = normalize(origin - worldAt(vUv, 0.0));
    vec3 normal = normalAt(vUv, origin, eyeRay);
    vec3 dir = reflect(eyeRay, normal);
    clipStart = _ViewProj * vec4(origin + normal * 0.01, 1.0);
    clipStep = _ViewProj * vec4(dir * (_Params1.x / float(kSteps)), 0.0);
    wRow = vec4(_InvViewProj[0][3], _InvViewProj[1][3], _InvViewProj[2][3], _InvViewProj[3][3]);
    // Every step is taken, with no early way out: loops that sample and leave early are slow
    // on a software renderer. The first step behind a surface counts; leaving the screen or
    // passing behind the eye ends the ray.
    float crossing = 0.0;
    bool going = true;
    vec2 uv;
    for (int i = 1; i <= kSteps; ++i) {
        float gap = behind(float(i), uv);
        going = going && onScreen(uv) && clipStart.w + clipStep.w * float(i) > 0.0;
        crossing = going && crossing == 0.0 && gap > 0.0 ? float(i) : crossing;
    }
    if (crossing == 0.0) {
        outColour = vec4(0.0);
        return;
    }
    float a = crossing - 1.0;
    float b = crossing;
    for (int k = 0; k < kHalvings; ++k) {
        float mid = 0.5 * (a + b);
        if (behind(mid, uv) > 0.0) {
            b = mid;
        } else {
            a = mid;
        }
    }
    float gap = behind(b, uv);
    if (gap > _Params1.y || !onScreen(uv)) {
        outColour = vec4(0.0);
        return;
    }
    vec2 edge = smoothstep(0.0, 0.08, uv) * smoothstep(0.0, 0.08, 1.0 - uv);
    float reach = 1.0 - smoothstep(0.6, 1.0, b / float(kSteps));
    float strength = clamp(edge.x * edge.y * reach * _Params1.z, 0.0, 1.0);
    outColour = vec4(texture(_MainTex, uv).rgb * strength, strength);
}
)";

// Pass 1: one direction of a tent blur, `_BlurParams` = (x step, y step, reach, 0) in texels
// of the texture blurred. Seven taps spread over the reach (one texel apart for a reach of 3),
// bilinear in between, read in five samples: written out with no loop, which a software
// renderer samples far faster.
const char* kBlur = R"(
in vec2 vUv;
out vec4 outColour;
uniform sampler2D _ReflectionTexture;
uniform vec4 _BlurParams;
void main() {
    float reach = clamp(_BlurParams.z, 0.0, 10.0) / 3.0;
    vec2 step = _BlurParams.xy * reach / vec2(textureSize(_ReflectionTexture, 0));
    // The taps one and two steps out (weights 0.75 and 0.5) are read as one bilinear sample
    // between them, 1.4 steps out with their summed weight: exact when a step is one texel.
    vec4 sum = texture(_ReflectionTexture, vUv);
    sum += 1.25 * (texture(_ReflectionTexture, vUv + 1.4 * step) +
                   texture(_ReflectionTexture, vUv - 1.4 * step));
    sum += 0.25 * (texture(_ReflectionTexture, vUv + 3.0 * step) +
                   texture(_ReflectionTexture, vUv - 3.0 * step));
    outColour = sum / 4.0;
}
)";

// Pass 2: this frame's reflections blended into the history, which is read where this pixel's
// surface was on screen in the last frame; off the last frame's screen the history restarts.
const char* kAccumulate = REFLECTION_COMMON R"(
uniform sampler2D _ReflectionTexture;
uniform sampler2D _PreAccumulationTexture;
uniform mat4 _PreViewProj;
void main() {
    // This frame's reflections have the target's size: read texel for texel.
    ivec2 texel = ivec2(vUv * vec2(textureSize(_ReflectionTexture, 0)));
    vec4 current = texelFetch(_ReflectionTexture, texel, 0);
    float depth = texture(_CameraDepthTexture, vUv).r;
    vec4 clip = _PreViewProj * vec4(worldAt(vUv, depth), 1.0);
    // The sky has no surface to follow: it stays in place.
    vec2 before = depth < 1.0 ? clip.xy / max(clip.w, 1e-6) * 0.5 + 0.5 : vec2(vUv);
    bool seen = clip.w > 0.0 && all(greaterThanEqual(before, vec2(0.0))) &&
                all(lessThanEqual(before, vec2(1.0)));
    vec4 history = texture(_PreAccumulationTexture, before);
    outColour = seen ? mix(history, current, _Params1.w) : current;
}
)";

// Pass 3: the frame with its reflections over it, as much as each surface is smooth; with
// USE_SMOOTHNESS rougher surfaces take the blurred reflections.
const char* kComposite = R"(
in vec2 vUv;
out vec4 outColour;
uniform sampler2D _MainTex;
uniform sampler2D _AccumulationTexture;
uniform sampler2D _SmoothnessTexture;
void main() {
#ifdef SMALLER_SOURCE
    // The picture was drawn smaller than the screen: this pass enlarges it too, filtered.
    vec4 source = texture(_MainTex, vUv);
#else
    // The source has the destination's size: its own texel, with no filtering to pay for.
    vec4 source = texelFetch(_MainTex, ivec2(vUv * vec2(textureSize(_MainTex, 0))), 0);
#endif
    float smoothness = source.a;
    // Most of a frame is matt: it is passed on without reading the reflections.
    if (smoothness < 0.004) {
        outColour = vec4(source.rgb, 1.0);
        return;
    }
    vec4 reflection = texture(_AccumulationTexture, vUv);
#ifdef USE_SMOOTHNESS
    reflection = mix(texture(_SmoothnessTexture, vUv), reflection, smoothness);
#endif
    float amount = reflection.a * smoothness;
    outColour = vec4(source.rgb * (1.0 - amount) + reflection.rgb * smoothness, 1.0);
}
)";

#undef REFLECTION_COMMON

}  // namespace

const GlEffectShaders::Shader* GlEffectShaders::find(std::string_view name) {
    static const std::vector<Shader> shaders = {
        {"screen_space_reflection",
         {"QUALITY_HIGH", "QUALITY_MIDDLE", "QUALITY_LOW", "USE_SMOOTHNESS"},
         {{kTrace, Reach::Glossy}, {kBlur}, {kAccumulate, Reach::Glossy}, {kComposite}}},
    };
    for (const Shader& s : shaders) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

const char* GlEffectShaders::vertexSource() {
    return kVertex;
}

const char* GlEffectShaders::copySource() {
    return kCopy;
}

const char* GlEffectShaders::glossMaskSource() {
    return kGlossMask;
}

}  // namespace quorvik
