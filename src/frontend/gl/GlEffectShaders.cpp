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
void main() { outColour = texture(_MainTex, vUv); }
)";

// Shared by the passes of the reflection: a world point from a screen place and its depth.
#define REFLECTION_COMMON                                                         \
    "in vec2 vUv;\n"                                                              \
    "out vec4 outColour;\n"                                                       \
    "uniform sampler2D _CameraDepthTexture;\n"                                    \
    "uniform sampler2D _CameraNormalsTexture;\n"                                  \
    "uniform mat4 _ViewProj;\n"                                                   \
    "uniform mat4 _InvViewProj;\n"                                                \
    "uniform vec4 _Params1;\n"                                                    \
    "vec3 worldAt(vec2 uv, float depth) {\n"                                      \
    "    vec4 p = _InvViewProj * vec4(uv * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);\n" \
    "    return p.xyz / p.w;\n"                                                   \
    "}\n"

// Pass 0: from each glossy pixel, march the view ray mirrored about the surface's normal
// through the depth buffer. A step that ends behind what the screen shows there, by less than
// the thickness, is a hit; a few halvings of the last step find where it crossed. The hit's
// colour is faded towards the screen's edges and the end of the ray, and scaled by the
// enhancer; rgb carries it premultiplied by that strength (alpha), so blurs and blends stay
// correct where rays found nothing.
const char* kTrace = REFLECTION_COMMON R"(
uniform sampler2D _MainTex;
#if defined(QUALITY_HIGH)
const int kSteps = 40;
const int kHalvings = 5;
#elif defined(QUALITY_LOW)
const int kSteps = 8;
const int kHalvings = 2;
#else
const int kSteps = 16;
const int kHalvings = 3;
#endif
const float kNothing = -1e9;

bool onScreen(vec2 uv) {
    return uv.x >= 0.0 && uv.x <= 1.0 && uv.y >= 0.0 && uv.y <= 1.0;
}

// How far `p` lies behind the surface the screen shows at p's place (negative: in front).
float behind(vec3 p, vec3 forward, out vec2 uv) {
    vec4 clip = _ViewProj * vec4(p, 1.0);
    if (clip.w <= 0.0) {
        uv = vec2(-1.0);
        return kNothing;
    }
    uv = clip.xy / clip.w * 0.5 + 0.5;
    float depth = texture(_CameraDepthTexture, uv).r;
    if (depth >= 1.0) {
        return kNothing;
    }
    return dot(p - worldAt(uv, depth), forward);
}

void main() {
    float depth = texture(_CameraDepthTexture, vUv).r;
    vec4 surface = texture(_CameraNormalsTexture, vUv);
    if (depth >= 1.0 || surface.a < 0.01) {
        outColour = vec4(0.0);
        return;
    }
    vec3 origin = worldAt(vUv, depth);
    vec3 eyeRay = normalize(origin - worldAt(vUv, 0.0));
    vec3 forward = normalize(worldAt(vec2(0.5), 0.5) - worldAt(vec2(0.5), 0.0));
    vec3 normal = normalize(surface.xyz * 2.0 - 1.0);
    vec3 dir = reflect(eyeRay, normal);
    vec3 start = origin + normal * 0.01;
    float stepLength = _Params1.x / float(kSteps);
    float thickness = _Params1.y;
    float hitT = -1.0;
    vec2 hitUv = vec2(0.0);
    float lastT = 0.0;
    for (int i = 1; i <= kSteps; ++i) {
        float t = stepLength * float(i);
        vec2 uv;
        float gap = behind(start + dir * t, forward, uv);
        if (!onScreen(uv)) {
            break;
        }
        if (gap > 0.0) {
            float a = lastT;
            float b = t;
            for (int k = 0; k < kHalvings; ++k) {
                float mid = 0.5 * (a + b);
                vec2 midUv;
                if (behind(start + dir * mid, forward, midUv) > 0.0) {
                    b = mid;
                } else {
                    a = mid;
                }
            }
            float endGap = behind(start + dir * b, forward, uv);
            if (endGap > 0.0 && endGap < thickness && onScreen(uv)) {
                hitT = b;
                hitUv = uv;
                break;
            }
        }
        lastT = t;
    }
    if (hitT < 0.0) {
        outColour = vec4(0.0);
        return;
    }
    vec2 edge = smoothstep(0.0, 0.08, hitUv) * smoothstep(0.0, 0.08, 1.0 - hitUv);
    float reach = 1.0 - smoothstep(0.6, 1.0, hitT / _Params1.x);
    float strength = clamp(edge.x * edge.y * reach * _Params1.z, 0.0, 1.0);
    outColour = vec4(texture(_MainTex, hitUv).rgb * strength, strength);
}
)";

