/*
 * Builds scene and template files from YAML written into a temporary folder, then checks either
 * the world that results or the error text and the empty world that a refused file leaves. The
 * fixture roots a SceneLibrary at that folder: build() writes s.yaml, drops the kept files and
 * loads it inside a World::Build, while buildKept() loads without dropping anything. Linker and
 * Dial supply fields for the files to fill, and the static Linker::created, reset for each test,
 * shows how many Linkers came to life.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/PlatformClasses.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/tween/TweenCallback.h"
#include "platform/ui/Button.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

// A component with one field of each reference kind, which counts its created steps so that a
// test can tell whether anything of a failed build came to life.
class Linker : public Behaviour {
  public:
    // The names registered here are the ones the scene texts write. Because created is a
    // staticField, a scene file that sets it is refused as class-wide, which one of the broken
    // files below relies on.
    static void describe(ClassInfo& c) {
        c.field("target", &Linker::target)
            .field("camera", &Linker::camera)
            .field("others", &Linker::others)
            .field("copy", &Linker::copy)
            .field("count", &Linker::count)
            .field("done", &Linker::done)
            .staticField("created", &Linker::created)
            .op("Touch", &Linker::Touch);
    }
    // Shared by all Linkers and not tied to a world, so it would carry over from one test to the
    // next if the fixture did not reset it.
    static inline int created = 0;

    Handle<SceneObject> target;
    Handle<Camera> camera;
    std::vector<Handle<SceneObject>> others;
    TemplateRef copy;
    TweenCallback done;
    int count = 0;

    // Runs for a Linker written with enabled: false too, so the counter tells how many were
    // created, not how many are enabled.
    void onCreated() override { ++created; }
    // Bindings call this by its registered name with their argument, which must read as an int:
    // "many" is refused while the scene is built.
    void Touch(int amount) { count += amount; }
};

// A component composed of a plain part, whose fields it describes as its own.
struct Gauge {
    int level = 0;
    std::vector<Handle<SceneObject>> marks;
};

class Dial : public Behaviour {
  public:
    // Each field takes two member pointers, one from the Dial to its part and one from the part to
    // the value. Files and the registry then see level and marks as fields of Dial and never
    // mention gauge.
    static void describe(ClassInfo& c) {
        c.field("level", &Dial::gauge, &Gauge::level).field("marks", &Dial::gauge, &Gauge::marks);
    }
    Gauge gauge;
};

class SceneFileTest : public RuntimeTest {
  protected:
    SceneFileTest() : library(folder.path()) {
        // Dial is not registered here; the one test that uses it does so itself.
        PlatformClasses::registerAll();
        Registry::shared().of<Linker>();
        Linker::created = 0;
        // write() makes no folders, so the one for templates has to exist before a test writes
        // into it.
        std::filesystem::create_directories(folder.path() / "templates");
        // A scene's render block is written into this service, where a test reads it back.
        runtime->addService<RenderSettings>();
    }

    void write(const std::string& file, const std::string& text) {
        std::ofstream(folder.path() / file) << text;
    }
    // Error texts begin with the full path of the file, so expected errors are put together from
    // this and the place.
    std::string path(const std::string& file) const { return (folder.path() / file).string(); }
    // Builds `text` as scene "s.yaml" the way a reload after an edit does (the kept files
    // dropped); the error line, or "" on success.
    std::string build(const std::string& text) {
        write("s.yaml", text);
        // Without this the library would go on using its kept parse of an earlier s.yaml, and a
        // test that builds several texts would see only the first.
        library.forget();
        return buildKept();
    }
    // Builds "s.yaml" as a load does, from the kept parse if there is one.
    std::string buildKept() {
        SceneFileError error;
        bool ok = false;
        {
            // The inner block ends the build scope before the result is returned, so callers look
            // at the world only after it has closed.
            World::Build b(world());
            ok = library.buildScene(world(), "s.yaml", &error);
        }
        return ok ? std::string() : error.text();
    }

    // Must stay declared before library: members are initialised in this order, and the
    // constructor passes this folder's path to the library. It also means the library is destroyed
    // first.
    TempFolder folder;
    SceneLibrary library;
};

// Every death reloads the play scene: its file is read once, and again only once the kept
// files are dropped (as the window's reload does), whatever happens on disk meanwhile.
TEST_F(SceneFileTest, KeptFilesAreReadAgainOnlyAfterTheyAreDropped) {
    write("templates/Box.yaml", "root:\n  name: Box\n");
    ASSERT_EQ(build("objects:\n  - name: A\n"), "");
    // Asked while the file still exists; the same answer is expected further down, after the file
    // has been deleted.
    EXPECT_TRUE(library.hasTemplateFile("Box"));
    // The first scene is cleared away before the rebuild, so an A found afterwards can only come
    // from the new build.
    world().unloadScene();
    runtime->frame();
    write("s.yaml", "objects:\n  - name: B\n");
    // Moves the file's time two seconds ahead, so that even where file times are coarse, a library
    // that compared them would notice the change and wrongly build B.
    std::filesystem::last_write_time(
        folder.path() / "s.yaml",
        std::filesystem::last_write_time(folder.path() / "s.yaml") + std::chrono::seconds(2));
    std::filesystem::remove(folder.path() / "templates/Box.yaml");
    // The file on disk now says B, but the kept parse still says A.
    ASSERT_EQ(buildKept(), "");
    EXPECT_NE(world().find("A"), nullptr);
    EXPECT_EQ(world().find("B"), nullptr);
    EXPECT_TRUE(library.hasTemplateFile("Box"));
    world().unloadScene();
    runtime->frame();
    // From here on the disk counts again: the scene gives B, and the deleted template is no longer
    // found.
    library.forget();
    ASSERT_EQ(buildKept(), "");
    EXPECT_EQ(world().find("A"), nullptr);
    EXPECT_NE(world().find("B"), nullptr);
    EXPECT_FALSE(library.hasTemplateFile("Box"));
}

TEST_F(SceneFileTest, BrokenFilesNameTheirPlaceAndLeaveNothingAlive) {
    write("templates/Box.yaml", "root:\n  name: Box\n");
    struct Case {
        const char* text;
        // The line and column, both counted from 1, and the message, as they follow the path. A
        // bad key is blamed at the key and a bad value at the value: in "      - Camera: {fov: 3}"
        // the key fov starts in column 18, while in {fieldOfView: wide} the value starts in column
        // 31.
        const char* where;
    };
    // Each file is broken at one place, after a live object that must not survive it.
    const std::vector<Case> cases = {
        {"objects:\n  - name: A\n    components:\n      - Nope: {}\n", ":4:9: no class named Nope"},
        {"objects:\n  - name: A\n    components:\n      - Camera: {fov: 3}\n",
         ":4:18: Camera has no field \"fov\""},
        {"objects:\n  - name: A\n    components:\n      - Camera: {fieldOfView: wide}\n",
         ":4:31: Camera.fieldOfView: expects float, not \"wide\""},
        {"objects:\n  - name: A\n    components:\n      - Linker: {target: A/B}\n",
         ":4:26: Linker.target: names no object at \"A/B\""},
        {"objects:\n  - name: A\n    components:\n      - Linker: {camera: A}\n",
         ":4:26: Linker.camera: \"A\" has no Camera"},
        {"objects:\n  - name: A\n  - template: Crate\n", ":3:15: no template named \"Crate\""},
        {"objects:\n  - name: A\n    components:\n      - Linker: {copy: Crate}\n",
         ":4:24: Linker.copy: names no template \"Crate\""},
        {"objects:\n  - name: A\n    colour: red\n",
         ":3:5: unknown key \"colour\" (expected name, tag, active, survive, position, rotation, "
         "scale, components, children)"},
        {"objects:\n  - name: A\n    children:\n      - {name: B, survive: true}\n",
         ":4:28: survive is for top-level objects of a scene"},
        {"objects:\n  - name: A\n    position: [1, 2]\n", ":3:15: position: must be [x, y, z]"},
        {"objects:\n  - name: A\n    components:\n      - MeshRenderer: {mesh: teapot}\n",
         ":4:30: MeshRenderer.mesh: names no mesh \"teapot\" of the catalogue"},
        {"objects:\n  - name: A\n    components:\n      - MeshRenderer: {materials: [Gold]}\n",
         ":4:36: MeshRenderer.materials[0]: names no material \"Gold\""},
        {"objects:\n  - name: A\n    components:\n      - Button:\n          clickBindings:\n"
         "            - {target: A, operation: Touch}\n",
         ":6:38: Button.clickBindings[0].operation: no component of \"A\" has an operation "
         "\"Touch\""},
        {"objects:\n  - name: A\n    components:\n      - Linker: {}\n      - Button:\n"
         "          clickBindings: [{target: A, operation: Touch, argument: many}]\n",
         ":6:67: Button.clickBindings[0].argument: Touch takes int, not \"many\""},
        {"objects:\n  - name: A\n  - name: [B\n", ":4:1: end of sequence flow not found"},
        {"objects:\n  - name: A\n    components:\n      - Linker: {done: {receiver: A, operation: "
         "Boom}}\n",
         ":4:49: Linker.done.operation: no component of \"A\" has an operation \"Boom\""},
        {"objects:\n  - name: A\n    components:\n      - Linker: {created: 3}\n",
         ":4:18: Linker.created is class-wide; a scene sets it at run time"},
        {"objects:\n  - name: A\n    components:\n      - Light: {kind: Spot}\n",
         ":4:23: Light.kind: expects a number or one of Directional, Point, not \"Spot\""},
        {"objects:\n  - name: A\n  - generate: Rings\n", ":3:15: no generator named \"Rings\""},
        {"objects:\n  - name: A\n    components:\n      - Linker: {enabled: no}\n",
         ":4:27: enabled must be true or false"},
        {"materials:\n  Wet: {smoothness: 2}\nobjects:\n  - name: A\n    components:\n"
         "      - MeshRenderer: {mesh: box, materials: [Wet]}\n",
         ":2:21: materials.Wet.smoothness: expects a number from 0 to 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(build(c.text), path("s.yaml") + c.where);
        EXPECT_EQ(world().find("A"), nullptr);
        // Gives anything wrongly left over a frame in which to come to life before the counts are
        // read.
        runtime->frame();
        EXPECT_EQ(world().objectCount(), 0u);
        EXPECT_EQ(Linker::created, 0);
    }
}

// `times` must not be negative, because the cast to size_t would turn it into a huge reserve.
std::string repeat(std::string_view piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

TEST_F(SceneFileTest, HostileFilesAreRefusedAtTheirPlaceAndLeaveNothing) {
    // Each level repeats the one before ten times: 10^10 values in ten short lines.
    std::string bomb = "unused:\n  l0: &l0 [x, x, x, x, x, x, x, x, x, x]\n";
    // A level with its list holds 11, 111, 1111, 11111 and 111111 values for l0 to l4, about
    // 123,000 together. In l5 the first *l4 brings the sum to about 235,000 and the second to
    // about 346,000, past the limit of 250,000. The second alias stands in column 17 of the
    // seventh row, hence ":7:17".
    for (int i = 1; i < 10; ++i) {
        const std::string alias = "*l" + std::to_string(i - 1);
        bomb += "  l" + std::to_string(i) + ": &l" + std::to_string(i) + " [" +
                repeat(alias + ", ", 9) + alias + "]\n";
    }
    bomb += "objects:\n  - name: A\n";
    // Far beyond the limit of 256. The top-level map is the first level, so with bare brackets
    // starting in column 10 the 257th level opens in column 10 + 255 = 265.
    const int deep = 10000;
    const std::string tooDeep = ": values nested more than 256 deep";
    // Keys count as values as well. In the case of 100000 objects, the top-level map, its key and
    // the list make 3, and each object adds 3: its map, name and A. After 83332 objects the sum is
    // 249999; the next map reaches 250000 and its key goes beyond, hence ":83334:6".
    const std::string tooMany =
        ": more than 250000 values in the file (an alias counts every value it repeats)";
    const std::string cycle =
        ": an alias inside its own anchor's value would repeat it without end";
    struct Case {
        std::string text;
        // The last case gives no line or column, because the file is refused for its size as a
        // whole: 9 + 150000 * 14 = 2100009 bytes.
        std::string where;
    };
    // In the case with the long text, the anchor and two aliases hold three times 1048576 bytes. A
    // third alias alone would just reach 4194304, but the keys count too and push it over, so the
    // error stands at the third alias, in column 19.
    const std::vector<Case> cases = {
        {"objects: &s [*s]\n", ":1:14" + cycle},
        {"objects:\n  - name: A\n  - &o {name: B, children: [*o]}\n", ":3:29" + cycle},
        {bomb, ":7:17" + tooMany},
        {"objects: " + repeat("[{name: A, children: ", deep) + "[]" + repeat("}]", deep) + "\n",
         ":1:2678" + tooDeep},
        {"objects: " + repeat("[", deep) + repeat("]", deep) + "\n", ":1:265" + tooDeep},
        {"objects: " + repeat("{a: ", deep) + "x" + repeat("}", deep) + "\n", ":1:1027" + tooDeep},
        // Neither is deep where it is written; the alias puts one inside the other.
        {"unused: &d " + repeat("[", 200) + repeat("]", 200) + "\nobjects: " + repeat("[", 100) +
             "*d" + repeat("]", 100) + "\n",
         ":2:110" + tooDeep},
        {"objects:\n" + repeat("  - {name: A}\n", 100000), ":83334:6" + tooMany},
        {"unused: &t " + std::string(1 << 20, 't') + "\nobjects: [*t, *t, *t, *t]\n",
         ":2:19: more than 4194304 bytes of text in the file's values (an alias counts the text "
         "it repeats)"},
        {"objects:\n" + repeat("  - {name: A}\n", 150000),
         ": the file is 2100009 bytes, more than the 2097152 a scene file may have"},
    };
    for (const Case& c : cases) {
        // The texts run up to megabytes, so only their beginning goes into a failure message.
        SCOPED_TRACE(c.text.substr(0, 80));
        EXPECT_EQ(build(c.text), path("s.yaml") + c.where);
        EXPECT_EQ(world().find("A"), nullptr);
        runtime->frame();
        EXPECT_EQ(world().objectCount(), 0u);
    }
}

TEST_F(SceneFileTest, AliasesRepeatTheirAnchorsValues) {
    // Copies of a value that stands earlier in the same list, whose items move as it grows.
    ASSERT_EQ(build("objects:\n"
                    "  - &a {name: A, tag: Player, position: [1, 2, 3]}\n"
                    "  - name: B\n"
                    "    children: [&k {name: K}, *k, *k, *k, *k, *a]\n"
                    "  - *a\n"),
              "");
    SceneObject* b = world().find("B");
    ASSERT_NE(b, nullptr);
    // The anchored K, its four aliases and the copy of A.
    ASSERT_EQ(b->childCount(), 6u);
    // The last of the four K aliases, made when the list had already grown several times.
    EXPECT_EQ(b->child(4)->name(), "K");
    SceneObject* copy = b->child(5);
    EXPECT_EQ(copy->name(), "A");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->transform().localPosition(), (Vec3{1, 2, 3}));
    // The two top-level copies of A, B itself and its six children.
    EXPECT_EQ(world().objectCount(), 9u);
}

TEST_F(SceneFileTest, ReferencesReachForwardAcrossChildrenAndIntoTemplates) {
    // Shade the paths by level: this template refers to its own Lens without naming Rig, while the
    // scene below has to spell out Stage/Rig/Lens.
    write("templates/Rig.yaml",
          "root:\n  name: Rig\n  components:\n    - Linker: {target: Lens, camera: Lens, others: "
          "[., Lens]}\n  children:\n    - name: Lens\n      components: [Camera: {}]\n");
    ASSERT_EQ(build("objects:\n"
                    "  - name: Boss\n"
                    "    components:\n"
                    "      - Linker: {target: Stage/Rig/Lens, camera: Stage/Rig/Lens:Camera,\n"
                    "                 others: [Stage, Boss], copy: Rig}\n"
                    "  - name: Stage\n"
                    "    children:\n"
                    "      - template: Rig\n"),
              "");
    // There is a single Lens at this point, so the scene's reference and the template's own must
    // both lead to it.
    SceneObject* lens = world().find("Lens");
    ASSERT_NE(lens, nullptr);
    auto* boss = world().find("Boss")->get<Linker>();
    EXPECT_EQ(boss->target.get(), lens);
    // The scene writes the class after a colon and the template leaves it out; both forms give the
    // object's Camera.
    EXPECT_EQ(boss->camera.get(), lens->get<Camera>());
    ASSERT_EQ(boss->others.size(), 2u);
    EXPECT_EQ(boss->others[0].get(), world().find("Stage"));
    EXPECT_EQ(boss->copy.name, "Rig");
    // Inside the template, paths start below its root and "." is the root itself.
    auto* rig = world().find("Rig")->get<Linker>();
    EXPECT_EQ(rig->target.get(), lens);
    EXPECT_EQ(rig->others[0].get(), &rig->object());
    // The Linkers of Boss and Rig. This has to be checked before the instantiate() below, which
    // creates another one.
    EXPECT_EQ(Linker::created, 2);
    // The copy a component makes at run time is the same file.
    SceneObject* copy = world().instantiate(boss->copy, {}, Quat::identity());
    ASSERT_NE(copy, nullptr);
    // The copy's reference leads to its own Lens and not to that of the Rig already in the scene:
    // paths are resolved anew for each copy.
    EXPECT_EQ(copy->get<Linker>()->target.get(), copy->findChild("Lens"));
}

TEST_F(SceneFileTest, PlacementsOverrideTransformNameAndFieldsAndShareSceneMaterials) {
    // Glass is defined here but Shade is not: it has to come from the scene that places the
    // template.
    write("templates/Lamp.yaml",
          "materials:\n  Glass: {color: \"#FF0000\"}\n"
          "root:\n  name: Lamp\n  position: [1, 1, 1]\n"
          "  components:\n    - Linker: {count: 1}\n"
          "  children:\n    - name: Bulb\n"
          "      components:\n        - MeshRenderer: {mesh: sphere, materials: [Glass, Shade]}\n"
          "        - Linker: {count: 2}\n");
    ASSERT_EQ(build("materials:\n  Shade: {shader: glow, colors: {_GlowColor: [0, 0, 1]}, "
                    "smoothness: 0.5}\n"
                    "objects:\n"
                    "  - template: Lamp\n"
                    "  - template: Lamp\n"
                    "    name: Spare\n"
                    "    position: [0, 5, 0]\n"
                    "    active: false\n"
                    "    overrides:\n"
                    "      Linker: {count: 10, target: Lamp}\n"
                    "      Bulb:Linker: {count: 20}\n"),
              "");
    SceneObject* plain = world().find("Lamp");
    // Spare is placed with active: false, so it is looked up with the call that also covers
    // inactive objects.
    SceneObject* spare = world().findIncludingInactive("Spare");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(spare, nullptr);
    EXPECT_FALSE(spare->activeSelf());
    EXPECT_EQ(plain->transform().localPosition(), (Vec3{1, 1, 1}));
    EXPECT_EQ(spare->transform().localPosition(), (Vec3{0, 5, 0}));
    EXPECT_EQ(plain->get<Linker>()->count, 1);
    EXPECT_EQ(spare->get<Linker>()->count, 10);
    // A path in an override is read from the scene and not from the template's root, so Lamp means
    // the other placement, although this object is a copy of Lamp too.
    EXPECT_EQ(spare->get<Linker>()->target.get(), plain);
    // The override key Bulb:Linker reaches the Linker on the child; the plain key Linker above it
    // changed only the root's.
    EXPECT_EQ(spare->findChild("Bulb")->get<Linker>()->count, 20);
    // A template's own material and the scene's are each one instance for every copy.
    auto* a = plain->findChild("Bulb")->get<MeshRenderer>();
    auto* b = spare->findChild("Bulb")->get<MeshRenderer>();
    // Compares the instances themselves, not their settings: two equal but separate materials
    // would fail.
    EXPECT_EQ(a->sharedMaterial(0), b->sharedMaterial(0));
    EXPECT_EQ(a->sharedMaterial(1), b->sharedMaterial(1));
    EXPECT_EQ(a->sharedMaterial(0)->color(), Color::bytes(255, 0, 0));
    EXPECT_EQ(a->sharedMaterial(1)->shader(), "glow");
    EXPECT_EQ(a->sharedMaterial(1)->color("_GlowColor"), Color(0, 0, 1));
    EXPECT_EQ(a->sharedMaterial(1)->smoothness(), 0.5f);
    // Glass sets no smoothness, so this is the default.
    EXPECT_EQ(a->sharedMaterial(0)->smoothness(), 0.0f);
}

// A component written `enabled: false` is built switched off: it is created but not enabled
// until something switches it on; a placement's override may switch one either way.
TEST_F(SceneFileTest, ComponentsWrittenOffWakeWithoutBeingEnabled) {
    // Written off in the template, so the two placements below differ only in the override that
    // switches one of them on.
    write("templates/Spare.yaml",
          "root:\n  name: Spare\n  components:\n    - Linker: {enabled: false}\n");
    ASSERT_EQ(build("objects:\n"
                    "  - name: Off\n    components:\n      - Linker: {count: 1, enabled: false}\n"
                    "  - name: On\n    components:\n      - Linker: {enabled: true}\n"
                    "  - template: Spare\n"
                    "  - template: Spare\n    name: Woken\n"
                    "    overrides:\n      Linker: {enabled: true}\n"),
              "");
    // Dereferences the result of find() unchecked, so it may be used only for names that the scene
    // surely holds.
    const auto linker = [&](const char* name) { return world().find(name)->get<Linker>(); };
    EXPECT_FALSE(linker("Off")->enabled());
    EXPECT_FALSE(linker("Off")->isActiveAndEnabled());
    EXPECT_EQ(linker("Off")->count, 1);
    EXPECT_TRUE(linker("On")->isActiveAndEnabled());
    EXPECT_FALSE(linker("Spare")->isActiveAndEnabled());
    EXPECT_TRUE(linker("Woken")->isActiveAndEnabled());
    // One each for Off, On, Spare and Woken: the created step ran for the two switched-off
    // components as well.
    EXPECT_EQ(Linker::created, 4);
    // The switch takes effect at once, with no frame in between.
    linker("Off")->setEnabled(true);
    EXPECT_TRUE(linker("Off")->isActiveAndEnabled());
}

TEST_F(SceneFileTest, SurviveMarksKeepTopLevelObjectsAcrossLoads) {
    // Only Keeper carries the mark. Kid has none and must survive through its parent, since
    // survive is refused on children.
    write("a.yaml",
          "objects:\n  - {name: Keeper, survive: true, children: [{name: Kid}]}\n"
          "  - name: Scenery\n");
    write("b.yaml", "objects:\n  - name: Other\n");
    defineScene(0, "A", [this](World& w) { library.buildScene(w, "a.yaml"); });
    defineScene(1, "B", [this](World& w) { library.buildScene(w, "b.yaml"); });
    runtime->loadNow(0);
    // load() only asks for the change of scene; the frame after it carries it out, so the checks
    // have to come after that frame.
    runtime->scenes().load(1);
    runtime->frame();
    EXPECT_NE(world().find("Keeper"), nullptr);
    EXPECT_NE(world().find("Kid"), nullptr);
    EXPECT_EQ(world().find("Scenery"), nullptr);
    EXPECT_NE(world().find("Other"), nullptr);
}

TEST_F(SceneFileTest, FieldsOfEveryKindAndRenderSettingsReadAsWritten) {
    ASSERT_EQ(build("render: {fogEnabled: true, fogColor: \"#08101E\", fogDensity: 0.02}\n"
                    "objects:\n"
                    "  - name: Cam\n"
                    "    tag: MainCamera\n"
                    "    rotation: [90, 0, 0]\n"
                    "    components:\n"
                    "      - Camera: {isMain: true, fieldOfView: 70, backgroundColor: [0, 0, 0.05, "
                    "0.7]}\n"
                    "      - Linker: {}\n"
                    "      - Button:\n"
                    "          pressBindings: [{target: Cam, component: Linker, operation: Touch, "
                    "argument: 3}]\n"),
              "");
    SceneObject* cam = world().find("Cam");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->tag(), "MainCamera");
    const Camera* c = cam->get<Camera>();
    EXPECT_TRUE(c->isMain);
    EXPECT_EQ(c->fieldOfView, 70.0f);
    EXPECT_EQ(c->backgroundColor, Color(0, 0, 0.05f, 0.7f));
    const auto* settings = runtime->service<RenderSettings>();
    EXPECT_TRUE(settings->fogEnabled);
    // The hex pairs 08, 10 and 1E are 8, 16 and 30.
    EXPECT_EQ(settings->fogColor, Color::bytes(8, 16, 30));
    // Runs the press binding, which finds the Linker on Cam and calls Touch with 3, so the count
    // goes from 0 to 3.
    cam->get<Button>()->press();
    EXPECT_EQ(cam->get<Linker>()->count, 3);
}

TEST_F(SceneFileTest, FieldsOfAPartLoadReadAndWriteAsTheComponentsOwn) {
    // Registers Dial, which must happen before build() so that the file can name the class.
    const ClassInfo& info = Registry::shared().of<Dial>();
    ASSERT_EQ(build("objects:\n"
                    "  - name: D\n"
                    "    components:\n"
                    "      - Dial: {level: 4, marks: [D, M]}\n"
                    "  - name: M\n"),
              "");
    Dial* dial = world().find("D")->get<Dial>();
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->gauge.level, 4);
    ASSERT_EQ(dial->gauge.marks.size(), 2u);
    // M is written after D, so this reference points forward, while the first one points back at
    // the Dial's own object.
    EXPECT_EQ(dial->gauge.marks[1].get(), world().find("M"));

    const FieldInfo* level = info.findField("level");
    ASSERT_NE(level, nullptr);
    // Takes the component, not its gauge; the field finds its own way to the part. The index is 0
    // for a field that is not a list.
    EXPECT_TRUE(level->write(dial, 0, Value(7)));
    EXPECT_EQ(dial->gauge.level, 7);
    EXPECT_EQ(std::get<int>(level->read(dial, 0)), 7);
    const FieldInfo* marks = info.findField("marks");
    EXPECT_EQ(marks->type, "object[]");
    EXPECT_EQ(marks->size(dial), 2);
    // For a list the index picks the element, so 0 gives the first mark, D.
    EXPECT_EQ(std::get<SceneObject*>(marks->read(dial, 0)), world().find("D"));
}

}  // namespace
}  // namespace quorvik::test
