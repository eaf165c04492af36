/*
 * Prepares a projectile blueprint for use by registering its template with the engine's prefabs
 * ahead of the base injection, and names the JSON fields it is read from.
 */
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"

#include "engine/core/Engine.h"
#include "game/battle/weapons/projectiles/ProjectileTemplates.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void ProjectileBlueprint::OnInject(kit::SignalBus* signalBus, Pool* multiMonoPool) {
    // With no current engine or an empty template name only the registration is skipped; the base
    // injection still runs.
    if (engine::Engine* engine = engine::Engine::Current(); engine != nullptr && !_template.empty()) {
        ProjectileTemplates::Register(engine->Prefabs(), _template);
    }
    ObjectBlueprintBase::OnInject(signalBus, multiMonoPool);
}

void ProjectileBlueprint::Describe(kit::TypeBuilder<ProjectileBlueprint>& type) {
    using C = ProjectileBlueprint;
    type.Name("Game.Weapons.ProjectileBlueprint");
    type.Json("ProjectileType", &C::_projectileType);
    // The member is inherited, so its pointer has the base's type; the cast makes it a member
    // pointer of this class.
    type.Json("ObjectData", static_cast<ProjectileData C::*>(&C::_objectData));
    type.Json("StatData", static_cast<ProjectileStatData C::*>(&C::_statData));
    type.Json("Template", static_cast<std::string C::*>(&C::_template));
}

} // namespace Game::Weapons
