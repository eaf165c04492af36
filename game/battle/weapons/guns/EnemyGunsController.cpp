/*
 * Lists the guns among a ship's children and switches off the objects of those that still exist.
 */
#include "game/battle/weapons/guns/EnemyGunsController.h"

#include "engine/scene/GameObject.h"

namespace Game::Weapons {

void EnemyGunsController::HideAllGuns() {
    for (const GunInfo& info : gunInfoList) {
        if (EnemyGunBase* gun = info.Gun()) {
            gun->gameObject()->SetActive(false);
        }
    }
}

void EnemyGunsController::FindGuns() {
    // Cleared first, so a repeated call lists no gun twice; earlier ids are lost.
    gunInfoList.clear();
    for (EnemyGunBase* gun : gameObject()->GetComponentsInChildren<EnemyGunBase>(true)) {
        gunInfoList.emplace_back(gun, std::string());
    }
}

} // namespace Game::Weapons
