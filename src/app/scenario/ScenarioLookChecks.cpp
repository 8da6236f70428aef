/*
 * Adds the checks of rotation, material colour, texture offset and standing banners to the command
 * table, along with the command that sets the time scale. Each entry is a pair of functions: the
 * first looks at the words alone and returns an error text, empty when they are good, and the
 * second runs against the live app. The second converts words without checking them again, so it
 * relies on the first having passed. In both, word 0 is the one after the entry's own name.
 */
#include "app/scenario/ScenarioLookChecks.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/scenario/ScenarioArgs.h"
#include "app/scenario/ScenarioChecks.h"
#include "app/scenario/ScenarioCommands.h"
#include "app/scenario/ScenarioCompare.h"
#include "app/scenario/ScenarioRunner.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdSandbox.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

namespace {

using Words = ScenarioWords;
// In degrees. The angle comes from an arc cosine near 1, where single precision is coarse: a dot
// product one float step below 1 already reads as about 0.04 degrees.
constexpr float kDefaultAngleTolerance = 0.1f;
constexpr float kDefaultTolerance = 0.01f;

// `found` is what the FAIL line prints after the command, so a failed lookup passes its error text
// here in place of a value.
CheckResult holds(bool ok, std::string found) {
    return {ok, std::move(found)};
}

float numberAt(const Words& a, std::size_t i) {
    return static_cast<float>(ScenarioArgs::toNumber(a[i]));
}

// `N` numbers from `first`, then optionally `within D`; the tolerance is `fallback` without it.
std::string numbersThenWithin(const Words& a, std::size_t first, std::size_t minCount,
                              std::size_t maxCount, const char* usage) {
    // The two extra words leave room for `within D`, so this count is too loose by itself. With
    // two numbers wanted from word 2 it takes 4 to 6 words, and both `T P 1 2 3` and `T P within
    // 1` get past it.
    auto e = ScenarioArgs::count(a, first + minCount, first + maxCount + 2, usage);
    const bool within = a.size() >= 2 && a[a.size() - 2].text == "within";
    // Wraps around when the words are too few, but then `e` already holds the count error and the
    // value is not used.
    const std::size_t numbers = a.size() - first - (within ? 2 : 0);
    if (e.empty() && (numbers < minCount || numbers > maxCount)) {
        e = std::string("usage: ") + usage;
    }
    for (std::size_t i = first; i < a.size() && e.empty(); ++i) {
        if (a[i].text != "within") {
            e = ScenarioArgs::number(a[i]);
        }
    }
    return e;
}

// Tells an optional fourth number from a tolerance by the word `within`: `1 0 0 0.5` is four
// numbers, `1 0 0 within 0.5` is three.
std::size_t numberCount(const Words& a, std::size_t first) {
    const bool within = a.size() >= 2 && a[a.size() - 2].text == "within";
    return a.size() - first - (within ? 2 : 0);
}

float toleranceOf(const Words& a, float fallback) {
    const bool within = a.size() >= 2 && a[a.size() - 2].text == "within";
    return within ? static_cast<float>(ScenarioArgs::toNumber(a.back())) : fallback;
}

SceneObject* objectOf(ScenarioRunner& r, const ScenarioToken& word, std::string& error) {
    return ScenarioChecks::objectOf(r, word, error);
}

// --- transforms -----------------------------------------------------------------------------

std::string validateTransform(const Words& a, const char* usage) {
    auto e = numbersThenWithin(a, 2, 3, 3, usage);
    if (e.empty()) {
        e = ScenarioArgs::objectPath(a[0]);
    }
    return e.empty() ? ScenarioArgs::oneOf(a[1], {"local", "world"}) : e;
}

Vec3 vecAt(const Words& a, std::size_t i) {
    return {numberAt(a, i), numberAt(a, i + 1), numberAt(a, i + 2)};
}

void addRotation(ScenarioCommands& t) {
    t.addCheck(
        "rotation",
        [](const Words& a) {
            return validateTransform(
                a, "expect rotation TARGET|\"OBJECT\" local|world X Y Z [within DEGREES]");
        },
        [](ScenarioRunner& r, const Words& a) {
            std::string error;
            SceneObject* o = objectOf(r, a[0], error);
            if (o == nullptr) {
                return holds(false, error);
            }
            const bool local = a[1].text == "local";
            const Quat at = local ? o->transform().localRotation() : o->transform().rotation();
            // Compared as rotations, so that (0, 360, 0) and (0, 0, 0) are the same.
            const float d = std::min(1.0f, std::abs(at.dot(Quat::fromEuler(vecAt(a, 2)))));
            // A quaternion and its negative are the same rotation, hence the absolute value, and
            // the cap at 1 keeps rounding from pushing the arc cosine out of its range. The dot
            // product is the cosine of half the angle: (0, 90, 0) against (0, 0, 0) gives about
            // 0.7071, an arc cosine of 45 degrees and a difference of 90.
            const float degrees = 2.0f * std::acos(d) * 180.0f / std::numbers::pi_v<float>;
            return holds(degrees <= toleranceOf(a, kDefaultAngleTolerance),
                         valueToText(at.toEuler()));
        });
}

// --- materials ------------------------------------------------------------------------------

// The first material of the renderer on the object a check names.
const Material* materialOf(ScenarioRunner& r, const ScenarioToken& word, std::string& error) {
    SceneObject* o = objectOf(r, word, error);
    if (o == nullptr) {
        return nullptr;
    }
    const MeshRenderer* renderer = o->get<MeshRenderer>();
    const Material* material =
        renderer != nullptr ? renderer->sharedMaterial(0).get() : static_cast<Material*>(nullptr);
    if (material == nullptr) {
        error = "\"" + o->name() + "\" has no material";
    }
    return material;
}

std::string validateMaterial(const Words& a, std::size_t minNumbers, std::size_t maxNumbers,
                             const char* usage) {
    auto e = numbersThenWithin(a, 2, minNumbers, maxNumbers, usage);
    return e.empty() ? ScenarioArgs::objectPath(a[0]) : e;
}

void addMaterialChecks(ScenarioCommands& t) {
    t.addCheck(
        "color",
        [](const Words& a) {
            return validateMaterial(a, 3, 4,
                                    "expect color TARGET|\"OBJECT\" PROPERTY R G B [A] [within D]");
        },
        [](ScenarioRunner& r, const Words& a) {
            std::string error;
            const Material* m = materialOf(r, a[0], error);
            if (m == nullptr) {
                return holds(false, error);
            }
            const Color c = m->color(a[1].text);
            // Without an A the wanted alpha is the one the material has now, so its difference is
            // 0 and alpha plays no part.
            const bool withAlpha = numberCount(a, 2) == 4;
            const float want[4] = {numberAt(a, 2), numberAt(a, 3), numberAt(a, 4),
                                   withAlpha ? numberAt(a, 5) : c.a};
            const float got[4] = {c.r, c.g, c.b, c.a};
            float worst = 0.0f;
            // The largest difference of a single channel decides, not the sum. Wanted 1 0.5 0
            // against 1 0.52 0 gives 0.02, which fails the default of 0.01 and holds `within
            // 0.05`.
            for (int i = 0; i < 4; ++i) {
                worst = std::max(worst, std::abs(got[i] - want[i]));
            }
            // A colour the material does not have fails even if the value read for it happens to
            // match.
            return holds(worst <= toleranceOf(a, kDefaultTolerance) && m->hasColor(a[1].text),
                         m->hasColor(a[1].text)
                             ? fmt::format("({:.4g}, {:.4g}, {:.4g}, {:.4g})", c.r, c.g, c.b, c.a)
                             : "no colour " + a[1].text);
        });
    t.addCheck(
        "texoffset",
        [](const Words& a) {
            return validateMaterial(a, 2, 2,
                                    "expect texoffset TARGET|\"OBJECT\" PROPERTY X Y [within D]");
        },
        [](ScenarioRunner& r, const Words& a) {
            std::string error;
            const Material* m = materialOf(r, a[0], error);
            if (m == nullptr) {
                return holds(false, error);
            }
            const Vec2 at = m->textureOffset(a[1].text);
            const Vec2 want{numberAt(a, 2), numberAt(a, 3)};
            const float within = toleranceOf(a, kDefaultTolerance);
            // Each axis is compared by itself and nothing is wrapped, so an offset of 1 does not
            // match a wanted 0.
            return holds(std::abs(at.x - want.x) <= within && std::abs(at.y - want.y) <= within,
                         fmt::format("({:.4g}, {:.4g})", at.x, at.y));
        });
}

// --- banners --------------------------------------------------------------------------------

void addBanners(ScenarioCommands& t) {
    t.addCheck(
        "banners",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 3, 3, "expect banners NETWORK|any OP N");
            if (e.empty()) {
                e = ScenarioArgs::oneOf(a[0], {"primary", "secondary", "video", "any"});
            }
            if (e.empty()) {
                e = ScenarioArgs::op(a[1]);
            }
            return e.empty() ? ScenarioArgs::wholeNumber(a[2]) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            AdNetworks* ads = r.runtime().service<AdNetworks>();
            // Without the service or its sandbox no banner is counted and the comparison still
            // runs, on 0, so a check that expects none can hold.
            AdSandbox* sandbox = ads != nullptr ? ads->sandbox() : nullptr;
            int n = 0;
            if (sandbox != nullptr) {
                for (const AdSlotInfo& b : sandbox->banners()) {
                    n += a[0].text == "any" || b.network == a[0].text ? 1 : 0;
                }
            }
            return holds(ScenarioCompare::compare(n, a[1], a[2]), fmt::format("{} standing", n));
        });
}

// --- time scale -----------------------------------------------------------------------------

void addTimeScale(ScenarioCommands& t) {
    t.addCommand(
        "timescale",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "timescale X");
            if (e.empty()) {
                e = ScenarioArgs::number(a[0]);
            }
            // Written as a negated comparison so that a NaN, which is never >= 0, is refused too.
            // 0 itself is accepted.
            if (e.empty() && !(ScenarioArgs::toNumber(a[0]) >= 0.0)) {
                e = "the time scale must be 0 or more";
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            r.runtime().time().setTimeScale(static_cast<float>(ScenarioArgs::toNumber(a[0])));
        });
}

}  // namespace

void ScenarioLookChecks::addTo(ScenarioCommands& table) {
    addRotation(table);
    addMaterialChecks(table);
    addBanners(table);
    addTimeScale(table);
}

}  // namespace quorvik
