#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvik {

class ClassInfo;
struct FieldInfo;

// A place in the running app that a scenario names: `Class` (the first live component of the
// class in creation order), `Class@Object` (the one on the named object), either followed by
// `.member` (a field or an operation), an index `[N]` into an array field and `/N` steps to
// child N of the object the field refers to, and `:Class` to a component on that object,
// optionally followed by `.field` (a field of that component: `X.panel:Image.fillAmount`).
struct ScenarioPath {
    std::string className;
    std::string objectName;
    std::string member;
    int index = -1;
    std::vector<int> childSteps;
    std::string onClass;
    // A field of the `onClass` component, read through the reference.
    std::string onMember;

    // False with `error` set when the text is not a path.
    static bool parse(std::string_view text, ScenarioPath& out, std::string& error);

    // The class, checked against the registry; nullptr with `error` set.
    const ClassInfo* classInfo(std::string& error) const;
    // The named field, checked against the registry; nullptr with `error` set.
    const FieldInfo* field(std::string& error) const;
    bool hasMember() const { return !member.empty(); }
    // The field named after `:Class`, checked against the registry; nullptr with `error` set.
    const FieldInfo* onField(std::string& error) const;
    // The path up to the `:Class` component, without its field.
    ScenarioPath withoutOnMember() const;
    std::string text() const;
};

}  // namespace quorvik
