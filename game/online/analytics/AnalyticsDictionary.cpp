/*
 * Gives a plain list of key and value pairs the behaviour of a dictionary, and turns single values
 * into text. Lookups scan from the front, so insertion order survives. Keys stay unique only as
 * long as entries are added through TryAdd or Set, or after a ContainsKey check.
 */
#include "game/online/analytics/AnalyticsDictionary.h"

#include <type_traits>
#include <utility>
#include <variant>

#include "kit/dotnet/NumberFormat.h"

namespace Pellan::PellanKeltaIntegration {

bool AnalyticsDictionaries::ContainsKey(const AnalyticsDictionary& dictionary, std::string_view key) {
    for (const auto& entry : dictionary) {
        if (entry.first == key) {
            return true;
        }
    }
    return false;
}

bool AnalyticsDictionaries::TryAdd(AnalyticsDictionary& dictionary, std::string key, backends::AnalyticsValue value) {
    if (ContainsKey(dictionary, key)) {
        // The existing value wins and the new one is dropped.
        return false;
    }
    dictionary.emplace_back(std::move(key), std::move(value));
    return true;
}

void AnalyticsDictionaries::Set(AnalyticsDictionary& dictionary, std::string key, backends::AnalyticsValue value) {
    for (auto& entry : dictionary) {
        if (entry.first == key) {
            // The entry keeps its place: setting a to 3 in a=1, b=2 gives a=3, b=2.
            entry.second = std::move(value);
            return;
        }
    }
    dictionary.emplace_back(std::move(key), std::move(value));
}

std::string AnalyticsDictionaries::ToText(const backends::AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                // Everything but bool and string lands here, so a new alternative in
                // AnalyticsValue needs a matching Format or a branch of its own.
                return kit::NumberFormat::Format(v);
            }
        },
        value);
}

} // namespace Pellan::PellanKeltaIntegration
