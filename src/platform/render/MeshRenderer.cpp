/*
 * Holds a mesh name and material slots, with a parallel list of marks for the slots whose material
 * is this renderer's own. sharedMaterial() reads a slot as it is, material() first replaces a
 * shared one with a private copy, and setSharedMaterial() fills a slot and clears its mark.
 * Loading can change the slots without touching the marks, so the two lists may differ in length
 * until a method evens them out. World bounds are cached and worked out on demand.
 */
#include "platform/render/MeshRenderer.h"

#include <cmath>

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/math/Mat4.h"
#include "platform/render/MeshCatalog.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void MeshRenderer::describe(ClassInfo& c) {
    c.field("mesh", &MeshRenderer::mesh_)
        .accepting([](const Value& mesh) {
            // An empty string means no complaint. Values that are not strings pass this check, and
            // so does an empty name, which stands for no mesh.
            const auto* name = std::get_if<std::string>(&mesh);
            return name == nullptr || name->empty() || MeshCatalog::has(*name)
                       ? std::string()
                       : "names no mesh \"" + *name + "\" of the catalogue";
        })
        .field("materials", &MeshRenderer::materials_);
}

MeshRenderer::MeshRenderer(std::string mesh, std::shared_ptr<Material> material) {
    // Going through setMesh() gives the constructor the same catalogue check: an unknown name is
    // logged and not stored.
    setMesh(std::move(mesh));
    if (material != nullptr) {
        setSharedMaterial(std::move(material));
    }
}

void MeshRenderer::setMesh(std::string mesh) {
    if (!mesh.empty() && !MeshCatalog::has(mesh)) {
        Log::errorf("No mesh named \"{}\" in the catalogue; the renderer keeps \"{}\"", mesh,
                    mesh_);
        return;
    }
    mesh_ = std::move(mesh);
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial(int index) const {
    if (index < 0 || index >= materialCount()) {
        return nullptr;
    }
    return materials_[static_cast<std::size_t>(index)];
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material, int index) {
    if (index < 0) {
        Log::errorf("Material slot {} does not exist", index);
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    // Slots skipped over become null: index 2 on an empty list makes three slots, with 0 and 1
    // empty.
    if (slot >= materials_.size()) {
        materials_.resize(slot + 1);
    }
    // A scene file sets the slots as a whole, so the own-instance marks catch up here.
    owned_.resize(materials_.size(), false);
    materials_[slot] = std::move(material);
    // Without this, material() would take the new shared asset for a private copy and let callers
    // change it for every holder.
    owned_[slot] = false;
}

Material& MeshRenderer::material(int index) {
    // Slot 0 is accepted on an empty list because it is created just below. With two slots, index
    // 5 is logged and slot 0 is used, so there is always a material to return.
    if (index < 0 || (index >= materialCount() && !(index == 0 && materials_.empty()))) {
        Log::errorf("Material slot {} does not exist ({} slots); slot 0 serves instead", index,
                    materialCount());
        index = 0;
    }
    if (materials_.empty()) {
        materials_.push_back(nullptr);
    }
    owned_.resize(materials_.size(), false);
    const auto slot = static_cast<std::size_t>(index);
    // Copies on the first call only; later calls return the same material with its changes. An
    // empty slot gets a fresh material instead.
    if (!owned_[slot]) {
        materials_[slot] =
            materials_[slot] != nullptr ? materials_[slot]->copy() : Material::make("own");
        owned_[slot] = true;
    }
    return *materials_[slot];
}

bool MeshRenderer::ownsMaterial(int index) const {
    // A negative index wraps to a huge slot number here, but the index >= 0 test stops it before
    // owned_ is read.
    const auto slot = static_cast<std::size_t>(index);
    return index >= 0 && slot < owned_.size() && index < materialCount() && owned_[slot];
}

Color MeshRenderer::color() const {
    // Reads through the shared material, so asking for the colour makes no copy.
    const auto shared = sharedMaterial(0);
    return shared != nullptr ? shared->color() : Color::white();
}

void MeshRenderer::setColor(const Color& color) {
    // Makes slot 0 this renderer's own first, so others sharing the material keep their colour.
    material(0).setColor(color);
}

std::optional<Bounds> MeshRenderer::worldBounds() const {
    // Most renderers stand still: their box is made again only when their transform (or an
    // ancestor's) or their mesh changed.
    const std::uint64_t stamp = transform().worldStamp();
    // Both keys must match, as a new mesh leaves the transform's stamp unchanged. An empty result
    // is cached too.
    if (boundsStamp_ == stamp && boundsMesh_ == mesh_) {
        return boundsCache_;
    }
    boundsStamp_ = stamp;
    boundsMesh_ = mesh_;
    boundsCache_ = computeWorldBounds();
    return boundsCache_;
}

std::optional<Bounds> MeshRenderer::computeWorldBounds() const {
    const auto local = MeshCatalog::bounds(mesh_);
    if (!local) {
        return std::nullopt;
    }
    // The box around the turned box: centre moved, half sizes summed over the turned axes.
    const Mat4& m = transform().localToWorldMatrix();
    const Vec3 centre = m.multiplyPoint(local->center());
    const Vec3 half = local->size() * 0.5f;
    Vec3 extent;
    float* out[3] = {&extent.x, &extent.y, &extent.z};
    // Absolute values keep opposite signs from cancelling and shrinking the box. For the car's
    // half sizes 1, 0.75, 2.25 turned 90 degrees about y, the x row gives 0 * 1 + 0 * 0.75 + 1 *
    // 2.25 = 2.25 and the z row gives 1. Scale is included, since it is part of the matrix.
    for (int row = 0; row < 3; ++row) {
        *out[row] = std::abs(m.at(row, 0)) * half.x + std::abs(m.at(row, 1)) * half.y +
                    std::abs(m.at(row, 2)) * half.z;
    }
    return Bounds::around(centre, extent);
}

}  // namespace quorvik
