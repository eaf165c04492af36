#pragma once

#include <string>
#include <utility>

#include "game/battle/weapons/guns/GunData.h"
#include "game/battle/weapons/types/ObjectBlueprintBase.h"

namespace Game::Weapons {

class GunBase;
class GunStatData;

// One gun the player's vehicles can carry ("TorpedoLauncher", "BraunM2").
class GunBlueprint : public ObjectBlueprintBase<GunBase, GunData, GunStatData> {
public:
    explicit GunBlueprint(std::string identifier, GunData objectData = {})
        : ObjectBlueprintBase(std::move(identifier), std::move(objectData)) {}

    BlueprintType Type() const final { return BlueprintType::Gun; }

protected:
    void OnObjectDataUpdated() override {}
};

} // namespace Game::Weapons
