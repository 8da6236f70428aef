/*
 * Registers the commands that change the simulated device, ads and push messages, and the checks,
 * written after expect, that look at what the app did with them. As with the other commands, a
 * first function checks the words and a second one acts, fetching the service it needs from the
 * runner's runtime on each call. Commands that cannot take effect leave a note, while checks
 * return a CheckResult with the text of what was found. The one state kept between lines here is
 * the runner's openedCursor, which expect opened moves forward.
 */
#include "app/scenario/ScenarioWorldCommands.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cstdio>

#include "app/scenario/ScenarioArgs.h"
#include "app/scenario/ScenarioCommands.h"
#include "app/scenario/ScenarioCompare.h"
#include "app/scenario/ScenarioRunner.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdSandbox.h"
#include "platform/bridge/PhoneBridge.h"
#include "platform/device/Device.h"
#include "platform/push/PushMessaging.h"
#include "platform/runtime/Runtime.h"

namespace quorvik {

namespace {

using Words = ScenarioWords;

// The found text is what a FAIL line shows after the check, so callers describe the actual state
// in it, not the expected one.
CheckResult holds(bool ok, std::string found) {
    return {ok, std::move(found)};
}

// For the functions that run a command, not for those that check words: it goes through the
// runner's runtime, which checking a file does not need.
Device& device(ScenarioRunner& r) {
    return *r.runtime().service<Device>();
}

// Null when the app has no ad service or when that service has no sandbox; callers have to test
// for it.
AdSandbox* sandbox(ScenarioRunner& r) {
    AdNetworks* ads = r.runtime().service<AdNetworks>();
    return ads != nullptr ? ads->sandbox() : nullptr;
}

// "primary interstitial", "video video" and the like, as the sandbox's settings name them.
std::string validateAdKind(const ScenarioToken& network, const ScenarioToken& kind) {
    // The network is settled first because it decides which kinds are allowed: "primary rewarded"
    // passes, "video rewarded" does not.
    auto e = ScenarioArgs::oneOf(network, {"primary", "secondary", "video"});
    if (!e.empty()) {
        return e;
    }
    return network.text == "video"
               ? ScenarioArgs::oneOf(kind, {"video", "rewardedVideo"})
               : ScenarioArgs::oneOf(kind, {"interstitial", "rewarded", "banner"});
}

// Takes one setting as text and hands it to the sandbox. A setting that is not accepted becomes a
// note, so it does not count as a failed check and the run goes on.
void applyAds(ScenarioRunner& r, const std::string& item) {
    AdSandbox* s = sandbox(r);
    std::string error;
    if (s == nullptr || !s->settings().apply(item, &error)) {
        r.note("ads not changed: " + error);
    }
}

// --- set-up ---------------------------------------------------------------------------------

void addScreen(ScenarioCommands& t) {
    t.addCommand(
        "screen",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 2, 2, "screen W H");
            if (e.empty()) {
                e = ScenarioArgs::wholeNumber(a[0]);
            }
            if (e.empty()) {
                e = ScenarioArgs::wholeNumber(a[1]);
            }
            // Zero is a valid whole number, so it needs a test of its own; "screen 1080 0" is
            // refused here. The test waits until both words are known to be numbers, as toWhole
            // expects one.
            if (e.empty() &&
                (ScenarioArgs::toWhole(a[0]) == 0 || ScenarioArgs::toWhole(a[1]) == 0)) {
                e = "a screen needs at least one pixel each way";
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            device(r).screen().setSize(static_cast<int>(ScenarioArgs::toWhole(a[0])),
                                       static_cast<int>(ScenarioArgs::toWhole(a[1])), false);
        });
}

// Used both to check the line and to run it, so the two cannot disagree about what a valid time
// is. On false, out may be partly filled and must not be used.
bool parseClock(const Words& a, LocalDateTime& out) {
    if (a.size() != 2) {
        return false;
    }
    // The extra %c catches text after the last number. "2024-05-06" fills three fields, but
    // "2024-05-06x" fills four and is refused by the test for exactly three.
    char tail = 0;
    const int dateFields =
        std::sscanf(a[0].text.c_str(), "%d-%d-%d%c", &out.year, &out.month, &out.day, &tail);
    const int timeFields =
        std::sscanf(a[1].text.c_str(), "%d:%d:%d%c", &out.hour, &out.minute, &out.second, &tail);
    // The field counts only prove the shape of the text; isValid is what refuses numbers that make
    // no real date or time.
    return dateFields == 3 && timeFields == 3 && out.isValid();
}

void addClock(ScenarioCommands& t) {
    t.addCommand(
        "clock",
        [](const Words& a) {
            LocalDateTime when;
            return parseClock(a, when)
                       ? std::string()
                       : std::string("usage: clock YYYY-MM-DD HH:MM:SS (a real date)");
        },
        [](ScenarioRunner& r, const Words& a) {
            LocalDateTime when;
            // The result can be ignored because the same words already passed parseClock when the
            // line was checked.
            parseClock(a, when);
            device(r).clock().set(when);
        });
}

void addOnline(ScenarioCommands& t) {
    t.addCommand(
        "online",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "online true|false");
            return e.empty() ? ScenarioArgs::oneOf(a[0], {"true", "false"}) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            // Anything but "true" means offline here; the check above leaves "false" as the only
            // other word.
            device(r).setInternetReachable(a[0].text == "true");
        });
}

