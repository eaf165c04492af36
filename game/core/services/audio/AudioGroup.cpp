/*
 * Turns a group into one clip name: the shared generator picks a slot, and an empty group returns
 * before Range is given an empty interval.
 */
#include "game/core/services/audio/AudioGroup.h"

#include "kit/dotnet/EngineRandom.h"

namespace Game::Core {

std::optional<std::string> AudioGroup::GetRandomClipName() const {
    if (Clips.empty()) {
        return std::nullopt;
    }
    const auto index = kit::EngineRandom::Shared().Range(0, static_cast<int32_t>(Clips.size()));
    const engine::AudioClip* clip = Clips[static_cast<size_t>(index)].Get();
    if (!clip) {
        return std::nullopt;
    }
    return clip->name();
}

} // namespace Game::Core
