/*
 * Sees to it that the shell template a curve projectile blueprint names is registered before the
 * base class's injection runs, and binds the blueprint's JSON keys.
 */
#include "game/battle/weapons/projectiles/CurveProjectileBlueprint.h"

#include "engine/core/Engine.h"
#include "game/battle/weapons/projectiles/CurveProjectileTemplates.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void CurveProjectileBlueprint::OnInject(kit::SignalBus* signalBus, Pool* multiMonoPool) {
    // Without a current engine or a template name the step is skipped; a name that is not a
    // shipped shell's registers nothing, and injection goes on regardless.
    if (engine::Engine* engine = engine::Engine::Current(); engine != nullptr && !_template.empty()) {
        CurveProjectileTemplates::Register(engine->Prefabs(), _template);
    }
    ObjectBlueprintBase::OnInject(signalBus, multiMonoPool);
}

void CurveProjectileBlueprint::Describe(kit::TypeBuilder<CurveProjectileBlueprint>& type) {
    using C = CurveProjectileBlueprint;
    type.Name("Game.Weapons.CurveProjectileBlueprint");
    // The casts are needed because a pointer to an inherited member has the base class's type, not
    // C's.
    type.Json("ObjectData", static_cast<CurveProjectileData C::*>(&C::_objectData));
    type.Json("StatData", static_cast<CurveProjectileStatData C::*>(&C::_statData));
    type.Json("Template", static_cast<std::string C::*>(&C::_template));
}

} // namespace Game::Weapons