// Pass 1: one direction of a tent blur, `_BlurParams` = (x step, y step, samples each side) in
// texels of the texture blurred.
const char* kBlur = R"(
in vec2 vUv;
out vec4 outColour;
uniform sampler2D _ReflectionTexture;
uniform vec4 _BlurParams;
const int kMaxSamples = 10;
void main() {
    vec2 texel = _BlurParams.xy / vec2(textureSize(_ReflectionTexture, 0));
    int samples = int(clamp(_BlurParams.z, 0.0, float(kMaxSamples)));
    vec4 sum = texture(_ReflectionTexture, vUv);
    float weights = 1.0;
    for (int i = 1; i <= kMaxSamples; ++i) {
        if (i > samples) {
            break;
        }
        float w = 1.0 - float(i) / float(samples + 1);
        sum += w * (texture(_ReflectionTexture, vUv + texel * float(i)) +
                    texture(_ReflectionTexture, vUv - texel * float(i)));
        weights += 2.0 * w;
    }
    outColour = sum / weights;
}
)";

// Pass 2: this frame's reflections blended into the history, which is read where this pixel's
// surface was on screen in the last frame; off the last frame's screen the history restarts.
const char* kAccumulate = REFLECTION_COMMON R"(
uniform sampler2D _ReflectionTexture;
uniform sampler2D _PreAccumulationTexture;
uniform mat4 _PreViewProj;
void main() {
    vec4 current = texture(_ReflectionTexture, vUv);
    float depth = texture(_CameraDepthTexture, vUv).r;
    vec2 before = vUv;
    if (depth < 1.0) {
        vec4 clip = _PreViewProj * vec4(worldAt(vUv, depth), 1.0);
        before = clip.w > 0.0 ? clip.xy / clip.w * 0.5 + 0.5 : vec2(-1.0);
    }
    if (before.x < 0.0 || before.x > 1.0 || before.y < 0.0 || before.y > 1.0) {
        outColour = current;
        return;
    }
    outColour = mix(texture(_PreAccumulationTexture, before), current, _Params1.w);
}
)";

// Pass 3: the frame with its reflections over it, as much as each surface is smooth; with
// USE_SMOOTHNESS rougher surfaces take the blurred reflections.
const char* kComposite = R"(
in vec2 vUv;
out vec4 outColour;
uniform sampler2D _MainTex;
uniform sampler2D _CameraNormalsTexture;
uniform sampler2D _AccumulationTexture;
uniform sampler2D _SmoothnessTexture;
void main() {
    vec4 source = texture(_MainTex, vUv);
    float smoothness = texture(_CameraNormalsTexture, vUv).a;
    vec4 reflection = texture(_AccumulationTexture, vUv);
#ifdef USE_SMOOTHNESS
    reflection = mix(texture(_SmoothnessTexture, vUv), reflection, smoothness);
#endif
    float amount = reflection.a * smoothness;
    outColour = vec4(source.rgb * (1.0 - amount) + reflection.rgb * smoothness, source.a);
}
)";

#undef REFLECTION_COMMON

}  // namespace

const GlEffectShaders::Shader* GlEffectShaders::find(std::string_view name) {
    static const std::vector<Shader> shaders = {
        {"screen_space_reflection",
         {"QUALITY_HIGH", "QUALITY_MIDDLE", "QUALITY_LOW", "USE_SMOOTHNESS"},
         {kTrace, kBlur, kAccumulate, kComposite}},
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

}  // namespace quorvik
