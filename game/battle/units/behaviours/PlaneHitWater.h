#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class FeedbackPlayer;
class GameObject;
} // namespace engine

namespace Game::Units {

class PlaneGameUnit;

// The end of an aircraft that comes down to the water: its splash, and for
// one still alive (a live plane flown into the sea) a blow that takes all
// its health. It acts once and then removes itself.
class PlaneHitWater : public engine::MonoBehaviour {
public:
    // The model's values (the authors' public fields).
    engine::Ref<engine::FeedbackPlayer> hitWaterFeedback;
    engine::Ref<engine::GameObject> plane;
    float zeroHeight = 0.0f;
    engine::Ref<PlaneGameUnit> planeUnit;
    // The last height seen, and whether it has acted.
    float currentHeight = 0.0f;
    bool isAlreadyCalled = false;

protected:
    void Update() override;
};

} // namespace Game::Units
