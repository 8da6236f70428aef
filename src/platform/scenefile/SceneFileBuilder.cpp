/*
 * Turns the parsed tree of a scene or template into live objects in a world. The entry points
 * parse the file, give it a context and walk its entries recursively; each entry becomes a plain
 * object, a placed template or a generator's list of further entries. That walk makes objects only
 * and leaves lists of pending work that point into the parse trees, which runPasses then works
 * through. Contexts and parsed files are therefore held by the builder until it goes. A failing
 * step records its error and returns false or null up to the entry point, which discards what was
 * made.
 */
#include "platform/scenefile/SceneFileBuilder.h"

#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Registry.h"
#include "platform/render/Material.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/scenefile/SceneNodeSource.h"

namespace quorvik {

namespace {

// Templates placed within templates deeper than this are taken for a loop.
constexpr int kMaxTemplateDepth = 16;
// The key of a component's entry that switches the component itself, unless its class describes
// a field of that name.
constexpr std::string_view kEnabledKey = "enabled";

// Passed as the fallback place where no enclosing node exists to report an error at, such as at
// the top of a file.
const SceneNode& none() {
    return SceneNode::missing();
}

}  // namespace

SceneFileBuilder::SceneFileBuilder(World& world, SceneLibrary& library)
    : world_(world), library_(library) {}

// Returns a bool so that a failing step can record its error and leave in one statement. Callers
// further up just pass the false on, without adding a message.
bool SceneFileBuilder::fail(const SceneFileContext& context, const SceneNode& place,
                            const std::string& message) {
    // The step nearest the fault reports first and knows the most exact place, so a later message
    // must not replace it.
    if (!failed_) {
        failed_ = true;
        error_ = SceneFileError{context.file, place.line, place.column, message};
    }
    return false;
}

// Reports the first key in file order that is not in `keys`, at that key's own place. unknownKey
// gives the reason as text, and an empty text means the key is allowed.
bool SceneFileBuilder::known(const SceneNode& map, std::initializer_list<std::string_view> keys,
                             SceneFileContext& context, const SceneNode& fallback) {
    for (const SceneNode& key : map.keys) {
        if (std::string why = unknownKey(key.text, keys); !why.empty()) {
            return fail(context, key.placeOr(fallback), why);
        }
    }
    return true;
}

// An empty optional means the error is already recorded, so callers only return. An empty text is
// still a value, which is why the result is optional rather than a plain string.
std::optional<std::string> SceneFileBuilder::textOf(const SceneNode& node,
                                                    SceneFileContext& context,
                                                    const SceneNode& fallback,
                                                    const std::string& what) {
    if (!node.isScalar()) {
        fail(context, node.placeOr(fallback), what + " must be a text");
        return std::nullopt;
    }
    return node.text;
}

// The reference stays good for the builder's life because contexts_ is a deque, which does not
// move its elements when it grows at the end. Pending entries keep pointers to contexts while
// nested templates add more; a vector here would leave them dangling.
SceneFileContext& SceneFileBuilder::newContext(std::string file, bool isTemplate,
                                               std::shared_ptr<const SceneAssets> assets) {
    SceneFileContext& c = contexts_.emplace_back();
    c.file = std::move(file);
    c.isTemplate = isTemplate;
    c.assets = std::move(assets);
    return c;
}

// The library fills in its own file and place on failure, so its error is taken over whole instead
// of going through fail().
std::shared_ptr<const SceneLibrary::Parsed> SceneFileBuilder::parse(
    const std::filesystem::path& path) {
    SceneFileError parseError;
    auto parsed = library_.parse(path, parseError);
    if (parsed == nullptr) {
        failed_ = true;
        error_ = parseError;
        return nullptr;
    }
    // Pending objects, components and overrides point at nodes of this tree long after the
    // caller's own pointer to it is gone, so the builder must share ownership of it.
    files_.push_back(parsed);
    return parsed;
}

// --- assets and render settings ---------------------------------------------------------------

std::shared_ptr<SceneAssets> SceneFileBuilder::readAssets(const SceneNode& doc,
                                                          SceneFileContext& context,
                                                          const SceneAssets* fallback) {
    auto assets = std::make_shared<SceneAssets>();
    assets->fallback = fallback;
    // The context shares the table before it is filled, so whatever reads context.assets during
    // the loop sees the entries made so far: materials while clips are being read, but no clips
    // while materials are.
    context.assets = assets;
    for (const char* section : {"materials", "clips"}) {
        const SceneNode& table = doc[section];
        if (!table.present()) {
            continue;
        }
        if (!table.isMap()) {
            fail(context, table, std::string(section) + " must be a map of names");
            return nullptr;
        }
        const bool clips = std::string_view(section) == "clips";
        for (std::size_t i = 0; i < table.keys.size(); ++i) {
            // Entries are stored by assignment, so if a name came twice in one section the later
            // asset would replace the earlier one.
            const std::string& name = table.keys[i].text;
            SceneNodeSource source(table.items[i], context, *this, section, name, table.keys[i]);
            std::shared_ptr<void> made;
            if (clips) {
                made = AudioClip::fromFile(source);
            } else {
                made = Material::fromFile(source, name);
            }
            // One asset that cannot be made ends the whole table. A null result therefore means
            // failure, while a file with neither section gives an empty table.
            if (made == nullptr) {
                return nullptr;
            }
            (clips ? assets->clips : assets->materials)[name] = std::move(made);
        }
    }
    return assets;
}

// Reads into a local copy that reaches render_ only when each value has loaded; buildScene hands
// it to the world once the whole scene is built. Without a render section render_ stays empty and
// the world's settings are left alone.
bool SceneFileBuilder::readRender(const SceneNode& doc, SceneFileContext& context) {
    const SceneNode& render = doc["render"];
    if (!render.present()) {
        return true;
    }
    if (!render.isMap()) {
        return fail(context, render, "render must be a map of settings");
    }
    if (!known(render, {"fogEnabled", "fogColor", "fogDensity", "ambientColor", "skybox"}, context,
               render)) {
        return false;
    }
    // Starts from the defaults of RenderSettings, not from the world's current settings. A section
    // that gives only fogDensity thus also puts the other settings back to their defaults.
    RenderSettings settings;
    for (std::size_t i = 0; i < render.keys.size(); ++i) {
        const std::string& key = render.keys[i].text;
        SceneNodeSource source(render.items[i], context, *this, "render", key, render.keys[i]);
        bool ok = true;
        if (key == "fogEnabled") {
            ok = detail::loadValue(settings.fogEnabled, source);
        } else if (key == "fogColor") {
            ok = detail::loadValue(settings.fogColor, source);
        } else if (key == "fogDensity") {
            ok = detail::loadValue(settings.fogDensity, source);
        } else if (key == "ambientColor") {
            ok = detail::loadValue(settings.ambientColor, source);
        } else {
            // Only skybox can get here, since known() has refused all other keys. A key added to
            // that list needs its own branch above, or its value would be loaded into skybox.
            ok = detail::loadValue(settings.skybox, source);
        }
        if (!ok) {
            return false;
        }
    }
    render_ = settings;
    return true;
}

// --- pass 1: objects --------------------------------------------------------------------------

bool SceneFileBuilder::makeObjects(const SceneNode& list, SceneObject* parent,
                                   SceneFileContext& context, const SceneNode& fallback,
                                   const char* what) {
    // Leaving out a list is not an error: an object may have no children, and a scene no objects.
    if (list.isNull()) {
        return true;
    }
    if (!list.isList()) {
        return fail(context, list.placeOr(fallback),
                    std::string(what) + " must be a list of objects");
    }
    // Goes depth first, so an object with all it contains is finished before its next sibling
    // starts. This is what gives objects_ the order of the file.
    for (const SceneNode& item : list.items) {
        if (!makeObject(item, parent, context, fallback)) {
            return false;
        }
    }
    return true;
}

namespace {

// The keys an object entry may have, found in one pass over it.
enum Key {
    kName,
    kTag,
    kActive,
    kSurvive,
    kPosition,
    kRotation,
    kScale,
    kComponents,
    kChildren,
    kTemplate,
    kOverrides,
    kGenerate,
    kWith,
    kKeyCount
};
// Must keep the order of Key, because readEntry uses an index into this table as the index into
// ObjectEntry::at: kScale is 6 and kKeyNames[6] is "scale". A Key added without a name here still
// compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
    "name",       "tag",      "active",   "survive",   "position", "rotation", "scale",
    "components", "children", "template", "overrides", "generate", "with"};

}  // namespace

