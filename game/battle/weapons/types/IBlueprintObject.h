#pragma once

#include "game/battle/weapons/types/IHaveStats.h"
#include "game/core/util/scene/INeedEditorInitialization.h"
#include "game/core/util/scene/ISceneObject.h"

namespace Game::Weapons {

class IBlueprintObjectData;

// A spawned instance of a blueprint: a pooled scene component that holds
// its blueprint's object data (shared with the blueprint, never copied) and
// reads its stats through the stat system.
class IBlueprintObject : public IHaveStats, public Core::ISceneObject, public Core::INeedEditorInitialization {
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
