#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/util/scene/SingletonScriptable.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// The shipped list of the player's vehicles, the single data asset
// "VehicleBlueprintContainer". The player's data keeps a level per listed
// vehicle and gives a new player the default one.
class VehicleBlueprintContainer final : public Core::SingletonScriptable<VehicleBlueprintContainer> {
public:
    // What the player data needs of each listed vehicle blueprint: its
    // identifier (the id every save and configuration uses) and whether a new
    // player starts with it.
    struct Blueprint {
        std::string Identifier;
        bool IsDefault = false;

        static void Describe(kit::TypeBuilder<Blueprint>& type);
    };

    // The running engine's asset (read on first use); null, after one logged
    // error, when the resource is missing or damaged.
    static std::shared_ptr<VehicleBlueprintContainer> GetInstance();

    // Every listed identifier, in list order.
    std::vector<std::string> AllIds() const;
    // The first vehicle marked default. The shipped list always has one;
    // without one this throws std::runtime_error.
    std::string DefaultId() const;
    bool Contains(const std::string& id) const;

    static void Describe(kit::TypeBuilder<VehicleBlueprintContainer>& type);

private:
    std::vector<Blueprint> _submarines;
};

} // namespace Game::Player