// Holds pointers into the entry's node, not copies, so it is good only as long as that node. A
// null in `at` means the key was not written.
struct SceneFileBuilder::ObjectEntry {
    std::array<const SceneNode*, kKeyCount> at{};
    const SceneNode* other = nullptr;  // the first key that is none of them

    // Gives the shared missing node for an absent key, so callers can ask present() or isNull()
    // without a null check. The result is never a part of this struct, so its address may be kept
    // after the ObjectEntry is gone.
    const SceneNode& operator[](Key k) const {
        return at[k] != nullptr ? *at[k] : SceneNode::missing();
    }
};

namespace {

// Sorts the keys without judging them, as the kind of entry, and so the set of allowed keys, is
// not known until template and generate have been looked for. If a key is repeated, its last value
// is the one kept.
SceneFileBuilder::ObjectEntry readEntry(const SceneNode& node) {
    SceneFileBuilder::ObjectEntry e;
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        const std::string& key = node.keys[i].text;
        bool found = false;
        for (std::size_t k = 0; k < kKeyCount && !found; ++k) {
            if (key == kKeyNames[k]) {
                e.at[k] = &node.items[i];
                found = true;
            }
        }
        if (!found && e.other == nullptr) {
            e.other = &node.keys[i];
        }
    }
    return e;
}

}  // namespace

