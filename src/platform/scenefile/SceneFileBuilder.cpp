#include "platform/scenefile/SceneFileBuilder.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Registry.h"
#include "platform/render/Material.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/YamlFieldSource.h"

namespace quorvik {

namespace {

// Templates placed within templates deeper than this are taken for a loop.
constexpr int kMaxTemplateDepth = 16;

YAML::Node memberOf(const YAML::Node& map, std::string_view key) {
    for (const auto& entry : map) {
        if (entry.first.Scalar() == key) {
            return entry.second;
        }
    }
    return YAML::Node(YAML::NodeType::Undefined);
}

}  // namespace

SceneFileBuilder::SceneFileBuilder(World& world, SceneLibrary& library)
    : world_(world), library_(library) {}

bool SceneFileBuilder::fail(const SceneFileContext& context, const YAML::Mark& mark,
                            const std::string& message) {
    if (!failed_) {
        failed_ = true;
        error_.file = context.file;
        error_.line = mark.is_null() ? 0 : mark.line + 1;
        error_.column = mark.is_null() ? 0 : mark.column + 1;
        error_.message = message;
    }
    return false;
}

bool SceneFileBuilder::known(const YAML::Node& map, std::initializer_list<std::string_view> keys,
                             SceneFileContext& context, const YAML::Mark& fallback) {
    for (const auto& entry : map) {
        if (std::string why = unknownKey(entry.first.Scalar(), keys); !why.empty()) {
            return fail(context, YamlFieldSource::placeOf(entry.first, fallback), why);
        }
    }
    return true;
}

std::optional<std::string> SceneFileBuilder::textOf(const YAML::Node& node,
                                                    SceneFileContext& context,
                                                    const YAML::Mark& fallback,
                                                    const std::string& what) {
    if (!node.IsScalar()) {
        fail(context, YamlFieldSource::placeOf(node, fallback), what + " must be a text");
        return std::nullopt;
    }
    return node.Scalar();
}

SceneFileContext& SceneFileBuilder::newContext(std::string file, bool isTemplate,
                                               std::shared_ptr<const SceneAssets> assets) {
    SceneFileContext& c = contexts_.emplace_back();
    c.file = std::move(file);
    c.isTemplate = isTemplate;
    c.assets = std::move(assets);
    return c;
}

// --- assets and render settings ---------------------------------------------------------------

std::shared_ptr<SceneAssets> SceneFileBuilder::readAssets(const YAML::Node& doc,
                                                          SceneFileContext& context,
                                                          const SceneAssets* fallback) {
    auto assets = std::make_shared<SceneAssets>();
    assets->fallback = fallback;
    context.assets = assets;
    for (const char* section : {"materials", "clips"}) {
        const YAML::Node table = memberOf(doc, section);
        if (!table.IsDefined()) {
            continue;
        }
        if (!table.IsMap()) {
            fail(context, YamlFieldSource::placeOf(table, {}),
                 std::string(section) + " must be a map of names");
            return nullptr;
        }
        const bool clips = std::string_view(section) == "clips";
        for (const auto& entry : table) {
            const std::string& name = entry.first.Scalar();
            YamlFieldSource source(entry.second, context, *this, std::string(section) + "." + name,
                                   {});
            std::shared_ptr<void> made;
            if (clips) {
                made = AudioClip::fromFile(source);
            } else {
                made = Material::fromFile(source);
            }
            if (made == nullptr) {
                return nullptr;
            }
            (clips ? assets->clips : assets->materials)[name] = std::move(made);
        }
    }
    return assets;
}

bool SceneFileBuilder::readRender(const YAML::Node& doc, SceneFileContext& context) {
    const YAML::Node render = memberOf(doc, "render");
    if (!render.IsDefined()) {
        return true;
    }
    if (!render.IsMap() ||
        !known(render, {"fogEnabled", "fogColor", "fogDensity", "ambientColor", "skybox"}, context,
               {})) {
        return render.IsMap() ? false
                              : fail(context, render.Mark(), "render must be a map of settings");
    }
    RenderSettings settings;
    for (const auto& entry : render) {
        const std::string& key = entry.first.Scalar();
        YamlFieldSource source(entry.second, context, *this, "render." + key, {});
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

bool SceneFileBuilder::makeObjects(const YAML::Node& list, SceneObject* parent,
                                   SceneFileContext& context, const YAML::Mark& fallback,
                                   const char* what) {
    if (!list.IsDefined() || list.IsNull()) {
        return true;
    }
    if (!list.IsSequence()) {
        return fail(context, YamlFieldSource::placeOf(list, fallback),
                    std::string(what) + " must be a list of objects");
    }
    for (const auto& item : list) {
        if (!makeObject(item, parent, context, fallback)) {
            return false;
        }
    }
    return true;
}

bool SceneFileBuilder::makeObject(const YAML::Node& node, SceneObject* parent,
                                  SceneFileContext& context, const YAML::Mark& fallback) {
    if (!node.IsMap()) {
        return fail(context, YamlFieldSource::placeOf(node, fallback),
                    "an object must be a map (name, components, children...)");
    }
    if (memberOf(node, "template").IsDefined()) {
        return placeTemplate(node, parent, context, fallback);
    }
    if (memberOf(node, "generate").IsDefined()) {
        return generate(node, parent, context, fallback);
    }
    return makePlain(node, parent, context, fallback);
}

bool SceneFileBuilder::setIdentity(const YAML::Node& node, SceneObject& object,
                                   SceneFileContext& context, const YAML::Mark& fallback,
                                   bool& active) {
    if (const YAML::Node tag = memberOf(node, "tag"); tag.IsDefined()) {
        auto text = textOf(tag, context, fallback, "tag");
        if (!text) {
            return false;
        }
        object.setTag(*text);
    }
    for (const char* flag : {"active", "survive"}) {
        const YAML::Node n = memberOf(node, flag);
        if (!n.IsDefined()) {
            continue;
        }
        const Value v = YamlFieldSource::scalarValue(n);
        const bool* b = std::get_if<bool>(&v);
        if (b == nullptr) {
            return fail(context, YamlFieldSource::placeOf(n, fallback),
                        std::string(flag) + " must be true or false");
        }
        if (std::string_view(flag) == "active") {
            active = *b;
            continue;
        }
        if (object.parent() != nullptr || context.isTemplate) {
            return fail(context, YamlFieldSource::placeOf(n, fallback),
                        "survive is for top-level objects of a scene");
        }
        object.setSurvivesLoads(*b);
    }
    return setTransform(node, object, context, fallback);
}

bool SceneFileBuilder::setTransform(const YAML::Node& node, SceneObject& object,
                                    SceneFileContext& context, const YAML::Mark& fallback) {
    for (const char* key : {"position", "rotation", "scale"}) {
        const YAML::Node n = memberOf(node, key);
        if (!n.IsDefined()) {
            continue;
        }
        YamlFieldSource source(n, context, *this, key, fallback);
        const Value v = source.value();
        const Vec3* xyz = std::get_if<Vec3>(&v);
        if (xyz == nullptr || n.size() != 3) {
            return source.fail("must be [x, y, z]");
        }
        Transform& t = object.transform();
        const std::string_view k = key;
        if (k == "position") {
            t.setLocalPosition(*xyz);
        } else if (k == "rotation") {
            t.setLocalEulerAngles(*xyz);
        } else {
            t.setLocalScale(*xyz);
        }
    }
    return true;
}

bool SceneFileBuilder::makePlain(const YAML::Node& node, SceneObject* parent,
                                 SceneFileContext& context, const YAML::Mark& fallback) {
    if (!known(node,
               {"name", "tag", "active", "survive", "position", "rotation", "scale", "components",
                "children"},
               context, fallback)) {
        return false;
    }
    const YAML::Node nameNode = memberOf(node, "name");
    if (!nameNode.IsDefined()) {
        return fail(context, YamlFieldSource::placeOf(node, fallback), "an object needs a name");
    }
    auto name = textOf(nameNode, context, fallback, "name");
    if (!name) {
        return false;
    }
    SceneObject& object = world_.create(*name, parent);
    if (parent == nullptr) {
        made_.push_back(&object);
    }
    if (context.isTemplate && context.root == nullptr) {
        context.root = &object;
    } else if (parent == nullptr) {
        context.roots.push_back(&object);
    }
    const std::size_t at = objects_.size();
    objects_.push_back({&object, memberOf(node, "components"), &context, fallback, true});
    if (!setIdentity(node, object, context, fallback, objects_[at].active)) {
        return false;
    }
    return makeObjects(memberOf(node, "children"), &object, context, fallback, "children");
}

SceneObject* SceneFileBuilder::makeTemplateRoot(std::string_view name, SceneObject* parent,
                                                SceneFileContext& placing, const YAML::Node& at,
                                                const YAML::Mark& fallback,
                                                SceneFileContext*& placed) {
    if (!library_.hasTemplateFile(name)) {
        fail(placing, YamlFieldSource::placeOf(at, fallback),
             "no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    if (depth_ >= kMaxTemplateDepth) {
        fail(placing, YamlFieldSource::placeOf(at, fallback),
             "templates placed within each other more than " + std::to_string(kMaxTemplateDepth) +
                 " deep: does \"" + std::string(name) + "\" place itself?");
        return nullptr;
    }
    const std::filesystem::path path = library_.templatePath(name);
    SceneFileError parseError;
    auto doc = library_.parse(path, parseError);
    if (!doc) {
        failed_ = true;
        error_ = parseError;
        return nullptr;
    }
    SceneFileContext& context = newContext(path.string(), true, nullptr);
    placed = &context;
    if (!doc->IsMap() || !known(*doc, {"root", "materials", "clips"}, context, {})) {
        if (!doc->IsMap()) {
            fail(context, {}, "a template file must be a map with a root object");
        }
        return nullptr;
    }
    // A template's own assets are made once per scene load and shared by all of its copies.
    const std::shared_ptr<const SceneAssets>& scene = placing.assets;
    std::shared_ptr<const SceneAssets> own;
    if (scene != nullptr) {
        if (auto it = scene->templates.find(name); it != scene->templates.end()) {
            own = it->second;
        }
    }
    if (own == nullptr) {
        own = readAssets(*doc, context, scene.get());
        if (own == nullptr) {
            return nullptr;
        }
        if (scene != nullptr) {
            scene->templates[std::string(name)] = own;
        }
    }
    context.assets = own;
    const YAML::Node root = memberOf(*doc, "root");
    if (!root.IsMap()) {
        fail(context, YamlFieldSource::placeOf(root, doc->Mark()),
             "a template file needs one root object");
        return nullptr;
    }
    ++depth_;
    const bool ok = makeObject(root, parent, context, {});
    --depth_;
    return ok ? context.root : nullptr;
}

bool SceneFileBuilder::placeTemplate(const YAML::Node& node, SceneObject* parent,
                                     SceneFileContext& context, const YAML::Mark& fallback) {
    if (!known(node,
               {"template", "name", "tag", "active", "survive", "position", "rotation", "scale",
                "overrides"},
               context, fallback)) {
        return false;
    }
    const YAML::Node which = memberOf(node, "template");
    auto name = textOf(which, context, fallback, "template");
    if (!name) {
        return false;
    }
    SceneFileContext* placed = nullptr;
    SceneObject* root = makeTemplateRoot(*name, parent, context, which, fallback, placed);
    if (root == nullptr) {
        return false;
    }
    if (parent == nullptr) {
        context.roots.push_back(root);
    }
    if (const YAML::Node rename = memberOf(node, "name"); rename.IsDefined()) {
        auto text = textOf(rename, context, fallback, "name");
        if (!text) {
            return false;
        }
        root->setName(*text);
    }
    // The root's entry is the first one the template made.
    PendingObject* entry = nullptr;
    for (auto& p : objects_) {
        if (p.object == root) {
            entry = &p;
        }
    }
    bool active = entry->active;
    if (!setIdentity(node, *root, context, fallback, active)) {
        return false;
    }
    entry->active = active;
    if (const YAML::Node o = memberOf(node, "overrides"); o.IsDefined()) {
        overrides_.push_back({root, o, &context, placed, fallback});
    }
    return true;
}

bool SceneFileBuilder::generate(const YAML::Node& node, SceneObject* parent,
                                SceneFileContext& context, const YAML::Mark& fallback) {
    if (!known(node, {"generate", "with"}, context, fallback)) {
        return false;
    }
    const YAML::Node which = memberOf(node, "generate");
    auto name = textOf(which, context, fallback, "generate");
    if (!name) {
        return false;
    }
    const SceneGenerator* generator = library_.generator(*name);
    const YAML::Mark here = YamlFieldSource::placeOf(which, fallback);
    if (generator == nullptr) {
        return fail(context, here, "no generator named \"" + *name + "\"");
    }
    YAML::Node parameters = memberOf(node, "with");
    if (!parameters.IsDefined()) {
        parameters = YAML::Node(YAML::NodeType::Map);
    }
    YAML::Node made;
    std::string why;
    bool ok = false;
    try {
        ok = (*generator)(parameters, made, why);
    } catch (const YAML::Exception& e) {
        why = e.what();
    }
    if (!ok) {
        return fail(context, here, "generator " + *name + ": " + why);
    }
    return makeObjects(made, parent, context, here, "a generator's objects");
}

// --- passes 2 and 3: components and fields -------------------------------------------------

bool SceneFileBuilder::addComponents(const PendingObject& pending) {
    const YAML::Node& list = pending.components;
    SceneFileContext& context = *pending.context;
    if (!list.IsDefined() || list.IsNull()) {
        return true;
    }
    if (!list.IsSequence()) {
        return fail(context, YamlFieldSource::placeOf(list, pending.fallback),
                    "components must be a list of - Class: {fields}");
    }
    for (const auto& item : list) {
        if (!item.IsMap() || item.size() != 1) {
            return fail(context, YamlFieldSource::placeOf(item, pending.fallback),
                        "a component is written - Class: {fields}");
        }
        const auto entry = *item.begin();
        const std::string& className = entry.first.Scalar();
        const YAML::Mark at = YamlFieldSource::placeOf(entry.first, pending.fallback);
        const ClassInfo* info = Registry::shared().find(className);
        if (info == nullptr) {
            return fail(context, at, "no class named " + className);
        }
        if (!info->canMake()) {
            return fail(context, at, className + " is not a component");
        }
        Behaviour* component = info->addTo(*pending.object);
        components_.push_back({component, entry.second, &context, at});
    }
    return true;
}

bool SceneFileBuilder::setFields(Behaviour& component, const YAML::Node& fields,
                                 SceneFileContext& context, const YAML::Mark& fallback) {
    const ClassInfo& info = component.classInfo();
    if (!fields.IsDefined() || fields.IsNull()) {
        return true;
    }
    if (!fields.IsMap()) {
        return fail(context, YamlFieldSource::placeOf(fields, fallback),
                    info.name() + " takes a map of fields");
    }
    for (const auto& entry : fields) {
        const std::string& name = entry.first.Scalar();
        const YAML::Mark at = YamlFieldSource::placeOf(entry.first, fallback);
        const FieldInfo* field = info.findField(name);
        if (field == nullptr) {
            return fail(context, at, info.name() + " has no field \"" + name + "\"");
        }
        if (field->isStatic) {
            return fail(context, at,
                        info.name() + "." + name + " is class-wide; a scene sets it at run time");
        }
        YamlFieldSource source(entry.second, context, *this, info.name() + "." + name, at);
        if (!field->load(&component, source)) {
            return false;
        }
        if (field->check) {
            if (std::string why = field->check(field->read(&component, -1)); !why.empty()) {
                return source.fail(why);
            }
        }
    }
    return true;
}

bool SceneFileBuilder::applyOverrides(const PendingOverride& pending) {
    const YAML::Node& map = pending.overrides;
    SceneFileContext& context = *pending.placing;
    if (!map.IsMap()) {
        return fail(context, YamlFieldSource::placeOf(map, pending.fallback),
                    "overrides must be a map of PATH:Class: {fields}");
    }
    for (const auto& entry : map) {
        const std::string& key = entry.first.Scalar();
        const YAML::Mark at = YamlFieldSource::placeOf(entry.first, pending.fallback);
        const std::size_t colon = key.rfind(':');
        const std::string path = colon == std::string::npos ? "." : key.substr(0, colon);
        const std::string className = key.substr(colon == std::string::npos ? 0 : colon + 1);
        SceneObject* target = objectAt(*pending.placed, path.empty() ? "." : path);
        if (target == nullptr) {
            return fail(context, at, "the template has no object at \"" + path + "\"");
        }
        Behaviour* component = target->findComponent(className);
        if (component == nullptr) {
            return fail(context, at, "\"" + target->name() + "\" has no " + className);
        }
        // Values of an override are written in the placing file: its paths and assets.
        if (!setFields(*component, entry.second, context, at)) {
            return false;
        }
    }
    return true;
}

bool SceneFileBuilder::runPasses() {
    // Components are made in object order only once every object exists, and fields are set
    // once every component exists, so that references may point forwards in the file.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (!addComponents(objects_[i])) {
            return false;
        }
    }
    for (const auto& c : components_) {
        if (!setFields(*c.component, c.fields, *c.context, c.fallback)) {
            return false;
        }
    }
    for (const auto& o : overrides_) {
        if (!applyOverrides(o)) {
            return false;
        }
    }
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
    made_.clear();
}

// --- entry points -----------------------------------------------------------------------------

bool SceneFileBuilder::buildScene(const std::filesystem::path& path) {
    SceneFileError parseError;
    auto doc = library_.parse(path, parseError);
    if (!doc) {
        error_ = parseError;
        failed_ = true;
        return false;
    }
    SceneFileContext& context = newContext(path.string(), false, nullptr);
    bool ok = true;
    if (!doc->IsMap()) {
        ok = doc->IsNull() || fail(context, {}, "a scene file must be a map with objects");
    }
    if (ok && doc->IsMap()) {
        ok = known(*doc, {"objects", "materials", "clips", "render"}, context, {});
        auto assets = ok ? readAssets(*doc, context, nullptr) : nullptr;
        sceneAssets_ = assets;
        ok = assets != nullptr && readRender(*doc, context) &&
             makeObjects(memberOf(*doc, "objects"), nullptr, context, {}, "objects") && runPasses();
    }
    if (!ok) {
        discard();
        return false;
    }
    if (render_) {
        if (auto* settings = world_.runtime().service<RenderSettings>()) {
            *settings = *render_;
        }
    }
    return true;
}

SceneObject* SceneFileBuilder::buildTemplate(std::string_view name,
                                             const std::shared_ptr<const SceneAssets>& assets) {
    SceneFileContext& placing = newContext(library_.templatePath(name).string(), false, assets);
    SceneFileContext* placed = nullptr;
    SceneObject* root = makeTemplateRoot(name, nullptr, placing, {}, {}, placed);
    if (root == nullptr || !runPasses()) {
        discard();
        return nullptr;
    }
    return root;
}

// --- lookups --------------------------------------------------------------------------------

SceneObject* SceneFileBuilder::objectAt(const SceneFileContext& context,
                                        std::string_view path) const {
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

bool SceneFileBuilder::hasTemplate(std::string_view name) const {
    return library_.hasTemplateFile(name) || world_.templates().has(name);
}

}  // namespace quorvik
