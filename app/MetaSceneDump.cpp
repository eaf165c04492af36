/*
 * Builds a one-line text of the meta scene from its diorama manager, counting the finished
 * buildings and giving the progress of one unfinished building.
 */
#include "app/MetaSceneDump.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "game/meta/ports/Diorama.h"
#include "game/meta/ports/DioramaBuilding.h"
#include "game/meta/ports/DioramaManager.h"

namespace app {

std::string MetaSceneDump::Describe(engine::Engine& engine) {
    const engine::Scene meta = engine.Scenes().GetSceneByName("MetaScene");
    if (!meta.IsValid() || !meta.isLoaded()) {
        return {};
    }
    const auto* manager = meta.FindComponent<Game::Meta::DioramaManager>();
    std::string line = "Meta scene: diorama ";
    const Game::Meta::Diorama* diorama = manager ? manager->CurrentDiorama() : nullptr;
    if (diorama == nullptr) {
        // A shown manager without a diorama reads "(none)"; a manager that is not shown, or no
        // manager at all, reads "(hidden)".
        line += manager && manager->IsShown() ? "(none)" : "(hidden)";
    } else {
        line += diorama->name();
        const int32_t count = diorama->BuildingCount();
        int32_t complete = 0;
        float current = 0.0f;
        for (int32_t i = 0; i < count; ++i) {
            const Game::Meta::DioramaBuilding* building = diorama->GetBuildingAt(i);
            // A missing building counts as 0, so it stays in the total but never among the
            // complete ones.
            const float completion = building ? building->BuildingCompletionPercentage : 0.0f;
            if (completion >= Game::Meta::DioramaManager::CompleteAt) {
                ++complete;
            } else if (current == 0.0f) {
                // Keeps the first completion that is above zero and below CompleteAt. With one
                // building complete, one at 0 and one at 0.456, the line says "1 of 3 buildings
                // built, the next at 45%".
                current = completion;
            }
        }
        line += ", " + std::to_string(complete) + " of " + std::to_string(count) + " buildings built";
        if (complete < count) {
            // Rounds down, so 0.999 reads 99% and not 100%.
            line += ", the next at " + std::to_string(static_cast<int>(std::floor(current * 100.0f))) + "%";
        }
    }
    line += ", camera ";
    const engine::Camera* camera = manager ? manager->_metaCamV2.Get() : nullptr;
    line += camera ? camera->name() : std::string("(none)");
    return line + "\n";
}

} // namespace app
