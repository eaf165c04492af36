/*
 * Turns the attack entries of a unit model into parts that can fight. Register hands AddAttacks to
 * the listed model kinds as an extension. AddAttacks makes a child part for each entry, gives it
 * the controller its text names, then copies the entry's gun, ammunition and timing onto that
 * controller. An entry with an unknown controller costs only its own part; the entries after it
 * are still built.
 */
#include "game/battle/weapons/enemy/EnemyAttackKinds.h"

#include <string>

#include "engine/math/Rotations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/units/kinds/UnitModelData.h"
#include "game/battle/units/kinds/UnitModelKinds.h"
#include "game/battle/weapons/enemy/AimAttackController.h"
#include "game/battle/weapons/enemy/EnemyAttackController.h"
#include "game/battle/weapons/enemy/HomingProjectileController.h"
#include "game/battle/weapons/enemy/PlaneBombController.h"
#include "kit/core/Log.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {
namespace {

// Compares exact class names, case included, and returns the new component as its base type so
// that the caller can fill the shared fields in one place. A further controller class needs a
// branch here, or its entries end in the null case.
EnemyAttackController* AddController(engine::GameObject& part, const std::string& controller) {
    if (controller == "EnemyAttackController") {
        return part.AddComponent<EnemyAttackController>();
    }
    if (controller == "AimAttackController") {
        return part.AddComponent<AimAttackController>();
    }
    if (controller == "HomingProjectileController") {
        return part.AddComponent<HomingProjectileController>();
    }
    if (controller == "PlaneBombController") {
        return part.AddComponent<PlaneBombController>();
    }
    return nullptr;
}

} // namespace

void EnemyAttackKinds::Register(engine::Engine& engine) {
    for (const std::string_view kind : Kinds) {
        Units::UnitModelKinds::Extend(engine, kind, &AddAttacks);
    }
}

void EnemyAttackKinds::AddAttacks(engine::GameObject& root, const Units::UnitModelData& data) {
    for (const Units::UnitAttackData& attack : data.Attacks) {
        engine::GameObject* part = engine::GameObject::Create(attack.Controller, root.transform());
        part->transform()->SetLocalPosition(attack.Position);
        part->transform()->SetLocalRotation(engine::Rotations::Euler(attack.Rotation));
        EnemyAttackController* controller = AddController(*part, attack.Controller);
        if (controller == nullptr) {
            kit::Log::Error("The unit model " + kit::EnumOf<::Game::UnitType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(data.UnitType))) + " names the attack controller \"" +
                            attack.Controller + "\", which is none; the attack is left out");
            // The part exists before its controller name is checked, so it is taken out at once;
            // otherwise an empty child would stay on the model.
            engine::Object::DestroyImmediate(part);
            continue;
        }
        controller->gunType = attack.GunType;
        controller->ammoType = attack.AmmoType;
        controller->attackConfiguration = attack.AttackConfiguration;
    }
}

} // namespace Game::Weapons
