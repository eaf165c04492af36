#pragma once

#include <string_view>

#include "engine/core/CoreFwd.h"

namespace Game::Meta::Shop {

// The shipped reward card templates, by the names the rewardables give
// ("RewardCards/<kind>"), and the plain card that stands for any reward
// whose template is missing or does not fit it.
class RewardCardTemplates {
public:
    static constexpr std::string_view Plain = "RewardCards/Default";

    // Registers every template once per engine.
    static void Register(engine::Engine& engine);
};

} // namespace Game::Meta::Shop
