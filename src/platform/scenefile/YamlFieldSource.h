#pragma once

#include <yaml-cpp/yaml.h>

#include <string>

#include "platform/core/FieldSource.h"

namespace quorvik {

class SceneFileBuilder;
struct SceneFileContext;

// A value of a parsed scene file handed to a described field. `subject` names what is being
// set ("Camera.fieldOfView", "materials.Tube.colors._Color") for the error lines; `fallback`
// is the place reported for values a generator made, which have none of their own.
class YamlFieldSource : public FieldSource {
  public:
    YamlFieldSource(YAML::Node node, const SceneFileContext& context, SceneFileBuilder& builder,
                    std::string subject, YAML::Mark fallback);

    Value value() const override;
    std::optional<std::string> text() const override;
    bool isNull() const override;
    bool isList() const override { return node_.IsSequence(); }
    bool isMap() const override { return node_.IsMap(); }
    std::size_t size() const override { return node_.IsSequence() ? node_.size() : 0; }
    std::unique_ptr<FieldSource> item(std::size_t index) const override;
    std::vector<std::string> keys() const override;
    std::unique_ptr<FieldSource> member(std::string_view key) const override;

    SceneObject* object(std::string_view path) const override;
    std::shared_ptr<void> asset(std::string_view kind, std::string_view name) const override;
    bool hasTemplate(std::string_view name) const override;
    bool fail(const std::string& message) const override;

    // The plain value of a scalar node (see FieldSource::value).
    static Value scalarValue(const YAML::Node& node);
    // Where `node` stands, or `fallback` for a node a generator made.
    static YAML::Mark placeOf(const YAML::Node& node, const YAML::Mark& fallback);

  private:
    YAML::Node node_;
    const SceneFileContext& context_;
    SceneFileBuilder& builder_;
    std::string subject_;
    YAML::Mark fallback_;
};

}  // namespace quorvik
