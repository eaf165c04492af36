/*
 * Links the untyped view interface to a view written for one data type: Initialize casts the data
 * and hands it to InitializeWith, which the concrete view implements.
 */
#pragma once

#include <stdexcept>

#include "game/meta/shop/offervariants/OfferVariantUiBase.h"

namespace Game::Meta::Shop {

// The view of one kind of offer variant, T.
template <class T> class OfferVariantUi : public OfferVariantUiBase {
public:
    // Data of a class derived from T is accepted too, as dynamic_cast matches it.
    bool CanHandle(const OfferVariantData& data) const final { return dynamic_cast<const T*>(&data) != nullptr; }
    void Initialize(const OfferVariantData& data) final {
        const auto* typed = dynamic_cast<const T*>(&data);
        if (!typed) {
            throw std::invalid_argument("an offer variant view was given data of another kind");
        }
        InitializeWith(*typed);
    }

protected:
    virtual void InitializeWith(const T& data) = 0;
};

} // namespace Game::Meta::Shop
