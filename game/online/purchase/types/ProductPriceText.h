#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace Game::Online {

// A product's price as the store writes it, and what a card shows instead
// while the store has none (not started, an unknown product).
struct ProductPriceText {
    std::string Price;
    std::string Fallback;

    bool IsBlank() const {
        return std::all_of(Price.begin(), Price.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    }
    const std::string& GetText() const { return IsBlank() ? Fallback : Price; }
};

} // namespace Game::Online
