/*
 * Turns an attribute's enabling and disabling into ability requests on the mission's signal bus,
 * and describes the attribute classes for reflection and JSON. Inject must come first, since it
 * supplies the bus; Enable and Disable then reach it through Bus(), and without a live bus they do
 * nothing.
 */
#include "game/battle/player/types/AbilityAttribute.h"

#include <string>

#include "game/battle/player/types/AbilitySignals.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

// A container without a bus leaves a null pointer and an empty lifetime. Injecting again replaces
// both, which moves the attribute to the next mission.
void AbilityAttribute::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _busLifetime = _signalBus != nullptr ? _signalBus->Lifetime() : std::weak_ptr<kit::SignalBus*>();
}

// An empty weak_ptr also counts as expired, so this one test covers never injected, disposed, and
// a bus that has been destroyed.
kit::SignalBus* AbilityAttribute::Bus() const { return _busLifetime.expired() ? nullptr : _signalBus; }

void AbilityAttribute::Enable() {
    kit::SignalBus* bus = Bus();
    // A mission without the abilities has nobody to ask.
    if (bus != nullptr && bus->IsSignalDeclared<AbilityActivationRequestSignal>()) {
        bus->AbstractFire(AbilityActivationRequestSignal(Ability()));
    }
}

void AbilityAttribute::Disable() {
    // Checked separately from the activation signal, as each is declared on its own.
    kit::SignalBus* bus = Bus();
    if (bus != nullptr && bus->IsSignalDeclared<AbilityDeActivationRequestSignal>()) {
        bus->AbstractFire(AbilityDeActivationRequestSignal(Ability()));
    }
}

// Disable() needs the bus, so it runs before the bus is dropped. Dispose after an earlier Disable
// sends the request a second time; a second Dispose sends nothing.
void AbilityAttribute::Dispose() {
    Disable();
    _signalBus = nullptr;
    _busLifetime.reset();
}

// The type is written as its enum text, and the setter ignores what it is given, because the class
// itself fixes the type.
void AbilityAttribute::Describe(kit::TypeBuilder<AbilityAttribute>& type) {
    using C = AbilityAttribute;
    type.Name("Game.Player.AbilityAttribute").Base<VehicleMissionAttribute>().Abstract();
    type.Property(
            "AttributeType",
            [](const C& attribute) {
                return kit::EnumOf<VehicleAttributeType>().ToText(static_cast<uint64_t>(attribute.AttributeType()));
            },
            [](C&, std::string) {})
        .Json("type");
}

void RammingAttribute::Describe(kit::TypeBuilder<RammingAttribute>& type) {
    type.Name("Game.Player.RammingAttribute").Base<AbilityAttribute>();
}

void DivingAttribute::Describe(kit::TypeBuilder<DivingAttribute>& type) {
    type.Name("Game.Player.DivingAttribute").Base<AbilityAttribute>();
}

void CharmAttribute::Describe(kit::TypeBuilder<CharmAttribute>& type) {
    type.Name("Game.Player.CharmAttribute").Base<AbilityAttribute>();
}

void RocketBarrageAttribute::Describe(kit::TypeBuilder<RocketBarrageAttribute>& type) {
    type.Name("Game.Player.RocketBarrageAttribute").Base<AbilityAttribute>();
}

void ZeppelinAttribute::Describe(kit::TypeBuilder<ZeppelinAttribute>& type) {
    type.Name("Game.Player.ZeppelinAttribute").Base<AbilityAttribute>();
}

} // namespace Game::Player

// Only the concrete attributes are registered here; their abstract base is reached through
// Base<AbilityAttribute>().
KIT_REGISTER_TYPE(Game::Player::RammingAttribute)
KIT_REGISTER_TYPE(Game::Player::DivingAttribute)
KIT_REGISTER_TYPE(Game::Player::CharmAttribute)
KIT_REGISTER_TYPE(Game::Player::RocketBarrageAttribute)
KIT_REGISTER_TYPE(Game::Player::ZeppelinAttribute)
