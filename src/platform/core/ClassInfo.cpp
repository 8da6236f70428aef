#include "platform/core/ClassInfo.h"

namespace quorvik {

const OperationInfo* ClassInfo::findOperation(std::string_view name) const {
    for (const auto& op : operations_) {
        if (op.name == name) {
            return &op;
        }
    }
    return nullptr;
}

const FieldInfo* ClassInfo::findField(std::string_view name) const {
    for (const auto& f : fields_) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

}  // namespace quorvik