void addAds(ScenarioCommands& t) {
    t.addCommand(
        "ads",
        [](const Words& a) {
            auto e = ScenarioArgs::count(
                a, 3, 4, "ads NETWORK KIND fill|nofill|error \"TEXT\"|finished|skipped|failed");
            if (e.empty()) {
                e = validateAdKind(a[0], a[1]);
            }
            if (e.empty()) {
                e = ScenarioArgs::oneOf(
                    a[2], {"fill", "nofill", "error", "finished", "skipped", "failed"});
            }
            // The two sides must agree: error with three words lacks its text, and fill with four
            // has one too many, so both are refused. It also guarantees that a[3] exists when the
            // command reads it for error.
            if (e.empty() && (a[2].text == "error") != (a.size() == 4)) {
                e = "error takes a quoted text, and only error does";
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            const std::string& fill = a[2].text;
            // finished, skipped and failed fill and set how a rewarded ad or video ends.
            const std::string value = fill == "nofill"  ? "none"
                                      : fill == "error" ? "error:" + a[3].text
                                                        : fill;
            // Builds a setting of the form network.kind=value. "ads primary interstitial nofill"
            // gives primary.interstitial=none, and an error with the text "no net" gives
            // primary.interstitial=error:no net.
            applyAds(r, a[0].text + "." + a[1].text + "=" + value);
        });
    t.addCommand(
        "video-result",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "video-result finished|skipped|failed");
            // This setting names no kind, so "video-result skipped" is passed on as video=skipped.
            return e.empty() ? ScenarioArgs::oneOf(a[0], {"finished", "skipped", "failed"}) : e;
        },
        [](ScenarioRunner& r, const Words& a) { applyAds(r, "video=" + a[0].text); });
    t.addCommand(
        "ads-option",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "ads-option \"SETTINGS\"");
            // Only the quoting is checked in advance; whether the sandbox knows the settings shows
            // when the line runs, as a note.
            return e.empty() && !a[0].quoted ? std::string("the settings are a quoted text") : e;
        },
        [](ScenarioRunner& r, const Words& a) { applyAds(r, a[0].text); });
}

void addPush(ScenarioCommands& t) {
    t.addCommand(
        "push",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 2, 2, "push message \"SENDER\"");
            if (e.empty()) {
                e = ScenarioArgs::oneOf(a[0], {"message"});
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            // Only the sender comes from the scenario; the other fields of the message keep their
            // initial values.
            PushMessage message;
            message.from = a[1].text;
            r.runtime().service<PushMessaging>()->deliver(std::move(message));
        });
}

void addAdEvent(ScenarioCommands& t) {
    t.addCommand(
        "ad",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 3, 3, "ad NETWORK KIND EVENT");
            if (e.empty()) {
                e = validateAdKind(a[0], a[1]);
            }
            // isEvent is static, so an unknown event can be refused before there is any sandbox.
            if (e.empty() && !AdSandbox::isEvent(a[2].text)) {
                e = "\"" + a[2].text +
                    "\" is not one of loaded|failed|opened|closed|finished|skipped|clicked";
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            AdSandbox* s = sandbox(r);
            // Knowing the event is not enough: delivery also fails when there is no sandbox or it
            // does not accept the event for this ad. That is noted, not counted as a failure.
            if (s == nullptr || !s->deliver(a[0].text, a[1].text, a[2].text)) {
                r.note("no " + a[0].text + " " + a[1].text + " ad has been asked for");
            }
        });
}

// --- checks ---------------------------------------------------------------------------------

std::string quoted(const std::vector<std::string>& texts) {
    // Joins the texts for a found message: a and b become "a", "b", and an empty list reads none.
    std::string out;
    for (const auto& t : texts) {
        out += (out.empty() ? "\"" : ", \"") + t + "\"";
    }
    return out.empty() ? "none" : out;
}

