#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "game/battle/weapons/types/IObjectBlueprint.h"
#include "game/battle/weapons/types/IStatData.h"
#include "game/battle/weapons/types/OwnerRef.h"

namespace Game::Weapons {

// The base of every blueprint (gun, ammunition, projectile, curve
// projectile, player vehicle): an identifier, unique across all blueprints,
// the object data its instances receive, the stat data the stat system reads
// for them (the blueprint is their stat container) and the name of the
// template its instances are pooled copies of (`Template` in the blueprint's
// file: a template registered by code in the engine's template registry).
// TObject is the pooled scene object an instance is; the instances come with
// the shared pool of scene components.
//
// Instances share the blueprint's object data instead of copying it, so an
// override reaches every instance spawned after it.
template <class TObject, class TObjectData, class TStatData> class ObjectBlueprintBase : public IObjectBlueprint {
    static_assert(std::is_base_of_v<IBlueprintObjectData, TObjectData>,
                  "a blueprint's object data implements IBlueprintObjectData");
    static_assert(std::is_base_of_v<IStatData, TStatData>, "a blueprint's stat data implements IStatData");

public:
    const std::string& Identifier() const final { return _identifier; }
    TObjectData& ObjectData() final { return _objectData; }
    const TObjectData& ObjectData() const final { return _objectData; }
    const TStatData& StatData() const final { return _statData; }
    // The name of the registered template; empty for a generated one.
    const std::string& Template() const { return _template; }

    // Merges `overrideData` into the object data through the data's own
    // update; only when the data took it does OnObjectDataUpdated run, so
    // that what depends on the data follows.
    void OverrideObjectData(const TObjectData& overrideData) {
        if (_objectData.UpdateData(overrideData)) {
            OnObjectDataUpdated();
        }
    }

    void EditorInitialization() override {}

protected:
    ObjectBlueprintBase(std::string identifier, TObjectData objectData, TStatData statData = {},
                        std::string templateName = {})
        : _identifier(std::move(identifier)), _objectData(std::move(objectData)), _statData(std::move(statData)),
          _template(std::move(templateName)) {}

    virtual void OnInstanceCreated(const OwnerRef& requestor, TObject* instance) = 0;
    virtual void OnObjectDataUpdated() = 0;

    // What a blueprint file fills: each subclass's Describe maps these.
    std::string _identifier;
    TObjectData _objectData;
    TStatData _statData;
    std::string _template;
};

} // namespace Game::Weapons
