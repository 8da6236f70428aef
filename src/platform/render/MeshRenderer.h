#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ColorTarget.h"

namespace quorvik {

// Shows one mesh of the catalogue with one material per slot while it is enabled on an active
// object. Each slot holds a shared material until something asks for the renderer's own
// instance (material()): from then on the slot holds a copy that only this renderer uses.
class MeshRenderer : public Behaviour, public ColorTarget {
  public:
    static void describe(ClassInfo& c);

    MeshRenderer() = default;
    explicit MeshRenderer(std::string mesh, std::shared_ptr<Material> material = nullptr);

    const std::string& mesh() const { return mesh_; }
    // A name the catalogue does not know is refused with an error line.
    void setMesh(std::string mesh);

    int materialCount() const { return static_cast<int>(materials_.size()); }
    // What slot `index` draws with now (the own instance once there is one), or nullptr.
    std::shared_ptr<Material> sharedMaterial(int index = 0) const;
    // Puts a shared material in slot `index` (the slots grow to reach it), dropping the own
    // instance the slot may have had.
    void setSharedMaterial(std::shared_ptr<Material> material, int index = 0);
    // This renderer's own instance for slot `index`, copied from the slot's material on first
    // use (a plain new material for an empty slot). A slot that does not exist logs an error
    // and slot 0 serves instead.
    Material& material(int index = 0);
    bool ownsMaterial(int index = 0) const;
    const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }

    // Reads slot 0's colour; a write goes to the own instance, so the shared material and the
    // other renderers that hold it keep theirs.
    Color color() const override;
    void setColor(const Color& color) override;

    // The mesh's bounds in world space, or nothing without a mesh.
    std::optional<Bounds> worldBounds() const;
    // Whether a camera saw it in the last visibility pass, which looks only at objects with a
    // component that listens for became-hidden (see Visibility).
    bool isVisible() const { return visible_; }

  private:
    friend class Visibility;

    std::optional<Bounds> computeWorldBounds() const;

    std::string mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
    bool visible_ = false;
    // The last world bounds and the transform stamp they were made for.
    mutable std::optional<Bounds> boundsCache_;
    mutable std::uint64_t boundsStamp_ = 0;
    mutable std::string boundsMesh_;
};

}  // namespace quorvik
