#pragma once

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

namespace Game::Units {

struct UnitModelData;

// The template builders of the destroyer kinds, rows of UnitModelKinds:
// "DestroyerShootBack" (a ship with its artillery: a turret, a barrel's
// muzzle effect and a shell per turret of the file, and the attack sensor)
// and "DestroyerRam" (a ship with the attack sensor and the ram effect).
// Their behaviours belong to the weapons, which extend these kinds
// (UnitModelKinds::Extend); without them the model is a destroyer that sails
// and sinks, and its guns stay at rest.
class DestroyerUnitKinds {
public:
    static constexpr const char* AttackSensorName = "AttackSensor";
    static constexpr const char* RamParticleName = "RamParticle";
    static constexpr const char* ShellName = "Shell";

    static void BuildShootBackDestroyer(engine::GameObject& root, const UnitModelData& data);
    static void BuildRamDestroyer(engine::GameObject& root, const UnitModelData& data);

    // The ram effect a ram destroyer's model carries; null for other models.
    static engine::ParticleSystem* RamParticle(engine::GameObject& root);
};

} // namespace Game::Units
