/*
 * Checks the FieldUses finders against small source trees written into a temporary folder. Each
 * test writes its sample files, runs one finder with that folder as the root, and compares the
 * whole map of places, so a field wrongly counted fails the test just as a missed one does. The
 * expected places count from the start of each raw string, so adding or moving a row in a sample
 * shifts the places of everything below it.
 */
#include "scenefile/FieldUses.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneNode.h"
#include "support/TempFolder.h"

namespace quorvik::test {
namespace {

// Creates the missing parent folders first, because opening an ofstream does not. The stream is a
// temporary that closes at the end of its statement, so a finder called next reads the whole text.
void write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A class's fields as the finder sees them: declared, registered, mentioned in comments and
// texts, used in its own files, through a template its own files include, and from other files
// that do or do not name it.
TEST(FieldUses, SourcesCountUsesNotDeclarationsRegistrationsOrMentions) {
    TempFolder root;
    write(root.path() / "src/game/Probe.h", R"(#pragma once
// inComment and unrelatedAccess are only talked about here.
class Probe : public Behaviour {
  public:
    static void describe(ClassInfo& c);
    int declaredOnly = 0;
    int inComment = 0;
    std::vector<Handle<SceneObject>> ownUse;
    float headerInline = 1.0f;
    Handle<Probe> fromOther;
    int viaTemplate = 0;
    int unrelatedAccess = 0;
    static float staticOutOfLine;
    static inline int staticRead = 0;
    int renamed_ = 0;
    int localShadow = 0;
    float twice() const { return headerInline * 2; }
};
)");
    // The describe() body and the log text name fields without using them, and the out-of-class
    // definition of staticOutOfLine is not a use either. The first real uses here are the loop
    // over ownUse and the renamed_ += 1 inside it.
    write(root.path() / "src/game/Probe.cpp", R"(#include "game/Probe.h"
#include "road/Helper.h"
float Probe::staticOutOfLine = 1.0f;
void Probe::describe(ClassInfo& c) {
    c.field("declaredOnly", &Probe::declaredOnly)
        .field("inComment", &Probe::inComment)
        .field("renamed", &Probe::renamed_)
        .field("ownUse", &Probe::ownUse);
}
void Probe::onStart() {
    log("inComment is a text; so is 'declaredOnly'");
    const int localShadow = 3;
    for (auto& o : ownUse) {
        renamed_ += 1;
    }
    Helper::touch(*this);
}
)");
    // This header never names Probe; p.viaTemplate counts only because Probe.cpp includes the
    // file. The include says road/Helper.h while the file lies under src/games/shared, so the
    // finder must match an include that is not the full path below src/.
    write(root.path() / "src/games/shared/road/Helper.h", R"(#pragma once
struct Helper {
    template <typename P>
    static void touch(P& p) { p.viaTemplate = 1; }
};
)");
    // This file names Probe, so its member accesses count: -> for fromOther and :: for staticRead.
    // The bare localShadow is a local variable and no member access, and declaredOnly appears only
    // in a block comment.
    write(root.path() / "src/other/Other.cpp", R"(#include "game/Probe.h"
void poke(Probe* probe) {
    probe->fromOther = nullptr;
    const int localShadow = 2;
    if (Probe::staticRead > localShadow) {
        /* probe->declaredOnly = 1; */
    }
}
)");
    // The access has the right field name, but the file neither names Probe nor is included by
    // Probe's own files, so it must not count.
    write(root.path() / "src/other/Unrelated.cpp",
          "void f(Thing& thing) { thing.unrelatedAccess = 2; }\n");

    // The list holds described names: renamed stands for the member renamed_, whose use must be
    // reported under the described name.
    const FieldUses::Places uses = FieldUses::inSources(
        root.path(),
        {{"Probe",
          {"declaredOnly", "inComment", "ownUse", "headerInline", "fromOther", "viaTemplate",
           "unrelatedAccess", "staticOutOfLine", "staticRead", "renamed", "localShadow"}}});
    // Six of the eleven fields asked for are used. The absent ones are declaredOnly, inComment,
    // unrelatedAccess, staticOutOfLine and localShadow.
    const FieldUses::Places expected = {{"Probe.ownUse", "src/game/Probe.cpp:13"},
                                        {"Probe.headerInline", "src/game/Probe.h:17"},
                                        {"Probe.fromOther", "src/other/Other.cpp:3"},
                                        {"Probe.viaTemplate", "src/games/shared/road/Helper.h:4"},
                                        {"Probe.staticRead", "src/other/Other.cpp:5"},
                                        {"Probe.renamed", "src/game/Probe.cpp:14"}};
    EXPECT_EQ(uses, expected);
}

// Components, overrides and what a generator makes count; materials, a field's own map and
// generator parameters do not.
TEST(FieldUses, ScenesCountComponentOverrideAndGeneratedFields) {
    TempFolder root;
    // The material is called Probe like the component, so shader would show up as Probe.shader if
    // materials were taken for components. The keys inside binding and the count under with must
    // stay out too. In the override key Child:Probe the class is the part after the colon.
    write(root.path() / "scenes/One.yaml", R"(materials:
  Probe: {shader: glow}
objects:
  - name: A
    components:
      - Probe: {inComponent: 1, binding: {target: A, operation: Go}}
      - Plain: {second: 1}
  - template: Piece
    overrides:
      Child:Probe: {overridden: 2}
      Plain: {atRoot: 3}
  - generate: Row
    with: {count: 1}
)");
    write(root.path() / "scenes/templates/Piece.yaml",
          "root:\n  name: Piece\n  components:\n    - Probe: {inTemplate: true}\n");
    // The library is rooted at the scenes folder, while the finder gets the folder above it and
    // names places from there.
    SceneLibrary library(root.path() / "scenes");
    library.defineGenerator("Row", [](const SceneNode&, SceneNode& objects, std::string&) {
        SceneNode object = SceneNode::map();
        object.set("name", SceneNode::scalar("G"));
        SceneNode component = SceneNode::map();
        // set() gives back the value it has just stored, so the chained call fills the inner map
        // and not component itself. The object made is the same as one written with components:
        // [Probe: {generated: 1}]. It has no text of its own, so its field is placed at the
        // generate call.
        component.set("Probe", SceneNode::map()).set("generated", SceneNode::scalar("1"));
        object.set("components", SceneNode::list()).add(std::move(component));
        objects.add(std::move(object));
        return true;
    });

    const FieldUses::Places expected = {{"Probe.inComponent", "scenes/One.yaml:6"},
                                        {"Probe.binding", "scenes/One.yaml:6"},
                                        {"Probe.overridden", "scenes/One.yaml:10"},
                                        {"Plain.atRoot", "scenes/One.yaml:11"},
                                        {"Probe.generated", "scenes/One.yaml:12"},
                                        {"Plain.second", "scenes/One.yaml:7"},
                                        {"Probe.inTemplate", "scenes/templates/Piece.yaml:4"}};
    EXPECT_EQ(FieldUses::inScenes(library, root.path()), expected);
}

TEST(FieldUses, ScenariosCountTargetsOutsideCommentsAndTexts) {
    TempFolder root;
    write(root.path() / "tests/scenarios/one.scn",
          R"(# Probe.inComment is not a target
set Probe@Holder.written 2
expect field Probe.checked == 1
expect text Probe.label == "Probe.quoted"
expect field Probe.list/0:Plain.picture == "x"  # Probe.trailing
)");
    const FieldUses::Places expected = {{"Probe.written", "tests/scenarios/one.scn:2"},
                                        {"Probe.checked", "tests/scenarios/one.scn:3"},
                                        {"Probe.label", "tests/scenarios/one.scn:4"},
                                        {"Probe.list", "tests/scenarios/one.scn:5"},
                                        {"Plain.picture", "tests/scenarios/one.scn:5"}};
    EXPECT_EQ(FieldUses::inScenarios(root.path()), expected);
}

}  // namespace
}  // namespace quorvik::test
