#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace quorvik {

// The named materials and clips of one file as built for one load. A name a template does not
// define is looked up in the scene that places or copies it, so that a template's renderers can
// share the scene's materials (the ball recolours every segment through one). A template's own
// assets are made once per scene load and shared by all of its copies.
struct SceneAssets {
    std::map<std::string, std::shared_ptr<void>, std::less<>> materials;
    std::map<std::string, std::shared_ptr<void>, std::less<>> clips;
    // The scene's assets for a template's, which that scene keeps (in `templates`) for as long
    // as it lives itself.
    const SceneAssets* fallback = nullptr;
    // Templates' own assets, by template name, made from this scene's load.
    mutable std::map<std::string, std::shared_ptr<const SceneAssets>, std::less<>> templates;

    // The asset `name` of `kind` ("material" or "clip"), here or in the fallback; nullptr.
    std::shared_ptr<void> find(std::string_view kind, std::string_view name) const;
};

}  // namespace quorvik