// Avoids comparing each key's text again for the usual correct entry. Only when something is wrong
// does known() go over the node, to find the first bad key and word the message.
bool SceneFileBuilder::entryKeys(const SceneNode& node, const ObjectEntry& entry,
                                 std::initializer_list<std::string_view> allowed,
                                 SceneFileContext& context, const SceneNode& fallback) {
    if (entry.other == nullptr) {
        // Only keys of other kinds of entry need the full check.
        bool foreign = false;
        // A known key can still be wrong for this kind of entry. "children" in a template
        // placement has a slot in `at` but is not in that placement's `allowed`, so it counts as
        // foreign.
        for (std::size_t k = 0; k < kKeyCount && !foreign; ++k) {
            if (entry.at[k] == nullptr) {
                continue;
            }
            foreign = unknownKey(kKeyNames[k], allowed).size() > 0;
        }
        if (!foreign) {
            return true;
        }
    }
    return known(node, allowed, context, fallback);
}

bool SceneFileBuilder::makeObject(const SceneNode& node, SceneObject* parent,
                                  SceneFileContext& context, const SceneNode& fallback) {
    if (!node.isMap()) {
        return fail(context, node.placeOr(fallback),
                    "an object must be a map (name, components, children...)");
    }
    const ObjectEntry entry = readEntry(node);
    // Template is tested before generate, so an entry with both is treated as a placement and then
    // refused, since generate is not among a placement's keys.
    if (entry[kTemplate].present()) {
        return placeTemplate(node, entry, parent, context, fallback);
    }
    if (entry[kGenerate].present()) {
        return generate(node, entry, parent, context, fallback);
    }
    return makePlain(node, entry, parent, context, fallback);
}

// Used for plain objects and for the root of a placed template alike. It changes only what the
// entry writes, so a placement that leaves out a key keeps the template's value for it.
bool SceneFileBuilder::setIdentity(const ObjectEntry& entry, SceneObject& object,
                                   SceneFileContext& context, const SceneNode& fallback,
                                   bool& active) {
    if (const SceneNode& tag = entry[kTag]; tag.present()) {
        auto text = textOf(tag, context, fallback, "tag");
        if (!text) {
            return false;
        }
        object.setTag(*text);
    }
    for (Key flag : {kActive, kSurvive}) {
        const SceneNode& n = entry[flag];
        if (!n.present()) {
            continue;
        }
        const Value v = SceneNodeSource::scalarValue(n);
        const bool* b = std::get_if<bool>(&v);
        if (b == nullptr) {
            return fail(context, n.placeOr(fallback),
                        std::string(kKeyNames[flag]) + " must be true or false");
        }
        if (flag == kActive) {
            // Only noted here and applied at the end of runPasses. A placement passes the same
            // slot that the template's root wrote to, so its value replaces the template's before
            // either takes effect.
            active = *b;
            continue;
        }
        // For a placement, `context` is the placing file's. A template placed at the top level of
        // a scene may therefore be given survive by the scene, while the template's own file may
        // not set it.
        if (object.parent() != nullptr || context.isTemplate) {
            return fail(context, n.placeOr(fallback),
                        "survive is for top-level objects of a scene");
        }
        object.setSurvivesLoads(*b);
    }
    return setTransform(entry, object, context, fallback);
}

