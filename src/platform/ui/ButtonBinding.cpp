#include "platform/ui/ButtonBinding.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void ButtonBinding::invoke(std::string_view buttonName) const {
    SceneObject* object = target.get();
    if (object == nullptr) {
        Log::errorf("Button \"{}\": the object bound to \"{}\" is gone", buttonName, operation);
        return;
    }
    if (component.empty()) {
        object->sendMessage(operation, argument);
        return;
    }
    Behaviour* receiver = object->findComponent(component);
    if (receiver == nullptr) {
        Log::errorf("Button \"{}\": \"{}\" has no {} for \"{}\"", buttonName, object->name(),
                    component, operation);
        return;
    }
    Registry::call(*receiver, operation, argument);
}

}  // namespace quorvik
