#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/math/Vec3.h"

namespace quorvik {

class SceneObject;
class TextLabel;

// The steps the menu's pages take on their scene references. A reference the scene left empty
// is skipped, so that a page with a missing element still does the rest of its work.
class MenuElements {
  public:
    static void setActive(const Handle<SceneObject>& object, bool active);
    static void setText(const Handle<TextLabel>& label, const std::string& text);
    static void setLocalScale(const Handle<SceneObject>& object, const Vec3& scale);
    static void scaleTo(const Handle<SceneObject>& object, const Vec3& to, float time,
                        const char* ease);
    static void moveTo(const Handle<SceneObject>& object, const Vec3& to, float time,
                       const char* ease);

    // Entry `index` of one of the menu's lists, or nullptr with a warning naming the list. A
    // stored character number that indexes none of them (a store written by hand) is thus
    // skipped, never read out of bounds.
    template <typename T>
    static const T* entry(const std::vector<T>& values, int index, const char* list) {
        if (index < 0 || index >= static_cast<int>(values.size())) {
            Log::warningf("MainMenu: no {} entry for character {}", list, index);
            return nullptr;
        }
        return &values[static_cast<std::size_t>(index)];
    }
};

}  // namespace quorvik
