#pragma once

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace Game::Units {
struct UnitModelData;
}

namespace Game::Weapons {

// The destroyers' behaviours on their models: the units build the hull,
// the artillery and the sensors of the "DestroyerShootBack" and
// "DestroyerRam" kinds; these add the shoot-back and the ram, which need the
// player's vehicle and guns, with the model file's values.
class DestroyerBehaviourKinds {
public:
    // Extends the two kinds of the engine; the composition root does it
    // before the first level (a second call changes nothing).
    static void Register(engine::Engine& engine);

    static void AddShootBack(engine::GameObject& root, const Units::UnitModelData& data);
    static void AddRam(engine::GameObject& root, const Units::UnitModelData& data);
};

} // namespace Game::Weapons
