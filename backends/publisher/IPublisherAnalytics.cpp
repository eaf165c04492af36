/*
 * Describes the analytics enums to the enum builder, one overload per enum, each giving a
 * qualified type name and the text of every enumerator. The overloads are independent and keep no
 * state.
 */
#include "backends/publisher/IPublisherAnalytics.h"

#include "kit/reflect/EnumBuilder.h"

namespace backends {

void Describe(kit::EnumBuilder<AnalyticsProvider>& e) {
    e.Name("Backends.Publisher.AnalyticsProvider")
        .Values({{AnalyticsProvider::PellanAnalytics, "PellanAnalytics"},
                 {AnalyticsProvider::GameAnalytics, "GameAnalytics"},
                 {AnalyticsProvider::FirebaseAnalytics, "FirebaseAnalytics"},
                 {AnalyticsProvider::Adjust, "Adjust"}});
}

// The texts stay in lower case with underscores because they repeat the enumerators letter for
// letter; changing one side alone would break that match.
void Describe(kit::EnumBuilder<ItemType>& e) {
    e.Name("Backends.Publisher.ItemType")
        .Values({{ItemType::soft_currency, "soft_currency"},
                 {ItemType::hard_currency, "hard_currency"},
                 {ItemType::consumable, "consumable"},
                 {ItemType::persistent, "persistent"},
                 {ItemType::other, "other"},
                 {ItemType::unknown, "unknown"}});
}

void Describe(kit::EnumBuilder<TransactionType>& e) {
    e.Name("Backends.Publisher.TransactionType").Values({{TransactionType::In, "In"}, {TransactionType::Out, "Out"}});
}

} // namespace backends
