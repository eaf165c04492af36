#pragma once

namespace engine {
class CapsuleCollider;
class GameObject;
class Renderer;
class Rigidbody;
} // namespace engine

namespace Game::Units {

class PlaneGameUnit;
class Ship;
class ShipGameUnit;
struct UnitModelData;

// What the unit models get of the hit reactions, the deck cargo, the crews
// and the paratroopers: the template builders of UnitModelKinds call these
// for the parts their model file describes, and "Paratrooper" is a kind of
// its own.
class BehaviourUnitKinds {
public:
    // The parts of a ship model the reactions hang on.
    struct ShipParts {
        Units::Ship* Ship = nullptr;
        ShipGameUnit* Unit = nullptr;
        engine::Rigidbody* Body = nullptr;
        engine::CapsuleCollider* Hull = nullptr;
        engine::Renderer* HullRenderer = nullptr;
        // The fire a killing blow lights; the crew is thrown from it.
        engine::GameObject* Fire = nullptr;
    };

    // Every ship's hit lurch and sinking, with the deck cargo and the crew
    // its model has.
    static void AddShipReactions(engine::GameObject& root, const UnitModelData& data, const ShipParts& parts);
    // A plane's end in the water, when its model asks for it, and the
    // paratroopers it carries.
    static void AddPlaneReactions(engine::GameObject& root, const UnitModelData& data, PlaneGameUnit& unit);
    // The "Paratrooper" kind: the unit with its two hit boxes, its animator
    // and its effects.
    static void BuildParatrooper(engine::GameObject& root, const UnitModelData& data);
};

} // namespace Game::Units
