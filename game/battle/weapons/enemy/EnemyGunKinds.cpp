/*
 * Builds the guns of a ship from its model data. Register hooks AddGuns onto each gunned kind, and
 * AddGuns creates one turret object per listed gun, a child object per nozzle and a switched-off
 * muzzle flash under each nozzle. The guns go into the list of a controller added to the same
 * root, and that controller fires them.
 */
#include "game/battle/weapons/enemy/EnemyGunKinds.h"

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/SubmarineUnit.h"
#include "game/battle/units/kinds/UnitModelData.h"
#include "game/battle/units/kinds/UnitModelKinds.h"
#include "game/battle/weapons/enemy/DivingSubmarineGunsController.h"
#include "game/battle/weapons/enemy/EnemyGunBase.h"
#include "game/battle/weapons/enemy/EnemyGunsController.h"
#include "game/battle/weapons/enemy/GunNozzleParticle.h"
#include "kit/core/Log.h"

namespace Game::Weapons {
namespace {

// The flash a nozzle switches on per shot: it plays as it is switched on.
engine::ParticleSystem* FireParticle(engine::Transform* nozzle) {
    engine::GameObject* object = engine::GameObject::Create("FireParticle", nozzle);
    auto* flash = object->AddComponent<engine::ParticleSystem>();
    flash->main().loop = false;
    flash->main().duration = EnemyGunKinds::MuzzleFlashDuration;
    flash->main().startLifetime = EnemyGunKinds::MuzzleFlashDuration;
    flash->main().playOnAwake = true;
    // With no steady rate the burst at time 0 is the only source: six particles per play, each
    // living 0.3 seconds.
    flash->emission().rateOverTime = 0.0f;
    flash->emission().bursts = {{0.0f, 6}};
    // Switched off only after the setup, so that the next activation plays a flash with these
    // settings.
    object->SetActive(false);
    return flash;
}

} // namespace

void EnemyGunKinds::Register(engine::Engine& engine) {
    for (const char* kind : GunnedKinds) {
        Units::UnitModelKinds::Extend(engine, kind, &AddGuns);
    }
}

void EnemyGunKinds::AddGuns(engine::GameObject& root, const Units::UnitModelData& data) {
    if (data.Guns.empty()) {
        return;
    }
    // The choice rests on what the root already carries, so a submarine's unit component must be
    // attached before AddGuns runs; otherwise the plain controller is added.
    EnemyGunsController* controller = root.GetComponent<Units::SubmarineUnit>() != nullptr
                                          ? root.AddComponent<DivingSubmarineGunsController>()
                                          : root.AddComponent<EnemyGunsController>();
    for (size_t i = 0; i < data.Guns.size(); ++i) {
        const Units::EnemyGunModelData& model = data.Guns[i];
        engine::GameObject* turret = engine::GameObject::Create("Gun" + std::to_string(i), root.transform());
        turret->transform()->SetLocalPosition(model.Position);
        auto* gun = turret->AddComponent<EnemyGunBase>();
        gun->gunType = model.GunType;
        // This is logged but not skipped: the turret is still built and handed to the controller
        // like the others.
        if (model.Nozzles.empty()) {
            kit::Log::Error("The gun " + std::to_string(i) + " of the model of " + root.name() +
                            " has no nozzles; it never fires");
        }
        for (size_t j = 0; j < model.Nozzles.size(); ++j) {
            engine::GameObject* nozzleObject =
                engine::GameObject::Create("Nozzle" + std::to_string(j), turret->transform());
            nozzleObject->transform()->SetLocalPosition(model.Nozzles[j]);
            auto* nozzle = nozzleObject->AddComponent<GunNozzleParticle>();
            nozzle->fireParticle = FireParticle(nozzleObject->transform());
            gun->gunNozzles.emplace_back(nozzle);
        }
        // The controller shuts itself down at level start when this list is empty, so each turret
        // has to be entered here to be configured and fired.
        controller->gunInfoList.emplace_back(gun, model.GunId);
    }
}

} // namespace Game::Weapons