bool SceneFileBuilder::setTransform(const ObjectEntry& entry, SceneObject& object,
                                    SceneFileContext& context, const SceneNode& fallback) {
    for (Key key : {kPosition, kRotation, kScale}) {
        const SceneNode& n = entry[key];
        if (!n.present()) {
            continue;
        }
        SceneNodeSource source(n, context, *this, {}, kKeyNames[key], fallback);
        const Value v = source.value();
        const Vec3* xyz = std::get_if<Vec3>(&v);
        // The count is checked as well as the type, so that a list such as [1, 2] is refused
        // whatever value source.value() makes of it.
        if (xyz == nullptr || n.items.size() != 3) {
            return source.fail("must be [x, y, z]");
        }
        Transform& t = object.transform();
        if (key == kPosition) {
            t.setLocalPosition(*xyz);
        } else if (key == kRotation) {
            t.setLocalEulerAngles(*xyz);
        } else {
            t.setLocalScale(*xyz);
        }
    }
    return true;
}

bool SceneFileBuilder::makePlain(const SceneNode& node, const ObjectEntry& entry,
                                 SceneObject* parent, SceneFileContext& context,
                                 const SceneNode& fallback) {
    if (!entryKeys(node, entry,
                   {"name", "tag", "active", "survive", "position", "rotation", "scale",
                    "components", "children"},
                   context, fallback)) {
        return false;
    }
    const SceneNode& nameNode = entry[kName];
    if (!nameNode.present()) {
        return fail(context, node.placeOr(fallback), "an object needs a name");
    }
    auto name = textOf(nameNode, context, fallback, "name");
    if (!name) {
        return false;
    }
    SceneObject& object = world_.create(*name, parent);
    // Objects are created nowhere else, so the top-level objects of templates and generators are
    // recorded here too. Children are left out because discard() destroys the top-level objects
    // and counts on their children going with them.
    if (parent == nullptr) {
        made_.push_back(&object);
    }
    // The first object made for a template's context is its root, from which its paths start.
    // Other top-level objects go into `roots`, where paths of a scene start.
    if (context.isTemplate && context.root == nullptr) {
        context.root = &object;
    } else if (parent == nullptr) {
        context.roots.push_back(&object);
    }
    const std::size_t at = objects_.size();
    // The entry goes in before the children are made, so parents get their components before their
    // children do. The pointers outlive this call: the nodes belong to a parse tree or are the
    // shared missing node, and the context belongs to contexts_.
    objects_.push_back({&object, &entry[kComponents], &context, &node.placeOr(fallback), true});
    if (!setIdentity(entry, object, context, fallback, objects_[at].active)) {
        return false;
    }
    return makeObjects(entry[kChildren], &object, context, node.placeOr(fallback), "children");
}

