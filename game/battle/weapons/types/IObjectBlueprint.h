#pragma once

#include "game/battle/weapons/types/BlueprintType.h"
#include "game/battle/weapons/types/IBlueprintObjectData.h"
#include "game/battle/weapons/types/IHaveIdentity.h"

namespace Game::Weapons {

// A blueprint of any kind: its identifier, its kind and its object data.
// The instances it hands out come with the pooled blueprint objects.
class IObjectBlueprint : public IHaveIdentity {
public:
    virtual BlueprintType Type() const = 0;
    virtual IBlueprintObjectData& ObjectData() = 0;
    virtual const IBlueprintObjectData& ObjectData() const = 0;

protected:
    IObjectBlueprint() = default;
    IObjectBlueprint(const IObjectBlueprint&) = default;
    IObjectBlueprint& operator=(const IObjectBlueprint&) = default;
};

} // namespace Game::Weapons
