#pragma once

#include <utility>

#include "game/battle/weapons/types/IBlueprintObject.h"
#include "game/battle/weapons/types/IStatsObjectDeSpawnedSignal.h"
#include "game/battle/weapons/types/IStatsObjectSpawnedSignal.h"
#include "game/battle/weapons/types/OwnerRef.h"

namespace Game::Weapons {

// A blueprint handed out an instance for an owner (none when the requestor
// was none). Subscribers of the interfaces hear it too: both signals are
// declared with their interfaces and fired in the abstract form.
class IBlueprintObjectSpawnedSignal : public IStatsObjectSpawnedSignal {
public:
    virtual const OwnerRef& Owner() const = 0;
    virtual IBlueprintObject* BlueprintObject() const = 0;
    IHaveStats* StatsObject() const override { return BlueprintObject(); }
};

// An instance went back to its pool, or was destroyed while pooled.
class IBlueprintObjectDeSpawnedSignal : public IStatsObjectDeSpawnedSignal {
public:
    virtual IBlueprintObject* BlueprintObject() const = 0;
    IHaveStats* StatsObject() const override { return BlueprintObject(); }
};

class BlueprintObjectSpawnedSignal final : public IBlueprintObjectSpawnedSignal {
public:
    BlueprintObjectSpawnedSignal(OwnerRef owner, IBlueprintObject* blueprintObject)
        : _owner(std::move(owner)), _blueprintObject(blueprintObject) {}

    const OwnerRef& Owner() const override { return _owner; }
    IBlueprintObject* BlueprintObject() const override { return _blueprintObject; }

private:
    OwnerRef _owner;
    IBlueprintObject* _blueprintObject;
};

class BlueprintObjectDeSpawnedSignal final : public IBlueprintObjectDeSpawnedSignal {
public:
    explicit BlueprintObjectDeSpawnedSignal(IBlueprintObject* blueprintObject) : _blueprintObject(blueprintObject) {}

    IBlueprintObject* BlueprintObject() const override { return _blueprintObject; }

private:
    IBlueprintObject* _blueprintObject;
};

} // namespace Game::Weapons
