#pragma once

#include <cstdint>
#include <vector>

#include "kit/core/MainLoop.h"

namespace engine {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

enum class HapticKind { Preset, Emphasis };

// One request to the vibration motor. `played` is false when haptics were
// switched off at the time, so tests see both what the game asked for and what
// the player felt.
struct HapticCall {
    HapticKind kind = HapticKind::Preset;
    HapticPreset preset = HapticPreset::Selection; // for presets
    float amplitude = 0.0f;                        // 0..1, for emphasis
    float frequency = 0.0f;                        // 0..1, for emphasis
    int64_t frame = 0;
    bool played = false;
};

// The device's haptics: a global switch (on until the game applies the
// player's setting) and a record of every call.
class HapticsService : public kit::LoopService {
public:
    explicit HapticsService(kit::MainLoop& loop);

    bool HapticsActive() const { return _active; }
    void SetHapticsActive(bool active) { _active = active; }

    void PlayPreset(HapticPreset preset);
    // Amplitude and frequency outside 0..1 are clamped.
    void PlayEmphasis(float amplitude, float frequency);

    const std::vector<HapticCall>& Calls() const { return _calls; }
    size_t PlayedCount() const;
    void ClearCalls() { _calls.clear(); }

private:
    kit::MainLoop& _loop;
    bool _active = true;
    std::vector<HapticCall> _calls;
};

} // namespace engine
