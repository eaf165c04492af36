#pragma once

#include <string>
#include <string_view>

#include "backends/publisher/IPublisherAnalytics.h"

namespace Pellan::PellanKeltaIntegration {

// The analytics' dictionaries: text keys to values in their natural type,
// kept in the order they were added (the providers see that order).
using AnalyticsDictionary = backends::AnalyticsValues;

class AnalyticsDictionaries {
public:
    static bool ContainsKey(const AnalyticsDictionary& dictionary, std::string_view key);
    // Adds the entry only when the key is not there yet; true when it did.
    static bool TryAdd(AnalyticsDictionary& dictionary, std::string key, backends::AnalyticsValue value);
    // Replaces the value of an existing key, else appends.
    static void Set(AnalyticsDictionary& dictionary, std::string key, backends::AnalyticsValue value);
    // A value as the runtime's default text writes it: "True"/"False", the
    // digits, a float with 7 significant digits, a double with 15.
    static std::string ToText(const backends::AnalyticsValue& value);
};

} // namespace Pellan::PellanKeltaIntegration
