/*
 * Turns the text of a path into its parts, checks them against the class registry and writes them
 * back as text. While parsing, the one name looked up is the class after the colon, so classes
 * must be registered before such a path is parsed. The first class and the fields are looked up
 * when the methods for them are called. No live object is touched, so a path that passes can still
 * lead nowhere in the running app.
 */
#include "app/scenario/ScenarioPath.h"

#include <spdlog/fmt/fmt.h>

#include <charconv>

#include "platform/core/Registry.h"

namespace quorvik {

namespace {

bool parseIndex(std::string_view text, int& out) {
    if (text.empty()) {
        return false;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up and the number must fit an int, so `3x`, `-1` and an
    // overflowing number are refused. Refusing negatives keeps -1 free to mean no index.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && out >= 0;
}

// Splits "name[3]/1/2" into its parts.
bool parseMember(std::string_view text, ScenarioPath& out, std::string& error) {
    const std::size_t slash = text.find('/');
    std::string_view head = text.substr(0, slash);
    if (slash != std::string_view::npos) {
        std::string_view steps = text.substr(slash + 1);
        while (true) {
            const std::size_t next = steps.find('/');
            int child = 0;
            if (!parseIndex(steps.substr(0, next), child)) {
                error = "a child step after / must be a number";
                return false;
            }
            out.childSteps.push_back(child);
            if (next == std::string_view::npos) {
                break;
            }
            steps = steps.substr(next + 1);
        }
    }
    if (const std::size_t open = head.find('['); open != std::string_view::npos) {
        // The closing bracket is tested first, since for a lone `a[` the length below would wrap
        // around. `a[]` leaves an empty text and is refused, and so is `a[1][2]`.
        if (head.back() != ']' ||
            !parseIndex(head.substr(open + 1, head.size() - open - 2), out.index)) {
            error = "an index must be written [N]";
            return false;
        }
        head = head.substr(0, open);
    }
    if (head.empty()) {
        error = "a member name is missing after the dot";
        return false;
    }
    out.member = std::string(head);
    return true;
}

}  // namespace

bool ScenarioPath::parse(std::string_view text, ScenarioPath& out, std::string& error) {
    out = ScenarioPath{};
    // The part from the last colon is cut off first, so that a dot in it is not taken for the
    // member's. `X.panel:Image.fillAmount` gives Image and fillAmount here and leaves `X.panel`
    // for the steps below.
    if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        std::string_view on = text.substr(colon + 1);
        text = text.substr(0, colon);
        if (const std::size_t dot = on.find('.'); dot != std::string_view::npos) {
            out.onMember = std::string(on.substr(dot + 1));
            on = on.substr(0, dot);
            if (out.onMember.empty()) {
                error = "a field name is missing after :" + std::string(on) + ".";
                return false;
            }
        }
        out.onClass = std::string(on);
        if (out.onClass.empty()) {
            error = "a class name is missing after :";
            return false;
        }
        if (Registry::shared().find(out.onClass) == nullptr) {
            error = "no class named " + out.onClass;
            return false;
        }
    }
    // The first dot ends the target, so an object name written after @ cannot contain one.
    const std::size_t dot = text.find('.');
    std::string_view target = text.substr(0, dot);
    if (const std::size_t at = target.find('@'); at != std::string_view::npos) {
        out.objectName = std::string(target.substr(at + 1));
        target = target.substr(0, at);
        if (out.objectName.empty()) {
            error = "an object name is missing after @";
            return false;
        }
    }
    if (target.empty()) {
        error = "a class name is missing";
        return false;
    }
    out.className = std::string(target);
    if (dot == std::string_view::npos) {
        return true;
    }
    return parseMember(text.substr(dot + 1), out, error);
}

const ClassInfo* ScenarioPath::classInfo(std::string& error) const {
    const ClassInfo* info = Registry::shared().find(className);
    if (info == nullptr) {
        error = "no class named " + className;
    }
    return info;
}

const FieldInfo* ScenarioPath::field(std::string& error) const {
    const ClassInfo* info = classInfo(error);
    if (info == nullptr) {
        return nullptr;
    }
    const FieldInfo* f = info->findField(member);
    if (f == nullptr) {
        error = className + " has no field " + member;
        return nullptr;
    }
    // index is -1 when no brackets were written, so a plain field without them passes.
    if (index >= 0 && !f->isArray) {
        error = className + "." + member + " is not an array";
        return nullptr;
    }
    // Child steps need a field whose type text mentions an object or a component. Whether the
    // reference is filled shows when it is read.
    if (!childSteps.empty() && f->type.find("object") == std::string::npos &&
        f->type.find("component") == std::string::npos) {
        error = className + "." + member + " does not refer to an object";
        return nullptr;
    }
    return f;
}

const FieldInfo* ScenarioPath::onField(std::string& error) const {
    const ClassInfo* info = Registry::shared().find(onClass);
    const FieldInfo* f = info != nullptr ? info->findField(onMember) : nullptr;
    if (f == nullptr) {
        error = onClass + " has no field " + onMember;
    }
    return f;
}

// Keeps onClass, so the copy names the component that holds the field: `X.panel:Image` from
// `X.panel:Image.fillAmount`.
ScenarioPath ScenarioPath::withoutOnMember() const {
    ScenarioPath base = *this;
    base.onMember.clear();
    return base;
}

// Writes the parts in the order parse expects them, so a parsed path gives text that parses to the
// same parts. An index of 0 is written as [0].
std::string ScenarioPath::text() const {
    std::string out = className;
    if (!objectName.empty()) {
        out += "@" + objectName;
    }
    if (!member.empty()) {
        out += fmt::format(".{}", member);
    }
    if (index >= 0) {
        out += fmt::format("[{}]", index);
    }
    for (int step : childSteps) {
        out += fmt::format("/{}", step);
    }
    if (!onClass.empty()) {
        out += fmt::format(":{}", onClass);
    }
    if (!onMember.empty()) {
        out += fmt::format(".{}", onMember);
    }
    return out;
}

}  // namespace quorvik
