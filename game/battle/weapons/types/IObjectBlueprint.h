#pragma once

#include "game/battle/weapons/types/BlueprintType.h"
#include "game/battle/weapons/types/IBlueprintObjectData.h"
#include "game/battle/weapons/types/IContainStats.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/util/scene/INeedEditorInitialization.h"

namespace Game::Weapons {

// A blueprint of any kind: its identifier, its kind, its object data, the
// stat data the stat system reads for its instances, and its instances.
class IObjectBlueprint : public IContainStats, public Core::INeedEditorInitialization {
public:
    virtual BlueprintType Type() const = 0;
    virtual IBlueprintObjectData& ObjectData() = 0;
    virtual const IBlueprintObjectData& ObjectData() const = 0;
    // A pooled instance owned by `requestor`; none when none could be had.
    virtual IBlueprintObject* ReturnInstance(const OwnerRef& requestor) = 0;

protected:
    IObjectBlueprint() = default;
    IObjectBlueprint(const IObjectBlueprint&) = default;
    IObjectBlueprint& operator=(const IObjectBlueprint&) = default;
};

} // namespace Game::Weapons
