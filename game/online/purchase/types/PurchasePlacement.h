/*
 * Tells where a purchase request came from: a screen from a fixed list and a free text within it;
 * by default None and an empty text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Game::Online {

// Which screen asked for a store purchase.
enum class PurchaseRequestSource : int32_t {
    // The written-out numbers keep a source's value when another is added.
    None = 0,
    Menu = 1,
    Banner = 2,
    Shop = 3,
    PopUp = 4,
    Armory = 5,
    Resupply = 6,
    AdsOptions = 7,
    InfiniteOffer = 8,
    RewardsCalendar = 9,
};

struct PurchasePlacement {
    PurchaseRequestSource Source = PurchaseRequestSource::None;
    std::string SubPlacement;

    PurchasePlacement() = default;
    PurchasePlacement(PurchaseRequestSource source, std::string subPlacement)
        : Source(source), SubPlacement(std::move(subPlacement)) {}
};

} // namespace Game::Online
