/*
 * Writes feedback requests to the engine's journal and tracks playing as a flag plus an end time
 * in game time. No update step runs here: a play ends when the clock passes its end time or
 * StopFeedbacks clears the flag.
 */
#include "engine/render/FeedbackPlayer.h"

#include "engine/core/Engine.h"
#include "engine/device/HapticsService.h"
#include "engine/render/FeedbackJournal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void FeedbackPlayer::Initialization() {
    _state->initialized = true;
    gameObject()->engine().Service<FeedbackJournal>().Record(FeedbackJournal::Kind::Initialization, name(),
                                                             transform()->position(), 1.0f);
}

void FeedbackPlayer::PlayFeedbacks() { PlayFeedbacks(transform()->position(), 1.0f); }

void FeedbackPlayer::PlayFeedbacks(Vector3 position, float intensity) {
    // Recorded before the play itself, so a first play leaves two entries, Initialization and then
    // Play.
    if (!_state->initialized) {
        Initialization();
    }
    Engine& engine = gameObject()->engine();
    engine.Service<FeedbackJournal>().Record(FeedbackJournal::Kind::Play, name(), position, intensity);
    _state->playing = true;
    // A new play replaces the end time instead of adding to it: with a duration of 0.5, plays at
    // 2.0 and 2.3 end at 2.8.
    _state->endTime = engine.GetTime().time + static_cast<double>(duration);
    if (haptics) {
        engine.Service<HapticsService>().PlayPreset(HapticPreset::LightImpact);
    }
}

void FeedbackPlayer::StopFeedbacks() {
    gameObject()->engine().Service<FeedbackJournal>().Record(FeedbackJournal::Kind::Stop, name(),
                                                             transform()->position(), 1.0f);
    _state->playing = false;
}

bool FeedbackPlayer::IsPlaying() const {
    // The flag stays set after the time runs out, so both parts are needed. The comparison is
    // strict, so a duration of 0 never reports playing.
    return _state->playing && gameObject()->engine().GetTime().time < _state->endTime;
}

} // namespace engine
