#include "support/TestRuntime.h"

namespace quorvik::test {

void Probe::describe(ClassInfo& c) {
    c.field("pings", &Probe::pings)
        .field("value", &Probe::value)
        .field("label", &Probe::label)
        .op("Ping", &Probe::Ping)
        .op("Add", &Probe::Add);
}

Probe& addProbe(SceneObject& object, Journal& journal, const std::string& label) {
    // Fields are set before the object is alive, as a scene load does.
    World::Build build(object.world());
    Probe& p = object.add<Probe>();
    p.journal = &journal;
    p.label = label;
    return p;
}

Journal only(const Journal& journal, const std::string& step) {
    Journal out;
    for (const auto& entry : journal) {
        if (entry.ends_with(":" + step)) {
            out.push_back(entry);
        }
    }
    return out;
}

}  // namespace quorvik::test
