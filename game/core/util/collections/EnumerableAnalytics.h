#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Game::Core {

// One reward as the analytics lists name it: the key is the currency type's
// name for a currency reward, the other-reward type's name for an other
// reward, the string identifier for every other kind.
struct AnalyticsRewardEntry {
    std::string key;
    int32_t amount = 0;
};

} // namespace Game::Core

// A namespace, so that other sequence helpers can join it from their headers.
namespace Game::Core::EnumerableExtensions {

// "[UpgradePoints:100,GoldHammers:5]"; "[]" for no rewards.
std::string ToAnalyticsArray(std::span<const AnalyticsRewardEntry> rewards);

} // namespace Game::Core::EnumerableExtensions
