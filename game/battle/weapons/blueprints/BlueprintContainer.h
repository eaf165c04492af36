#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/weapons/types/IObjectBlueprint.h"
#include "kit/di/IInitializable.h"
#include "kit/dotnet/Dictionary.h"

namespace Game::Weapons {

// Every blueprint of the game, in list order; the handlers pick theirs out
// of it, and the stat system's containers are its blueprints too.
//
// The shipped list is the file "Blueprints/BlueprintContainer" ("blueprints":
// the blueprints in order, each as "<Guns|Ammo|Projectiles|Vehicles|
// CurveProjectiles>/<Identifier>"); each blueprint is the file
// "Blueprints/<kind>/<Identifier>", whose name is its identifier.
class BlueprintContainer : public kit::IInitializable {
public:
    static constexpr std::string_view ResourceName = "Blueprints/BlueprintContainer";

    BlueprintContainer() = default;
    explicit BlueprintContainer(std::vector<std::shared_ptr<IObjectBlueprint>> blueprints)
        : _blueprints(std::move(blueprints)) {}

    // The shipped list from the running engine's resources. A listed file
    // that is missing or is no JSON, or an entry of no known kind, is one
    // logged error naming it, and the rest load; a gun's ammunition is found
    // among the listed ammunition once all are read.
    static std::shared_ptr<BlueprintContainer> LoadShipped();

    // Indexes the blueprints by identifier. Identifiers are unique across
    // all blueprints: of two with one identifier the first stays, and the
    // second is one logged error naming the identifier.
    void Initialize() override;

    const std::vector<std::shared_ptr<IObjectBlueprint>>& Blueprints() const { return _blueprints; }
    size_t BlueprintCount() const { return _blueprints.size(); }
    bool TryGetBlueprint(const std::string& id, IObjectBlueprint*& blueprint) const;

private:
    std::vector<std::shared_ptr<IObjectBlueprint>> _blueprints;
    kit::Dictionary<std::string, IObjectBlueprint*> _idToObjectDict;
};

} // namespace Game::Weapons
