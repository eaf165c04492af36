/*
 * Gives tests a projectile with fixed answers and no behaviour of its own, so that launching and
 * despawning can be checked by count alone.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/IProjectileData.h"

namespace Game::Weapons::Testing {

// A projectile that is its own data and counts what is done to it.
class FakeProjectile : public engine::MonoBehaviour, public IProjectile, public IProjectileData {
public:
    std::string id = "Torpedo";
    // Despawning only raises this number and leaves the object in the scene, so a repeated call
    // shows up as 2.
    int despawns = 0;
    int launches = 0;

    const std::string& Identifier() const override { return id; }
    using IHaveStats::GetStatValue;
    float GetStatValue(const std::string&) override { return 0.0f; }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }
    void EditorInitialization() override {}
    // Returns the object itself, whatever was passed to SetData.
    const IProjectileData* ObjectData() const override { return this; }
    bool SetData(const IBlueprintObjectData*) override { return true; }
    void DeSpawn() override { ++despawns; }
    void Launch() override { ++launches; }
    // Reports that nothing was updated, in contrast to SetData, which reports success without
    // keeping anything.
    bool UpdateData(const IBlueprintObjectData&) override { return false; }
    float LifeTime() const override { return 10.0f; }
    bool UseGravity() const override { return false; }
    const Core::ProjectileParticleDataContainer* ProjectileParticleDataContainer() const override { return nullptr; }
};

} // namespace Game::Weapons::Testing
