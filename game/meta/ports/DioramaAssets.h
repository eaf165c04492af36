#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Light;
class Material;
} // namespace engine

namespace Game::Meta {

// What diorama authors build port scenes from; the running game never reads
// it.
struct DioramaAssets {
    std::vector<engine::Ref<engine::GameObject>> TerrainModules;
    std::vector<engine::Ref<engine::Material>> TerrainMaterials;
    std::vector<engine::Ref<engine::GameObject>> Buildings;
    std::vector<engine::Ref<engine::Material>> BuildingMaterials;
    std::vector<engine::Ref<engine::GameObject>> OceanPieces;
    std::vector<engine::Ref<engine::Material>> OceanMaterials;
    engine::Ref<engine::Light> Light;
};

} // namespace Game::Meta
