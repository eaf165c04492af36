#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/util/tasks/ObservableEvent.h"

namespace engine {
class GameObject;
}
namespace Game::Units {
class Ship;
}

namespace Game::Core {
class TutorialCanvas;

// The first mission's compass hint: shown for a while after the first
// torpedo hit on either of the overlay's two targets, and only then.
class TutorialCompass final : public engine::MonoBehaviour {
public:
    static constexpr const char* MissingTutorialWarning = "Tutorial Compass required Tutorial link!";

    void ShowHint();
    void HideHint();
    void RemoveListeners();

    // Editor links.
    engine::Ref<TutorialCanvas> _tutorial;
    engine::Ref<engine::GameObject> _hint;
    float _hintDuration = 3.0f;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHit(Units::Ship* ship);

    struct State {
        bool waitingForTargets = false;
        bool hideScheduled = false;
        double hideAt = 0.0;
        // The ships listened to, held so that one gone meanwhile is not
        // touched again: its event went with it.
        engine::Ref<Units::Ship> target1;
        engine::Ref<Units::Ship> target2;
        ObservableEvent<Units::Ship*>::Handler onHit;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core
