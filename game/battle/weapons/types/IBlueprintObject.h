#pragma once

#include "game/battle/weapons/types/IHaveStats.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/util/scene/INeedEditorInitialization.h"
#include "game/core/util/scene/ISceneObject.h"

namespace Game::Weapons {

// A spawned instance of a blueprint: a pooled scene component that holds
// its blueprint's object data (shared with the blueprint, never copied) and
// reads its stats through the stat system. Its scene-object view is a
// virtual base, so that an object that is also hit (IHaveColliders, as the
// player's vehicle) has one view, answered by its blueprint-object base.
class IBlueprintObject : public IHaveStats, public virtual Core::ISceneObject, public Core::INeedEditorInitialization {
public:
    // The data last accepted by SetData; null before.
    virtual const IBlueprintObjectData* ObjectData() const = 0;
    // Data of another kind, or none, despawns the object and answers false.
    virtual bool SetData(const IBlueprintObjectData* blueprintObjectData) = 0;
    // Back to the pool.
    virtual void DeSpawn() = 0;

protected:
    IBlueprintObject() = default;
    IBlueprintObject(const IBlueprintObject&) = default;
    IBlueprintObject& operator=(const IBlueprintObject&) = default;
};

} // namespace Game::Weapons
