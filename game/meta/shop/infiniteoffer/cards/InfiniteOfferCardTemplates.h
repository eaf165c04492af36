#pragma once

#include "engine/core/CoreFwd.h"

namespace Game::Meta::Shop {

// The shipped card templates of the infinite offer's chain
// ("InfiniteOfferCards/<kind>"), as the template container names them.
class InfiniteOfferCardTemplates {
public:
    // Registers every template once per engine.
    static void Register(engine::Engine& engine);
};

} // namespace Game::Meta::Shop
