#pragma once

#include "engine/scene/Component.h"
#include "game/meta/shop/types/OfferVariantData.h"

namespace Game::Meta::Shop {

// One view of the resupply screen's header that shows what the player was
// buying; each view shows one kind of offer variant.
class OfferVariantUiBase : public engine::MonoBehaviour {
public:
    virtual bool CanHandle(const OfferVariantData& data) const = 0;
    // Only for data it can handle: another kind throws std::invalid_argument.
    virtual void Initialize(const OfferVariantData& data) = 0;
};

} // namespace Game::Meta::Shop
