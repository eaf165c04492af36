/*
 * Turns haptic requests into HapticCall records stamped with the loop's frame count and the state
 * of the switch at that moment. Requests made while haptics are off are still appended, with
 * played false, so PlayedCount can be lower than the size of the list.
 */
#include "engine/device/HapticsService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/core/Log.h"

namespace engine {
namespace {
float Unit(float value, const char* what) {
    // NaN has to be caught before the clamp: its comparisons are all false for NaN, so std::clamp
    // would return it unchanged.
    if (std::isnan(value)) {
        kit::Log::Error(std::string("Haptic ") + what + " is not a number; using 0");
        return 0.0f;
    }
    return std::clamp(value, 0.0f, 1.0f);
}
} // namespace

HapticsService::HapticsService(kit::MainLoop& loop) : _loop(loop) {}

void HapticsService::PlayPreset(HapticPreset preset) {
    HapticCall call;
    call.kind = HapticKind::Preset;
    call.preset = preset;
    call.frame = _loop.GetTime().frameCount;
    call.played = _active;
    _calls.push_back(call);
}

void HapticsService::PlayEmphasis(float amplitude, float frequency) {
    HapticCall call;
    call.kind = HapticKind::Emphasis;
    call.amplitude = Unit(amplitude, "amplitude");
    call.frequency = Unit(frequency, "frequency");
    call.frame = _loop.GetTime().frameCount;
    call.played = _active;
    _calls.push_back(call);
}

size_t HapticsService::PlayedCount() const {
    return static_cast<size_t>(std::count_if(_calls.begin(), _calls.end(), [](const HapticCall& c) { return c.played; }));
}

} // namespace engine
