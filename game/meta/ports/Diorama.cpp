/*
 * Builds a port's diorama as a tree of scene objects and sets how far each building has risen.
 * Create stores the buildings in the order of the template's entries, and that order is what the
 * indices in Initialize and GetBuildingAt refer to.
 */
#include "game/meta/ports/Diorama.h"

#include <algorithm>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/meta/ports/DioramaBuilding.h"
#include "game/meta/ports/DioramaTemplateContainer.h"

namespace Game::Meta {

namespace {

constexpr float GroundHeight = 0.05f;

// The mesh is a plain box of the given bounds, named after its object; the material is shared, not
// copied.
engine::Renderer* AddMesh(engine::GameObject& object, const engine::Bounds& bounds, engine::Material* material) {
    auto* filter = object.AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(engine::Mesh::Create(object.name(), bounds));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

} // namespace

Diorama* Diorama::Create(const DioramaTemplate& diorama, engine::Transform* parent, engine::Material* material) {
    engine::GameObject* root = engine::GameObject::Create("Diorama_" + std::to_string(diorama.TemplateId));
    root->transform()->SetParent(parent, false);
    auto* component = root->AddComponent<Diorama>();
    component->TemplateId = diorama.TemplateId;
    for (const DioramaBuildingTemplate& entry : diorama.Buildings) {
        engine::GameObject* object = engine::GameObject::Create(entry.Name);
        object->transform()->SetParent(root->transform(), false);
        object->transform()->SetLocalPosition(entry.Position);
        // Children first: the building collects their renderers when it wakes.
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetParent(object->transform(), false);
        const engine::Vector3 plate(entry.Size.x * 1.5f, GroundHeight, entry.Size.z * 1.5f);
        // The centre lies half the plate's height below zero, so the plate spans -0.05 to 0 and
        // its top is level with the building's base. A building 4 wide gets a plate 6 wide.
        AddMesh(*ground, engine::Bounds(engine::Vector3(0.0f, -GroundHeight * 0.5f, 0.0f), plate), material);
        engine::GameObject* vfx = engine::GameObject::Create("IdleVfx");
        vfx->SetTag(DioramaBuilding::VfxTag);
        vfx->transform()->SetParent(object->transform(), false);
        vfx->transform()->SetLocalPosition(engine::Vector3(0.0f, entry.Size.y, 0.0f));
        vfx->SetActive(false);
        engine::Renderer* renderer =
            AddMesh(*object, engine::Bounds(engine::Vector3(0.0f, entry.Size.y * 0.5f, 0.0f), entry.Size), material);
        auto* building = object->AddComponent<DioramaBuilding>();
        building->_renderer = renderer;
        building->_mesh = object->GetComponent<engine::MeshFilter>();
        building->_idleVfx = vfx;
        component->_buildings.emplace_back(building);
    }
    return component;
}

void Diorama::Initialize(int32_t current, float completion) {
    for (int32_t i = 0; i < BuildingCount(); ++i) {
        DioramaBuilding* building = _buildings[static_cast<size_t>(i)].Get();
        // A destroyed building is skipped without shifting the indices of the others.
        if (!building) {
            continue;
        }
        // With three buildings, current 1 and completion 0.4, the values are 1, 0.4 and 0, and
        // only the last is locked. A current equal to the count shows them all built.
        const float value = i < current ? 1.0f : (i == current ? completion : 0.0f);
        building->InitBuilding(value, i > current);
    }
}

DioramaBuilding* Diorama::GetBuildingAt(int32_t index) const {
    // Must come before the clamp, whose upper bound would be -1 here and below the lower one,
    // which std::clamp does not allow.
    if (_buildings.empty()) {
        return nullptr;
    }
    // With three buildings, 7 gives the last one and -1 the first.
    const auto clamped = static_cast<size_t>(std::clamp(index, 0, BuildingCount() - 1));
    return _buildings[clamped].Get();
}

} // namespace Game::Meta