void addOpened(ScenarioCommands& t) {
    t.addCheck(
        "opened",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "expect opened \"ADDRESS\"|any|none");
            if (e.empty() && !a[0].quoted) {
                e = ScenarioArgs::oneOf(a[0], {"any", "none"});
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            // Only what was opened since the previous `expect opened` counts.
            const auto& all = device(r).addresses().opened();
            // The min keeps the start inside the list if it is now shorter than the cursor. With a
            // cursor of 3 and five addresses, the last two are copied.
            const std::vector<std::string> recent(
                all.begin() + static_cast<long>(std::min(r.openedCursor, all.size())), all.end());
            // Moved on whether or not the check holds. If two addresses were opened since the last
            // check, the next one sees both and a further one sees neither.
            r.openedCursor = all.size();
            bool ok = false;
            if (!a[0].quoted) {
                // Both words share one comparison: any is true and needs a list that is not empty,
                // none is false and needs an empty one.
                ok = (a[0].text == "any") == !recent.empty();
            } else {
                ok = std::find(recent.begin(), recent.end(), a[0].text) != recent.end();
            }
            return holds(ok, quoted(recent));
        });
}

void addShared(ScenarioCommands& t) {
    t.addCheck(
        "shared",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 2, 2, "expect shared \"SUBJECT\" \"BODY\"");
            if (e.empty() && (!a[0].quoted || !a[1].quoted)) {
                e = "subject and body are quoted texts";
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            std::vector<std::string> seen;
            // Looks through the whole list without a cursor, so a share that met an earlier check
            // can meet this one again. Subject and body must both match exactly, in the same
            // share.
            for (const auto& share : r.runtime().service<PhoneBridge>()->shares()) {
                if (share.subject == a[0].text && share.body == a[1].text) {
                    return holds(true, {});
                }
                // The inner quotes pair up with the outer ones that quoted() adds, so subject S
                // and body B read "S" / "B".
                seen.push_back(share.subject + "\" / \"" + share.body);
            }
            return holds(false, quoted(seen));
        });
}

void addQuitAndVibrated(ScenarioCommands& t) {
    t.addCheck(
        "quit",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "expect quit true|false");
            return e.empty() ? ScenarioArgs::oneOf(a[0], {"true", "false"}) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            const bool quit = device(r).quitRequested();
            // Comparing two truth values lets "expect quit false" hold while the app is still
            // running.
            return holds(quit == (a[0].text == "true"), quit ? "quit" : "running");
        });
    t.addCheck(
        "vibrated",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 2, 2, "expect vibrated OP N");
            if (e.empty()) {
                e = ScenarioArgs::op(a[0]);
            }
            return e.empty() ? ScenarioArgs::wholeNumber(a[1]) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            const int n = static_cast<int>(device(r).vibrateCount());
            // The count stands on the left of the operator and the scenario's number on the right.
            return holds(ScenarioCompare::compare(n, a[0], a[1]), fmt::format("{} times", n));
        });
}

void addShownAndScreenshot(ScenarioCommands& t) {
    t.addCheck(
        "shown",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 4, 4, "expect shown NETWORK KIND OP N");
            if (e.empty()) {
                e = validateAdKind(a[0], a[1]);
            }
            if (e.empty()) {
                e = ScenarioArgs::op(a[2]);
            }
            return e.empty() ? ScenarioArgs::wholeNumber(a[3]) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            AdSandbox* s = sandbox(r);
            // Without a sandbox nothing can have been shown, so the count is 0 and the comparison
            // still takes place.
            const int n = s != nullptr ? static_cast<int>(s->showCount(a[0].text, a[1].text)) : 0;
            return holds(ScenarioCompare::compare(n, a[2], a[3]), fmt::format("{} shown", n));
        });
    t.addCheck(
        "screenshot",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "expect screenshot \"NAME\"");
            return e.empty() && !a[0].quoted ? std::string("the name is a quoted text") : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            const auto& written = device(r).screenshots().written();
            // Searches every name in the list, so the order and number of screenshots do not
            // matter.
            const bool ok = std::find(written.begin(), written.end(), a[0].text) != written.end();
            return holds(ok, quoted(written));
        });
}

}  // namespace

// This only fills the table; nothing touches the device, ads or messages until a line with one of
// these commands runs.
void ScenarioWorldCommands::addTo(ScenarioCommands& table) {
    addScreen(table);
    addClock(table);
    addOnline(table);
    addAds(table);
    addPush(table);
    addAdEvent(table);
    addOpened(table);
    addShared(table);
    addQuitAndVibrated(table);
    addShownAndScreenshot(table);
}

}  // namespace quorvik
