#pragma once

#include <string>

#include "game/battle/player/abilities/IAbilityData.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {
class UIManager;
}
namespace Game::Units {
class IUnitsContainer;
}
namespace Game::Weapons {
class PlayerGunSystemsManager;
}

namespace Game::Player {

// What the three strike abilities share in the ability data: the name of
// the template that plays the cinematic, and the services a use reaches,
// injected each time the record is handed out.
class StrikeAbilityData : public IAbilityData {
public:
    kit::SignalBus* SignalBus = nullptr;
    Units::IUnitsContainer* UnitsContainer = nullptr;
    Weapons::PlayerGunSystemsManager* PlayerGunSystemsManager = nullptr;
    Core::UIManager* UIManager = nullptr;

    void Inject(kit::DiContainer& container) override;
    // The template's name; empty when the asset sets none.
    virtual const std::string& SequenceTemplate() const = 0;

    static void Describe(kit::TypeBuilder<StrikeAbilityData>& type);
};

class ZeppelinAbilityData final : public StrikeAbilityData {
public:
    std::string ZeppelinAbilitySequence;
    const std::string& SequenceTemplate() const override { return ZeppelinAbilitySequence; }
    static void Describe(kit::TypeBuilder<ZeppelinAbilityData>& type);
};

class RammingAbilityData final : public StrikeAbilityData {
public:
    std::string RammingAbilitySequence;
    const std::string& SequenceTemplate() const override { return RammingAbilitySequence; }
    static void Describe(kit::TypeBuilder<RammingAbilityData>& type);
};

class RocketBarrageAbilityData final : public StrikeAbilityData {
public:
    std::string RocketBarrageAbilitySequence;
    const std::string& SequenceTemplate() const override { return RocketBarrageAbilitySequence; }
    static void Describe(kit::TypeBuilder<RocketBarrageAbilityData>& type);
};

} // namespace Game::Player
