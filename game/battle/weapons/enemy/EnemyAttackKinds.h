#pragma once

#include <array>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace Game::Units {
struct UnitModelData;
}

namespace Game::Weapons {

// The attacks with blueprint guns on the unit models: the units build the
// hulls and bodies of the moving kinds; these add each attack a model file
// lists ("Attacks"), one part of the model per attack with its controller,
// which takes its gun and timing from the entry.
class EnemyAttackKinds {
public:
    // The unit kinds whose models may carry attacks.
    static constexpr std::array<std::string_view, 5> Kinds{"Ship", "Plane", "Submarine", "DestroyerShootBack",
                                                           "DestroyerRam"};

    // Extends those kinds of the engine; the composition root does it before
    // the first level (a second call changes nothing).
    static void Register(engine::Engine& engine);

    // One part per listed attack; an entry naming no controller class is
    // one error and left out.
    static void AddAttacks(engine::GameObject& root, const Units::UnitModelData& data);
};

} // namespace Game::Weapons
