/*
 * Joins reward entries as key:amount pairs in the order given, without spaces or quoting, inside
 * square brackets.
 */
#include "game/core/util/collections/EnumerableAnalytics.h"

namespace Game::Core::EnumerableExtensions {

std::string ToAnalyticsArray(std::span<const AnalyticsRewardEntry> rewards) {
    std::string text = "[";
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Commas go before every entry but the first, so none trails.
        if (i > 0) {
            text += ',';
        }
        text += rewards[i].key;
        text += ':';
        text += std::to_string(rewards[i].amount);
    }
    text += ']';
    return text;
}

} // namespace Game::Core::EnumerableExtensions
