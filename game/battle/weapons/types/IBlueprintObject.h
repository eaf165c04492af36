#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace Game::Weapons {

// An instance handed out by a blueprint (a gun, a unit of ammunition, a
// projectile, a vehicle body): a scene component that knows the blueprint it
// came from. Only what the shared services read of it so far.
class IBlueprintObject {
public:
    virtual ~IBlueprintObject() = default;
    // The blueprint's id.
    virtual std::string Identifier() const = 0;
    virtual engine::Transform* Transform() const = 0;
};

} // namespace Game::Weapons
