/*
 * Spawns a charm wave from a template at the active camera's pose and hands it the configured
 * limits and speed. UseAbility stores the two records under their concrete types, then Use checks
 * them, creates the object and starts the wave. The result tells only whether a wave was sent, not
 * whether it charmed anything.
 */
#include "game/battle/player/abilities/CharmAbility.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/player/abilities/CharmAbilityData.h"
#include "game/battle/player/abilities/CharmWave.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/data/config/sections/abilities/CharmAbilityConfigData.h"
#include "kit/core/Log.h"
#include "kit/tasks/Task.h"

namespace Game::Player {

using Pellan::PellanKeltaIntegration::Load::CharmAbilityConfigData;

kit::Task<bool> CharmAbility::UseAbility(std::shared_ptr<IAbilityData> abilityData,
                                         std::shared_ptr<const IAbilityConfigData> abilityConfigData,
                                         kit::CancellationToken cancellationToken) {
    // The wave carries on by itself: the level's end has nothing to cancel here.
    static_cast<void>(cancellationToken);
    // A record of another class becomes null in these casts, and Use turns that into a plain
    // false. Both members are overwritten on each use, so nothing carries over from the one
    // before.
    _charmAbilityData = std::dynamic_pointer_cast<CharmAbilityData>(abilityData);
    _charmAbilityConfigData = std::dynamic_pointer_cast<const CharmAbilityConfigData>(abilityConfigData);
    // Nothing is awaited in this body, so it runs to its answer without suspending.
    co_return Use();
}

bool CharmAbility::Use() {
    if (!_charmAbilityData || !_charmAbilityConfigData || _charmAbilityData->charmWave.empty()) {
        return false;
    }
    Weapons::PlayerCameraController* cameras = _charmAbilityData->PlayerCameraController;
    VirtualCamera* camera = cameras != nullptr ? cameras->ActiveCamera() : nullptr;
    engine::Engine* engine = engine::Engine::Current();
    // Checked before anything is created, so these early failures leave nothing to undo.
    if (camera == nullptr || engine == nullptr) {
        return false;
    }
    engine::InstantiateParams params;
    // Position and rotation are copied once, at launch; turning the camera later does not change
    // these parameters.
    params.position = camera->transform()->position();
    params.rotation = camera->transform()->rotation();
    engine::GameObject* object = engine->Prefabs().Instantiate(_charmAbilityData->charmWave, params);
    // Null covers two cases, a template that made no object and an object without a CharmWave
    // component. Both are logged with the template's name.
    CharmWave* wave = object != nullptr ? object->GetComponent<CharmWave>() : nullptr;
    if (wave == nullptr) {
        // Authored content is missing: nothing flies.
        kit::Log::Error("The charm ability's template \"" + _charmAbilityData->charmWave +
                        "\" makes no charm wave; nothing is sent");
        if (object != nullptr) {
            // In the second case the object already exists and would otherwise stay behind in the
            // scene.
            engine::Object::Destroy(object);
        }
        return false;
    }
    const CharmAbilityConfigData& config = *_charmAbilityConfigData;
    // The wave gets its limits and speed only here, after it was instantiated, so its setup cannot
    // count on them before this call.
    wave->Initialize(config.LimitCharmCount, config.CharmLimit, config.MovementSpeed);
    return true;
}

} // namespace Game::Player
