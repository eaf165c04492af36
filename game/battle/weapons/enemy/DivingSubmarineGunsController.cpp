/*
 * Ties the guns' firing to the submarine's diving state: Start subscribes to the merged flag, and
 * the values it delivers stop or start the fire until OnDestroy drops the subscription.
 */
#include "game/battle/weapons/enemy/DivingSubmarineGunsController.h"

#include "game/battle/units/kinds/SubmarineUnit.h"
#include "kit/core/Log.h"

namespace Game::Weapons {

void DivingSubmarineGunsController::Start() {
    if (!submarineUnit) {
        submarineUnit = GetComponent<Units::SubmarineUnit>();
    }
    Units::SubmarineUnit* submarine = submarineUnit.Get();
    if (submarine == nullptr) {
        return;
    }
    *_subMerged = submarine->SubMerged().AsObservable().Subscribe([this](bool submerged) {
        if (submerged) {
            kit::Log::Info("[GUN] Diving now. Should stop firing");
            StopFiring();
        } else {
            kit::Log::Info("[GUN] Going up now. Should Start firing");
            StartFiring();
        }
    });
}

void DivingSubmarineGunsController::OnDestroy() {
    // Dropped before the base teardown, so a late surfacing can't call StartFiring on this
    // controller.
    _subMerged->Dispose();
    EnemyGunsController::OnDestroy();
}

} // namespace Game::Weapons
