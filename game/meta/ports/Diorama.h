#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class Transform;
} // namespace engine

namespace Game::Meta {

class DioramaBuilding;
struct DioramaTemplate;

// The root of a port's diorama: its buildings in build order.
class Diorama : public engine::MonoBehaviour {
public:
    // Editor fields.
    std::vector<engine::Ref<DioramaBuilding>> _buildings;
    int32_t TemplateId = 0;

    // The scene of a template under `parent`: a building per entry, its mesh
    // rising from the ground at its position, a ground plate below it and an
    // idle effect (hidden) above it. `material` is shared by them all; each
    // renderer keeps its own values.
    static Diorama* Create(const DioramaTemplate& diorama, engine::Transform* parent, engine::Material* material);

    // Buildings before `current` are built, `current` has `completion`, the
    // ones after it are nothing yet and show locked ground.
    void Initialize(int32_t current, float completion);
    // Clamped into the buildings.
    DioramaBuilding* GetBuildingAt(int32_t index) const;
    int32_t BuildingCount() const { return static_cast<int32_t>(_buildings.size()); }
};

} // namespace Game::Meta
