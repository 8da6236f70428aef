#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorvik {

class SceneObject;
class World;

// Builds one copy of a template's object tree in `world` and returns its root (nullptr, after
// logging why, when the template cannot be built).
using TemplateBuilder = std::function<SceneObject*(World&)>;

// The named templates that components copy at run time (a "+5" popup, a ring segment).
// Scene builders define them; defining a name again replaces it.
class TemplateLibrary {
  public:
    void define(std::string name, TemplateBuilder builder);
    const TemplateBuilder* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;
    void clear() { builders_.clear(); }

  private:
    std::map<std::string, TemplateBuilder, std::less<>> builders_;
};

// A field that names a template, as the scene editor would reference one.
struct TemplateRef {
    std::string name;
    bool empty() const { return name.empty(); }
};

}  // namespace quorvik
