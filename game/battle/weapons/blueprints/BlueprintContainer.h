#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/battle/weapons/types/IObjectBlueprint.h"

namespace Game::Weapons {

// Every blueprint of the game, in list order; the handlers pick theirs out
// of it. The shipped list comes with the blueprints themselves: until then
// the project holds an empty one.
class BlueprintContainer {
public:
    BlueprintContainer() = default;
    explicit BlueprintContainer(std::vector<std::shared_ptr<IObjectBlueprint>> blueprints)
        : _blueprints(std::move(blueprints)) {}

    const std::vector<std::shared_ptr<IObjectBlueprint>>& Blueprints() const { return _blueprints; }
    size_t BlueprintCount() const { return _blueprints.size(); }

private:
    std::vector<std::shared_ptr<IObjectBlueprint>> _blueprints;
};

} // namespace Game::Weapons
