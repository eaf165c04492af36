#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/player/types/PlayerFwd.h"
#include "game/core/util/scene/INeedEditorInitialization.h"
#include "game/core/util/scene/SingletonScriptable.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// The shipped list of the player's vehicles, the single data asset
// "VehicleBlueprintContainer": "_submarines", the vehicles' identifiers in
// list order, each naming its blueprint file "Blueprints/Vehicles/<id>"
// (the same blueprint objects the weapons' blueprint list holds). The
// player's data keeps a level per listed vehicle and gives a new player the
// default one.
//
// Bad data is logged once at load and served safely: a listed vehicle
// whose blueprint cannot be read is left out; a list without a vehicle
// marked default takes its first vehicle as the default.
class VehicleBlueprintContainer final : public Core::SingletonScriptable<VehicleBlueprintContainer>,
                                        public Core::INeedEditorInitialization {
public:
    VehicleBlueprintContainer();
    // A list built by hand (tests), checked as a loaded one is.
    explicit VehicleBlueprintContainer(std::vector<std::shared_ptr<PlayerVehicleBlueprint>> submarines);
    ~VehicleBlueprintContainer() override;

    // The running engine's asset (read on first use); null, after one logged
    // error, when the resource is missing or damaged.
    static std::shared_ptr<VehicleBlueprintContainer> GetInstance();

    // The listed vehicle of that identifier (ordinal comparison). An id that
    // no vehicle has (the empty one too) answers the default vehicle and
    // true, with a warning naming the id: callers that must tell the two
    // apart ask Contains. False and none only for a list with no vehicle.
    bool TryGetSubmarineBp(const std::string& id, std::shared_ptr<PlayerVehicleBlueprint>& blueprint) const;
    // Every listed identifier, in list order.
    std::vector<std::string> AllIds() const;
    // The first vehicle marked default (the first listed one when none is);
    // empty for an empty list.
    std::string DefaultId() const;
    bool Contains(const std::string& id) const;
    const std::vector<std::shared_ptr<PlayerVehicleBlueprint>>& Submarines() const { return _submarines; }

    void EditorInitialization() override {}

    static void Describe(kit::TypeBuilder<VehicleBlueprintContainer>& type);

private:
    void ResolveSubmarines();
    void CheckDefault();
    const std::shared_ptr<PlayerVehicleBlueprint>* FindDefault() const;

    // As the file names them; the blueprints are found after reading.
    std::vector<std::string> _submarineIds;
    std::vector<std::shared_ptr<PlayerVehicleBlueprint>> _submarines;
};

} // namespace Game::Player
