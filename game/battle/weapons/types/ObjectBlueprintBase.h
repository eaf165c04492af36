#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "game/battle/weapons/types/IObjectBlueprint.h"

namespace Game::Weapons {

// The base of every blueprint (gun, ammunition, projectile, player
// vehicle): an identifier, unique across all blueprints, and the object
// data that the remote configuration may override once per run. TObject is
// the pooled scene object an instance of the blueprint is, TStatData its
// base stats; both come with the pooled instances and the stat system, and
// only name the blueprint's kind until then.
//
// Instances share the blueprint's object data instead of copying it, so an
// override reaches every instance spawned after it.
template <class TObject, class TObjectData, class TStatData> class ObjectBlueprintBase : public IObjectBlueprint {
    static_assert(std::is_base_of_v<IBlueprintObjectData, TObjectData>,
                  "a blueprint's object data implements IBlueprintObjectData");

public:
    const std::string& Identifier() const final { return _identifier; }
    TObjectData& ObjectData() final { return _objectData; }
    const TObjectData& ObjectData() const final { return _objectData; }

    // Merges `overrideData` into the object data through the data's own
    // update; only when the data took it does OnObjectDataUpdated run, so
    // that what depends on the data follows.
    void OverrideObjectData(const TObjectData& overrideData) {
        if (_objectData.UpdateData(overrideData)) {
            OnObjectDataUpdated();
        }
    }

protected:
    ObjectBlueprintBase(std::string identifier, TObjectData objectData)
        : _identifier(std::move(identifier)), _objectData(std::move(objectData)) {}

    virtual void OnObjectDataUpdated() = 0;

private:
    std::string _identifier;
    TObjectData _objectData;
};

} // namespace Game::Weapons
