/*
 * Emulates a small part of Android so that a plain-text share works on the desktop. Each object is
 * just an id and a class name; the state of an intent lives in intents_ under that id.
 * callMethod() routes by id to the activity or to an intent, whose setters fill in that state, and
 * startActivity() later reads it and calls the share sink. Requests outside this path end in
 * notAvailable(), which logs and answers null.
 */
#include "platform/bridge/DesktopPhoneSystem.h"

#include <array>

#include "platform/core/Log.h"

namespace quorvik {

namespace {

constexpr std::array<const char*, 3> kIntentFields{"ACTION_SEND", "EXTRA_SUBJECT", "EXTRA_TEXT"};
constexpr const char* kPlainText = "text/plain";

// The emulated value of one of the intent class's static text fields: unique, and readable in
// the record.
std::string intentField(const char* field) {
    // EXTRA_TEXT, for example, becomes "android.content.Intent.EXTRA_TEXT".
    return std::string(DesktopPhoneSystem::kIntentClass) + "." + field;
}

// Null when the argument is missing or is not a text. The pointer leads into `args`, so it must
// not outlive it.
const std::string* textArgument(const std::vector<BridgeValue>& args, std::size_t index) {
    return index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
}

}  // namespace

BridgeObject DesktopPhoneSystem::newObject(const std::string& className,
                                           const std::vector<BridgeValue>&) {
    // Id 0 is the null object and 1 the activity, so the first object made gets 2. Any class name
    // gets an object, but only intents have state behind them.
    const BridgeObject object{++lastId_, className};
    if (className == kIntentClass) {
        intents_[object.id] = Intent{};
    }
    return object;
}

BridgeValue DesktopPhoneSystem::callMethod(const BridgeObject& target, const std::string& method,
                                           const std::vector<BridgeValue>& args) {
    if (target.isNull()) {
        Log::warningf("Phone bridge: {} called on a null object", method);
        return {};
    }
    if (target.id == activity_.id) {
        return callActivity(method, args);
    }
    if (auto it = intents_.find(target.id); it != intents_.end()) {
        return callIntent(target, it->second, method, args);
    }
    return notAvailable(target.className + "." + method);
}

BridgeValue DesktopPhoneSystem::callIntent(const BridgeObject& target, Intent& intent,
                                           const std::string& method,
                                           const std::vector<BridgeValue>& args) {
    const std::string* first = textArgument(args, 0);
    const std::string* second = textArgument(args, 1);
    // A known setter with a missing or non-text argument falls through to notAvailable() like an
    // unknown one, and the intent stays unchanged.
    if (method == "setAction" && first != nullptr) {
        intent.action = *first;
    } else if (method == "setType" && first != nullptr) {
        intent.type = *first;
    } else if (method == "putExtra" && first != nullptr && second != nullptr) {
        intent.extras[*first] = *second;
    } else {
        return notAvailable(target.className + "." + method);
    }
    // The intent's setters answer the intent itself.
    return target;
}

BridgeValue DesktopPhoneSystem::callActivity(const std::string& method,
                                             const std::vector<BridgeValue>& args) {
    if (method == "startActivity" && args.size() == 1) {
        startActivity(args[0]);
        return {};
    }
    return notAvailable(std::string(kActivityClass) + "." + method);
}

void DesktopPhoneSystem::startActivity(const BridgeValue& argument) {
    const auto* object = std::get_if<BridgeObject>(&argument);
    // A value that is no object, the null object and an object that is no intent all end up at
    // end(), so the one test below covers them.
    const auto it = object != nullptr ? intents_.find(object->id) : intents_.end();
    if (it == intents_.end()) {
        Log::warning("Phone bridge: startActivity needs an intent; nothing started");
        return;
    }
    const Intent& intent = it->second;
    const auto text = intent.extras.find(intentField("EXTRA_TEXT"));
    // These compare with the emulated names, so the caller must have got its action and extra keys
    // from staticField(). The type is compared as the literal text.
    if (intent.action != intentField("ACTION_SEND") || intent.type != kPlainText ||
        text == intent.extras.end()) {
        Log::debug(
            "Phone bridge: only a plain-text share intent can be started off the phone; nothing "
            "started");
        return;
    }
    const auto subject = intent.extras.find(intentField("EXTRA_SUBJECT"));
    // An empty sink would throw when called, so the share is then dropped silently. A missing
    // subject is passed as an empty text, whereas a missing body has already been turned away
    // above.
    if (share_) {
        share_(subject != intent.extras.end() ? subject->second : std::string(), text->second);
    }
}

BridgeValue DesktopPhoneSystem::callStatic(const std::string& className, const std::string& method,
                                           const std::vector<BridgeValue>&) {
    return notAvailable(className + "." + method);
}

BridgeValue DesktopPhoneSystem::staticField(const std::string& className,
                                            const std::string& field) {
    if (className == kIntentClass) {
        // Must answer the same strings that startActivity() looks for, which is why both go
        // through intentField(). Other fields of the intent class fall out of the loop and answer
        // null.
        for (const char* known : kIntentFields) {
            if (field == known) {
                return intentField(known);
            }
        }
    }
    return notAvailable(className + "." + field);
}

BridgeValue DesktopPhoneSystem::notAvailable(const std::string& what) {
    Log::debugf("Phone bridge: {} is not available: {}", what, kNotOnAndroid);
    return {};
}

}  // namespace quorvik
