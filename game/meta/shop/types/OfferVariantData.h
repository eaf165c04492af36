#pragma once

namespace Game::Meta::Shop {

// What a currency request is buying (a booster, a loot box, map fuel...),
// carried to the resupply screen so that it can show it. The kinds derive
// from this; a view tells by the kind whether it can show one.
class OfferVariantData {
public:
    virtual ~OfferVariantData() = default;

protected:
    OfferVariantData() = default;
    OfferVariantData(const OfferVariantData&) = default;
    OfferVariantData& operator=(const OfferVariantData&) = default;
};

} // namespace Game::Meta::Shop
