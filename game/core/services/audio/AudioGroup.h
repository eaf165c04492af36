#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"

namespace Game::Core {

// Sounds played at random under one name (a set of explosions).
struct AudioGroup {
    std::string Name;
    // Each should also be listed as an AudioData of the database.
    std::vector<engine::Ref<engine::AudioClip>> Clips;

    // A clip's name drawn uniformly from the engine's shared generator;
    // nothing for an empty group (or a clip that is gone).
    std::optional<std::string> GetRandomClipName() const;
};

} // namespace Game::Core
