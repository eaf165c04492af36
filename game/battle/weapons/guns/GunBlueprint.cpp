/*
 * Registers a gun's template with the running engine and maps the blueprint's members to the JSON
 * keys of its file.
 */
#include "game/battle/weapons/guns/GunBlueprint.h"

#include "engine/core/Engine.h"
#include "game/battle/weapons/guns/GunTemplates.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

void GunBlueprint::OnInject(kit::SignalBus* signalBus, Pool* multiMonoPool) {
    // Without a running engine or a template name there is nothing to register, and injection
    // still goes ahead.
    if (engine::Engine* engine = engine::Engine::Current(); engine != nullptr && !_template.empty()) {
        GunTemplates::Register(engine->Prefabs(), _template);
    }
    ObjectBlueprintBase::OnInject(signalBus, multiMonoPool);
}

void GunBlueprint::Describe(kit::TypeBuilder<GunBlueprint>& type) {
    using C = GunBlueprint;
    type.Name("Game.Weapons.GunBlueprint");
    type.Json("GunType", &C::_gunType);
    type.Json("GunCategory", &C::_gunCategory);
    type.Field("GunSprite", &C::GunSprite).Json("GunSprite");
    // The last three members are inherited, so their pointers carry the base class type until the
    // cast makes them members of GunBlueprint.
    type.Json("ObjectData", static_cast<GunData C::*>(&C::_objectData));
    type.Json("StatData", static_cast<GunStatData C::*>(&C::_statData));
    type.Json("Template", static_cast<std::string C::*>(&C::_template));
}

} // namespace Game::Weapons
