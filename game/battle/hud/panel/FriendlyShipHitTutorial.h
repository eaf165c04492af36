#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine
namespace Game::Units {
class CoreGameUnit;
}

namespace Game::Core::UI {

// The warning not to hit friendly ships: once a level shows a friendly ship
// on the screen, and whenever a hospital ship is hit, the banner pops in,
// holds for three seconds and pops out. It is the banner itself, hidden
// between warnings.
class FriendlyShipHitTutorial : public engine::MonoBehaviour {
public:
    static constexpr float SearchInterval = 1.0f;
    static constexpr float PopSeconds = 0.25f;
    static constexpr float HoldSeconds = 3.0f;
    static constexpr const char* TextKey = "core_friendly_ship_warning";

    // Looks at once, then every second, until one of the ships stands on
    // the screen; a search that runs or a ship already found makes this do
    // nothing.
    void SearchForFriendlyShip(const std::vector<Units::CoreGameUnit*>& ships, engine::Camera* camera);
    void Show();

    bool IsSearching() const { return _state->searchForShips.IsActive(); }
    bool FirstShipFound() const { return _state->firstShipFound; }

    // The banner under `parent`, hidden.
    static FriendlyShipHitTutorial* Create(engine::Transform* parent);

protected:
    void OnDestroy() override;

private:
    struct State {
        kit::Sequence tutorialSequence;
        kit::Sequence searchForShips;
        bool firstShipFound = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
