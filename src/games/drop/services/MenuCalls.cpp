#include "drop/services/MenuCalls.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Registry.h"

namespace quorvik {

bool MenuCalls::call(std::string_view operation) {
    // Through the menu's described handle, so that the ad services need no menu header.
    const ClassInfo* menu = Registry::shared().find("MainMenu");
    const FieldInfo* handle = menu != nullptr ? menu->findField("instance") : nullptr;
    Behaviour* target =
        handle != nullptr && handle->component ? handle->component(nullptr, 0) : nullptr;
    if (target == nullptr) {
        return false;
    }
    return Registry::call(*target, operation);
}

}  // namespace quorvik
