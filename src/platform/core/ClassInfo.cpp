#include "platform/core/ClassInfo.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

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

ClassInfo& ClassInfo::group(std::string heading) {
    group_ = std::move(heading);
    return *this;
}

ClassInfo& ClassInfo::range(float min, float max) {
    if (fields_.empty()) {
        return *this;
    }
    FieldInfo& f = fields_.back();
    f.range = {min, max};
    auto write = f.write;
    const std::string name = name_ + "." + f.name;
    f.write = [write, min, max, name](Behaviour* b, int index, const Value& value) {
        Value clamped = value;
        if (const int* i = std::get_if<int>(&value)) {
            clamped = std::clamp(*i, static_cast<int>(std::ceil(min)),
                                 static_cast<int>(std::floor(max)));
        } else if (const float* x = std::get_if<float>(&value)) {
            clamped = std::clamp(*x, min, max);
        }
        if (clamped != value) {
            Log::warningf("{} takes {} to {}; {} is used instead of {}", name, min, max,
                          valueToText(clamped), valueToText(value));
        }
        return write(b, index, clamped);
    };
    return *this;
}

}  // namespace quorvik
