/*
 * Forwards each static call to the HapticsService of the loop that kit::MainLoop::Require returns,
 * looked up again on every call, so no service is cached here.
 */
#include "engine/device/Haptics.h"

namespace engine {
namespace {
HapticsService& H() { return kit::MainLoop::Require().Service<HapticsService>(); }
} // namespace

bool Haptics::HapticsActive() { return H().HapticsActive(); }
void Haptics::SetHapticsActive(bool active) { H().SetHapticsActive(active); }
void Haptics::PlayPreset(HapticPreset preset) { H().PlayPreset(preset); }
void Haptics::PlayEmphasis(float amplitude, float frequency) { H().PlayEmphasis(amplitude, frequency); }

} // namespace engine
