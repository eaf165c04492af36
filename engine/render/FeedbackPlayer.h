#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"

namespace engine {

// A game-feel feedback player (a flash, a shake, a buzz bundled on a model or
// a screen), as state: it records each request in the engine's
// FeedbackJournal under its object's name and reports itself playing for
// `duration` seconds of game time after a play, until it ends or is stopped.
// With `haptics` on, a play also asks the device for a light impact
// (HapticsService), which the player's haptics setting may silence.
class FeedbackPlayer : public Behaviour {
public:
    float duration = 0.0f;
    bool haptics = false;

    // Readies the player; playing an uninitialised one initialises it first.
    void Initialization();
    void PlayFeedbacks();
    void PlayFeedbacks(Vector3 position, float intensity = 1.0f);
    void StopFeedbacks();
    bool IsPlaying() const;
    bool isInitialized() const { return _state->initialized; }

private:
    struct State {
        bool initialized = false;
        bool playing = false;
        double endTime = 0.0;
    };
    Transient<State> _state;
};

} // namespace engine
