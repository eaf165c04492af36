/*
 * Listens for torpedo hits on the overlay's two targets and shows the hint for a set time after
 * the first one. Start only arms a wait, since the overlay may not have chosen its ships yet;
 * Update subscribes once they exist and later hides the hint when its time is up.
 */
#include "game/battle/hud/tutorials/TutorialCompass.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/battle/hud/tutorials/TutorialCanvas.h"
#include "game/battle/units/kinds/Ship.h"
#include "kit/core/Log.h"

namespace Game::Core {

void TutorialCompass::Start() {
    if (_hint) {
        _hint->SetActive(false);
    }
    if (!_tutorial) {
        kit::Log::Warning(MissingTutorialWarning);
        return;
    }
    _state->waitingForTargets = true;
}

void TutorialCompass::Update() {
    State& state = *_state;
    if (state.waitingForTargets && _tutorial && _tutorial->ShipTarget1() != nullptr) {
        state.waitingForTargets = false;
        // Kept in the state because RemoveListeners has to pass the same handler to take it off
        // again.
        state.onHit = [this](Units::Ship* ship) { OnHit(ship); };
        state.target1 = _tutorial->ShipTarget1();
        state.target2 = _tutorial->ShipTarget2();
        for (Units::Ship* target : {state.target1.Get(), state.target2.Get()}) {
            if (target != nullptr) {
                target->HitByTorpedo() += state.onHit;
            }
        }
    }
    if (state.hideScheduled && engine::Time::time() >= state.hideAt) {
        HideHint();
    }
}

void TutorialCompass::OnHit(Units::Ship*) {
    RemoveListeners();
    ShowHint();
}

void TutorialCompass::ShowHint() {
    if (_hint) {
        _hint->SetActive(true);
    }
    // Calling this while the hint is up starts its time anew.
    _state->hideScheduled = true;
    _state->hideAt = engine::Time::time() + static_cast<double>(_hintDuration);
}

void TutorialCompass::HideHint() {
    _state->hideScheduled = false;
    if (_hint) {
        _hint->SetActive(false);
    }
}

// Clears both references as well, so a second call, such as OnDestroy after a hit, finds nothing
// to remove.
void TutorialCompass::RemoveListeners() {
    State& state = *_state;
    for (engine::Ref<Units::Ship>* target : {&state.target1, &state.target2}) {
        if (*target && state.onHit) {
            (*target)->HitByTorpedo() -= state.onHit;
        }
        *target = engine::Ref<Units::Ship>();
    }
}

void TutorialCompass::OnDestroy() {
    _state->hideScheduled = false;
    _state->waitingForTargets = false;
    RemoveListeners();
}

} // namespace Game::Core