// Makes one copy of a template under `parent` and gives its root, or null with the error recorded.
// Errors about the placement are reported in the placing file, errors inside the template in its
// own file. `placed` receives the copy's context, which overrides need later to find objects in
// it.
SceneObject* SceneFileBuilder::makeTemplateRoot(std::string_view name, SceneObject* parent,
                                                SceneFileContext& placing, const SceneNode& at,
                                                const SceneNode& fallback,
                                                SceneFileContext*& placed) {
    if (!hasTemplateFile(name)) {
        fail(placing, at.placeOr(fallback), "no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    // depth_ counts the templates being built around this one, not those placed side by side. A
    // template that places itself gets 16 copies, each inside the last; the 17th finds depth_ at
    // 16 and fails.
    if (depth_ >= kMaxTemplateDepth) {
        fail(placing, at.placeOr(fallback),
             "templates placed within each other more than " + std::to_string(kMaxTemplateDepth) +
                 " deep: does \"" + std::string(name) + "\" place itself?");
        return nullptr;
    }
    const std::filesystem::path path = library_.templatePath(name);
    auto parsed = parse(path);
    if (parsed == nullptr) {
        return nullptr;
    }
    const SceneNode& doc = parsed->root;
    // Each copy gets a context of its own, even when the parse is shared, because the context
    // holds that copy's root and paths must lead into the right copy.
    SceneFileContext& context = newContext(path.string(), true, nullptr);
    context.parsed = parsed.get();
    placed = &context;
    if (!doc.isMap()) {
        fail(context, none(), "a template file must be a map with a root object");
        return nullptr;
    }
    if (!known(doc, {"root", "materials", "clips"}, context, none())) {
        return nullptr;
    }
    // A template's own assets are made once per scene load and shared by all of its copies.
    const std::shared_ptr<const SceneAssets>& scene = placing.assets;
    std::shared_ptr<const SceneAssets> own;
    // The table belongs to the placing file. A template placed from within another template is
    // thus kept with that other template's assets and falls back to them. With no assets given
    // there is neither a fallback nor a place to keep the new ones.
    if (scene != nullptr) {
        if (auto it = scene->templates.find(name); it != scene->templates.end()) {
            own = it->second;
        }
    }
    if (own == nullptr) {
        own = readAssets(doc, context, scene.get());
        if (own == nullptr) {
            return nullptr;
        }
        if (scene != nullptr) {
            scene->templates[std::string(name)] = own;
        }
    }
    // Needed for the case where the assets were found ready-made, as readAssets, which also sets
    // this, has not run then.
    context.assets = own;
    const SceneNode& root = doc["root"];
    if (!root.isMap()) {
        fail(context, root.placeOr(doc), "a template file needs one root object");
        return nullptr;
    }
    // Raised only while the template's content is being made, so that hundreds of placements next
    // to each other never come near the limit.
    ++depth_;
    const bool ok = makeObject(root, parent, context, none());
    --depth_;
    return ok ? context.root : nullptr;
}

bool SceneFileBuilder::placeTemplate(const SceneNode& node, const ObjectEntry& entry,
                                     SceneObject* parent, SceneFileContext& context,
                                     const SceneNode& fallback) {
    if (!entryKeys(node, entry,
                   {"template", "name", "tag", "active", "survive", "position", "rotation", "scale",
                    "overrides"},
                   context, fallback)) {
        return false;
    }
    const SceneNode& which = node["template"];
    auto name = textOf(which, context, fallback, "template");
    if (!name) {
        return false;
    }
    // The index that the template's root will take, since a root is entered before its children.
    // An index is kept because objects_ may move its elements while the template is being made.
    const std::size_t rootEntry = objects_.size();
    SceneFileContext* placed = nullptr;
    SceneObject* root = makeTemplateRoot(*name, parent, context, which, fallback, placed);
    if (root == nullptr) {
        return false;
    }
    // The root was made in the template's context, so the placing file's paths would not find it
    // without this. Its entry in made_ is already there.
    if (parent == nullptr) {
        context.roots.push_back(root);
    }
    if (const SceneNode& rename = node["name"]; rename.present()) {
        auto text = textOf(rename, context, fallback, "name");
        if (!text) {
            return false;
        }
        root->setName(*text);
    }
    // The placement's own values win over the template's.
    if (!setIdentity(entry, *root, context, fallback, objects_[rootEntry].active)) {
        return false;
    }
    // Can only be noted now, because the components it speaks of do not exist until the second
    // pass. Placements inside the template have noted theirs by this point, so the outer ones come
    // later in the list.
    if (const SceneNode& o = node["overrides"]; o.present()) {
        overrides_.push_back({root, &o, &context, placed, &node.placeOr(fallback)});
    }
    return true;
}

bool SceneFileBuilder::generate(const SceneNode& node, const ObjectEntry& entry,
                                SceneObject* parent, SceneFileContext& context,
                                const SceneNode& fallback) {
    if (!entryKeys(node, entry, {"generate", "with"}, context, fallback)) {
        return false;
    }
    const SceneNode& which = node["generate"];
    auto name = textOf(which, context, fallback, "generate");
    if (!name) {
        return false;
    }
    // Objects made by a generator need not have a place in a file, so errors in them fall back to
    // the line of the call.
    const SceneNode& here = which.placeOr(fallback);
    // What a generator made is kept with the parse of the file that calls it.
    const ParsedSceneFile* file = context.parsed;
    // Keyed by the address of the calling entry, which is stable as long as the parse lives. On a
    // hit neither the generator nor its name is looked at again, so a generator whose result
    // depends on more than `with` is not asked anew until the file is parsed again.
    if (file != nullptr) {
        if (auto it = file->generated.find(&node); it != file->generated.end()) {
            return makeObjects(it->second, parent, context, here, "a generator's objects");
        }
    }
    const SceneGenerator* generator = library_.generator(*name);
    if (generator == nullptr) {
        return fail(context, here, "no generator named \"" + *name + "\"");
    }
    SceneNode objects = SceneNode::list();
    std::string why;
    if (!(*generator)(node["with"], objects, why)) {
        return fail(context, here, "generator " + *name + ": " + why);
    }
    if (file == nullptr) {
        return makeObjects(objects, parent, context, here, "a generator's objects");
    }
    // Stored before its objects are made, because pending entries will point into it. A nested
    // generate entry may add to the same map meanwhile; std::map leaves existing elements where
    // they are, so `kept` stays valid.
    const SceneNode& kept = file->generated[&node] = std::move(objects);
    return makeObjects(kept, parent, context, here, "a generator's objects");
}

// --- passes 2 and 3: components and fields -------------------------------------------------

bool SceneFileBuilder::addComponents(const PendingObject& pending) {
    const SceneNode& list = *pending.components;
    SceneFileContext& context = *pending.context;
    if (list.isNull()) {
        return true;
    }
    if (!list.isList()) {
        return fail(context, list.placeOr(*pending.fallback),
                    "components must be a list of - Class: {fields}");
    }
    for (const SceneNode& item : list.items) {
        // Components are a list of one-key maps rather than one map, which gives them a definite
        // order, the order in which they are added.
        if (!item.isMap() || item.keys.size() != 1) {
            return fail(context, item.placeOr(*pending.fallback),
                        "a component is written - Class: {fields}");
        }
        const std::string& className = item.keys[0].text;
        const SceneNode& at = item.keys[0].placeOr(*pending.fallback);
        // The class found is remembered on the key itself, so further copies built from the same
        // parse skip the registry. A failed search stores null and is simply made again next time.
        const auto* info = static_cast<const ClassInfo*>(item.keys[0].resolved);
        if (info == nullptr) {
            info = Registry::shared().find(className);
            item.keys[0].resolved = info;
        }
        if (info == nullptr) {
            return fail(context, at, "no class named " + className);
        }
        if (!info->canMake()) {
            return fail(context, at, className + " is not a component");
        }
        // The component is added with its fields still unset; they wait in components_ until each
        // object has all its components.
        Behaviour* component = info->addTo(*pending.object);
        components_.push_back({component, &item.items[0], &context, &at});
    }
    return true;
}

// Serves both a component's own entry and an override. `context` is the file in which the values
// are written, which for an override is the placing file and not the template.
bool SceneFileBuilder::setFields(Behaviour& component, const SceneNode& fields,
                                 SceneFileContext& context, const SceneNode& fallback) {
    const ClassInfo& info = component.classInfo();
    if (fields.isNull()) {
        return true;
    }
    if (!fields.isMap()) {
        return fail(context, fields.placeOr(fallback), info.name() + " takes a map of fields");
    }
    for (std::size_t i = 0; i < fields.keys.size(); ++i) {
        const std::string& name = fields.keys[i].text;
        const SceneNode& at = fields.keys[i].placeOr(fallback);
        // A key of a component's entry always names a field of that one class.
        const auto* field = static_cast<const FieldInfo*>(fields.keys[i].resolved);
        if (field == nullptr) {
            field = info.findField(name);
            fields.keys[i].resolved = field;
        }
        // Tried only after the class's own fields, so a class that describes a field called
        // "enabled" gets the value there and the component's switch is not touched.
        if (field == nullptr && name == kEnabledKey) {
            if (!setEnabled(component, fields.items[i], context, at)) {
                return false;
            }
            continue;
        }
        if (field == nullptr) {
            return fail(context, at, info.name() + " has no field \"" + name + "\"");
        }
        // A static field belongs to the class, so a value in one component's entry would change it
        // for the others as well.
        if (field->isStatic) {
            return fail(context, at,
                        info.name() + "." + name + " is class-wide; a scene sets it at run time");
        }
        SceneNodeSource source(fields.items[i], context, *this, info.name(), name, at);
        if (!field->load(&component, source)) {
            return false;
        }
        // The check runs on the value read back from the component, after any conversion by load.
        // A refused value is thus already stored, but the failure discards the whole build.
        if (field->check) {
            if (std::string why = field->check(field->read(&component, -1)); !why.empty()) {
                return source.fail(why);
            }
        }
    }
    return true;
}

bool SceneFileBuilder::setEnabled(Behaviour& component, const SceneNode& value,
                                  SceneFileContext& context, const SceneNode& at) {
    const Value v = SceneNodeSource::scalarValue(value);
    const bool* on = std::get_if<bool>(&v);
    if (on == nullptr) {
        return fail(context, value.placeOr(at), "enabled must be true or false");
    }
    component.setEnabled(*on);
    return true;
}

bool SceneFileBuilder::applyOverrides(const PendingOverride& pending) {
    const SceneNode& map = *pending.overrides;
    SceneFileContext& context = *pending.placing;
    if (!map.isMap()) {
        return fail(context, map.placeOr(*pending.fallback),
                    "overrides must be a map of PATH:Class: {fields}");
    }
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        const std::string& key = map.keys[i].text;
        const SceneNode& at = map.keys[i].placeOr(*pending.fallback);
        // Splits at the last colon, so an object's name may contain one: "A:B/Lamp:Light" gives
        // the path "A:B/Lamp" and the class "Light". With no colon the whole key is the class and
        // the path is ".", the template's root; ":Light" also means the root.
        const std::size_t colon = key.rfind(':');
        const std::string path = colon == std::string::npos ? "." : key.substr(0, colon);
        const std::string className = key.substr(colon == std::string::npos ? 0 : colon + 1);
        // The path is followed in the copy's own context, starting below its root, so it does not
        // contain the root's name and still holds when the placement renames it.
        SceneObject* target = objectAt(*pending.placed, path.empty() ? "." : path);
        if (target == nullptr) {
            return fail(context, at, "the template has no object at \"" + path + "\"");
        }
        Behaviour* component = target->findComponent(className);
        if (component == nullptr) {
            return fail(context, at, "\"" + target->name() + "\" has no " + className);
        }
        // Values of an override are written in the placing file: its paths and assets.
        if (!setFields(*component, map.items[i], context, at)) {
            return false;
        }
    }
    return true;
}

bool SceneFileBuilder::runPasses() {
    // Components are made in object order only once every object exists, and fields are set
    // once every component exists, so that references may point forwards in the file.
    for (const auto& o : objects_) {
        if (!addComponents(o)) {
            return false;
        }
    }
    for (const auto& c : components_) {
        if (!setFields(*c.component, *c.fields, *c.context, *c.fallback)) {
            return false;
        }
    }
    // Runs after the templates' own values are set, and changes only the fields it names. Inner
    // placements come first in the list: if a template sets a field of a nested one to 2 and the
    // scene sets the same field to 5, the result is 5.
    for (const auto& o : overrides_) {
        if (!applyOverrides(o)) {
            return false;
        }
    }
    // Only switching off is needed, as each entry starts out as active. It waits until here so
    // that overrides, too, are in place before an object is switched.
    for (const auto& o : objects_) {
        if (!o.active) {
            o.object->setActive(false);
        }
    }
    return true;
}

void SceneFileBuilder::discard() {
    // Nothing of the build has woken yet: destroyed now, none of its steps ever runs.
    for (SceneObject* object : made_) {
        world_.destroy(*object);
    }
    // Makes a second call do nothing, which matters because the entry points already call this on
    // failure and it is public as well. The pending lists are not cleared, so a builder serves one
    // build only.
    made_.clear();
}

// --- entry points -----------------------------------------------------------------------------

bool SceneFileBuilder::buildScene(const std::filesystem::path& path) {
    auto parsed = parse(path);
    if (parsed == nullptr) {
        return false;
    }
    const SceneNode& doc = parsed->root;
    SceneFileContext& context = newContext(path.string(), false, nullptr);
    context.parsed = parsed.get();
    bool ok = true;
    // An empty file is a valid scene with no objects. It succeeds without reading assets, so
    // sceneAssets() stays null for it.
    if (!doc.isMap()) {
        ok = doc.isNull() || fail(context, none(), "a scene file must be a map with objects");
    } else {
        ok = known(doc, {"objects", "materials", "clips", "render"}, context, none());
        auto assets = ok ? readAssets(doc, context, nullptr) : nullptr;
        sceneAssets_ = assets;
        // The order matters: placed templates look to the scene's assets while objects are being
        // made, so the assets come first, and the passes need all the objects. A null `assets`
        // covers both a refused key and a failed asset.
        ok = assets != nullptr && readRender(doc, context) &&
             makeObjects(doc["objects"], nullptr, context, none(), "objects") && runPasses();
    }
    if (!ok) {
        discard();
        return false;
    }
    // Left until nothing can fail any more, so that a scene that does not load leaves the world's
    // render settings as they were.
    if (render_) {
        if (auto* settings = world_.runtime().service<RenderSettings>()) {
            *settings = *render_;
        }
    }
    return true;
}

// Makes a single copy at the top level. Given the assets of a scene already built, it reuses what
// that scene keeps for the template instead of making the materials and clips again.
SceneObject* SceneFileBuilder::buildTemplate(std::string_view name,
                                             const std::shared_ptr<const SceneAssets>& assets) {
    // A placing context with no parse behind it: makeTemplateRoot needs one to take the fallback
    // assets from and to report a missing template against.
    SceneFileContext& placing = newContext(library_.templatePath(name).string(), false, assets);
    SceneFileContext* placed = nullptr;
    SceneObject* root = makeTemplateRoot(name, nullptr, placing, none(), none(), placed);
    if (root == nullptr || !runPasses()) {
        discard();
        return nullptr;
    }
    return root;
}

// --- lookups --------------------------------------------------------------------------------

SceneObject* SceneFileBuilder::objectAt(const SceneFileContext& context,
                                        std::string_view path) const {
    // While `at` is null the next name is looked for among the scene's top-level objects;
    // afterwards each name is looked for under the object before it. In a scene "Body/Lamp" finds
    // the top-level Body and then its child Lamp, while in a template both are looked for from the
    // root downwards. An empty path gives the root in a template and null in a scene.
    SceneObject* at = nullptr;
    if (context.isTemplate) {
        if (path == ".") {
            return context.root;
        }
        at = context.root;
    }
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        SceneObject* next = nullptr;
        if (at != nullptr) {
            next = at->findChild(name);
        } else {
            // Names need not be unique: the first match in file order is taken. The current name
            // is compared, so a placed template is found by the name its placement gave it.
            for (SceneObject* root : context.roots) {
                if (root->name() == name) {
                    next = root;
                    break;
                }
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

bool SceneFileBuilder::hasTemplateFile(std::string_view name) const {
    // Listed once per build: a scene names templates hundreds of times.
    if (templateFiles_ == nullptr) {
        // Borrowed from the library, not copied, so the library must keep this set in place while
        // the builder is in use.
        templateFiles_ = &library_.templateNames();
    }
    return templateFiles_->count(name) > 0;
}

// Wider than hasTemplateFile, as it also accepts templates known only to the world.
// makeTemplateRoot asks the narrower question because it has to have a file to parse.
bool SceneFileBuilder::hasTemplate(std::string_view name) const {
    return hasTemplateFile(name) || world_.templates().has(name);
}

}  // namespace quorvik
