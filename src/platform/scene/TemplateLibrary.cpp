/*
 * Keeps template builders in an ordered map, so names come out sorted and a pointer from find
 * survives later additions, until clear drops the entries.
 */
#include "platform/scene/TemplateLibrary.h"

namespace quorvik {

void TemplateLibrary::define(std::string name, TemplateBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

const TemplateBuilder* TemplateLibrary::find(std::string_view name) const {
    auto it = builders_.find(name);
    return it != builders_.end() ? &it->second : nullptr;
}

std::vector<std::string> TemplateLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, builder] : builders_) {
        out.push_back(name);
    }
    return out;
}

}  // namespace quorvik
