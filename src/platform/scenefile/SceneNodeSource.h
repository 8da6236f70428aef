#pragma once

#include <string>
#include <string_view>

#include "platform/core/FieldSource.h"
#include "platform/scenefile/SceneNode.h"

namespace quorvik {

class SceneFileBuilder;
struct SceneFileContext;

// A value of a scene file handed to a described field. `owner` and `member` name what is being
// set ("Camera" and "fieldOfView"; items and members add "[2]" and ".key") for the error lines,
// and must outlive the source;
// `fallback` is the place reported for values a generator made, which have none of their own.
class SceneNodeSource : public FieldSource {
  public:
    SceneNodeSource(const SceneNode& node, const SceneFileContext& context,
                    SceneFileBuilder& builder, std::string_view owner, std::string_view member,
                    const SceneNode& fallback);

    Value value() const override;
    std::optional<std::string> text() const override;
    bool isNull() const override { return node_.isNull(); }
    bool isList() const override { return node_.isList(); }
    bool isMap() const override { return node_.isMap(); }
    std::size_t size() const override { return node_.isList() ? node_.items.size() : 0; }
    std::unique_ptr<FieldSource> item(std::size_t index) const override;
    bool eachItem(bool (*visit)(void*, std::size_t, const FieldSource&),
                  void* context) const override;
    std::vector<std::string> keys() const override;
    std::unique_ptr<FieldSource> member(std::string_view key) const override;

    SceneObject* object(std::string_view path) const override;
    std::shared_ptr<void> asset(std::string_view kind, std::string_view name) const override;
    bool hasTemplate(std::string_view name) const override;
    bool fail(const std::string& message) const override;

    // The plain value of a scalar (see FieldSource::value).
    static Value scalarValue(const SceneNode& node);

  private:
    SceneNodeSource(const SceneNode& node, const SceneNodeSource& parent, std::string_view key,
                    std::size_t index);
    // Made only when an error line needs it.
    std::string subject() const;

    const SceneNode& node_;
    const SceneFileContext& context_;
    SceneFileBuilder& builder_;
    std::string_view owner_;
    const SceneNodeSource* parent_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
    const SceneNode& fallback_;
};

}  // namespace quorvik
