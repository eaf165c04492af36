#include "game/core/physics/PhysicsLayers.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/LayerNames.h"
#include "kit/core/Log.h"

namespace Game::Core {
namespace {

constexpr std::array<PhysicsLayer, 9> kTable = {{
    {PhysicsLayers::Plane, "Plane"},
    {PhysicsLayers::Ship, "Ship"},
    {PhysicsLayers::ShipAttachment, "ShipAttachment"},
    {PhysicsLayers::Projectile, "Projectile"},
    {PhysicsLayers::EnemyProjectile, "EnemyProjectile"},
    {PhysicsLayers::Player, "Player"},
    {PhysicsLayers::CameraCollider, "CameraCollider"},
    {PhysicsLayers::Ocean, "Ocean"},
    {PhysicsLayers::Land, "Land"},
}};

constexpr std::array<std::pair<int, int>, 7> kIgnored = {{
    // The player's own shots leave through the vehicle's body.
    {PhysicsLayers::Projectile, PhysicsLayers::Player},
    // A salvo's shells and torpedoes do not meet each other.
    {PhysicsLayers::Projectile, PhysicsLayers::Projectile},
    {PhysicsLayers::EnemyProjectile, PhysicsLayers::EnemyProjectile},
    // Shots pass through the camera's own collider.
    {PhysicsLayers::Projectile, PhysicsLayers::CameraCollider},
    {PhysicsLayers::EnemyProjectile, PhysicsLayers::CameraCollider},
    // A torpedo sensor sits inside the ship it warns.
    {PhysicsLayers::ShipAttachment, PhysicsLayers::Ship},
    // A plane's bombs leave through the plane and its squad.
    {PhysicsLayers::EnemyProjectile, PhysicsLayers::Plane},
}};

} // namespace

std::span<const PhysicsLayer> PhysicsLayers::Table() { return kTable; }

std::span<const std::pair<int, int>> PhysicsLayers::IgnoredPairs() { return kIgnored; }

void PhysicsLayers::Apply(engine::Engine& engine) {
    auto& names = engine.Service<engine::LayerNames>();
    for (const PhysicsLayer& layer : kTable) {
        names.SetLayerName(layer.Number, std::string(layer.Name));
    }
    auto& world = engine.Service<engine::PhysicsWorld>();
    for (const auto& [a, b] : kIgnored) {
        world.IgnoreLayerCollision(a, b, true);
    }
}

int PhysicsLayers::Layer(std::string_view name) {
    for (const PhysicsLayer& layer : kTable) {
        if (layer.Name == name) {
            return layer.Number;
        }
    }
    kit::Log::Error("Physics layer '" + std::string(name) + "' is not in the game's layer table");
    return -1;
}

int PhysicsLayers::Mask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = Layer(name);
        if (layer >= 0) {
            mask |= 1 << layer;
        }
    }
    return mask;
}

} // namespace Game::Core
