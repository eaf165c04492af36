#pragma once

#include <memory>

#include "game/battle/player/types/AbilityType.h"
#include "game/battle/player/types/VehicleMissionAttribute.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Player {

// A vehicle attribute that brings one ability into every level the vehicle
// plays: enabled, it asks the ability handler to make the ability one of
// the level's; disabled or disposed, to take it away. Both requests go out
// as their class and as their interface. It has no members of its own in
// JSON, only its "type".
class AbilityAttribute : public VehicleMissionAttribute {
public:
    // The ability the attribute brings.
    virtual ::Game::AbilityType Ability() const = 0;

    void Inject(kit::DiContainer& container) override;
    void Enable() override;
    void Disable() override;
    // Also lets go of the mission's bus: a later call asks nothing more.
    void Dispose() override;

    static void Describe(kit::TypeBuilder<AbilityAttribute>& type);

protected:
    AbilityAttribute() = default;
    AbilityAttribute(const AbilityAttribute&) = default;
    AbilityAttribute& operator=(const AbilityAttribute&) = default;

private:
    // The bus of the mission last played; a bus that went with its mission
    // is never reached.
    kit::SignalBus* _signalBus = nullptr;
    std::weak_ptr<kit::SignalBus*> _busLifetime;
    kit::SignalBus* Bus() const;
};

class RammingAttribute final : public AbilityAttribute {
public:
    VehicleAttributeType AttributeType() const override { return VehicleAttributeType::Ramming; }
    ::Game::AbilityType Ability() const override { return ::Game::AbilityType::Ram; }
    static void Describe(kit::TypeBuilder<RammingAttribute>& type);
};

class DivingAttribute final : public AbilityAttribute {
public:
    VehicleAttributeType AttributeType() const override { return VehicleAttributeType::Diving; }
    ::Game::AbilityType Ability() const override { return ::Game::AbilityType::Diving; }
    static void Describe(kit::TypeBuilder<DivingAttribute>& type);
};

class CharmAttribute final : public AbilityAttribute {
public:
    VehicleAttributeType AttributeType() const override { return VehicleAttributeType::Charm; }
    ::Game::AbilityType Ability() const override { return ::Game::AbilityType::Charm; }
    static void Describe(kit::TypeBuilder<CharmAttribute>& type);
};

class RocketBarrageAttribute final : public AbilityAttribute {
public:
    VehicleAttributeType AttributeType() const override { return VehicleAttributeType::RocketBarrage; }
    ::Game::AbilityType Ability() const override { return ::Game::AbilityType::RocketBarrage; }
    static void Describe(kit::TypeBuilder<RocketBarrageAttribute>& type);
};

class ZeppelinAttribute final : public AbilityAttribute {
public:
    VehicleAttributeType AttributeType() const override { return VehicleAttributeType::Zeppelin; }
    ::Game::AbilityType Ability() const override { return ::Game::AbilityType::Zeppelin; }
    static void Describe(kit::TypeBuilder<ZeppelinAttribute>& type);
};

} // namespace Game::Player
