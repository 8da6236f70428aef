#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/ClassInfo.h"
#include "platform/scene/StepOverrides.h"

namespace quorvik {

class SceneObject;
// Defined with SceneObject, which this header cannot include.
template <typename T>
Behaviour* addComponentTo(SceneObject& object);

// The one table of described classes, for every call by name: a class enters it the first time
// it is asked for (its static describe() fills its ClassInfo), and the app lists its classes at
// start so that names can be checked before anything runs.
class Registry {
  public:
    static Registry& shared();

    // The description of T; the class name is T's own, without namespaces.
    template <typename T>
    const ClassInfo& of() {
        const std::type_index key(typeid(T));
        if (auto it = byType_.find(key); it != byType_.end()) {
            return *it->second;
        }
        ClassInfo& info = add(key, demangle(typeid(T).name()));
        T::describe(info);
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            info.setStepOverrides(stepOverridesOf<T>());
        }
        if constexpr (std::is_base_of_v<Behaviour, T> && std::is_default_constructible_v<T>) {
            info.setMaker([](SceneObject& object) { return addComponentTo<T>(object); });
        }
        return info;
    }

    const ClassInfo* find(std::string_view name) const;
    std::vector<const ClassInfo*> classes() const;

    // Calls operation `name` on `target`. An unknown name or an argument of the wrong kind logs
    // an error naming the class and the operation, and nothing else happens.
    static bool call(Behaviour& target, std::string_view name, const Value& arg = {});
    // The operation `name` of `info`, or nullptr after logging the error line.
    static const OperationInfo* resolve(const ClassInfo& info, std::string_view name);

    // A type's name as the registry knows it: without namespaces.
    static std::string demangle(const char* mangled);

  private:
    ClassInfo& add(std::type_index key, std::string name);

    std::vector<std::unique_ptr<ClassInfo>> owned_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
    std::map<std::string, ClassInfo*, std::less<>> byName_;
};

}  // namespace quorvik

// Completes addComponentTo for every user of the registry.
#include "platform/scene/SceneObject.h"
