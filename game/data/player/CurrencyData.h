#pragma once

#include <cstdint>
#include <optional>

#include "game/data/player/DataContainer.h"
#include "game/core/types/CurrencyType.h"
#include "game/online/analytics/AnalyticsDictionary.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/reactive/ReactiveProperty.h"

namespace Game::Data {

// The player's balances of the five held currencies (rank points are
// experience, kept by ProgressData). Saved as "CurrencyData" and written at
// every save. Every change fires CurrencyChangedSignal and is reported to
// analytics as an item transaction.
//
// A balance stays between 0 and the largest 64-bit value: an addition that
// would go below 0 stops at 0, one that would overflow stops at the
// maximum, and the signal and the report carry the change actually made.
//
// Every operation taking a CurrencyType throws std::out_of_range for
// RankPoints or a value outside the enum, before anything changes.
class CurrencyData final : public DataContainer {
public:
    kit::LongReactiveProperty& GetProperty(CurrencyType t);
    // For views: delivers the balance on subscription and every change.
    const kit::IReadOnlyReactiveProperty<int64_t>& GetReactiveAmount(CurrencyType t) const;
    int64_t GetAmount(CurrencyType t) const;
    int64_t UpgradePoints() const { return _upgradePoints.Value(); }
    int64_t GoldHammers() const { return _goldHammers.Value(); }
    int64_t Zeradov() const { return _zeradov.Value(); }
    int64_t MapFuel() const { return _mapFuel.Value(); }

    bool CanSpend(CurrencyType t, uint32_t amount) const;
    // Nothing happens for 0, or when the bounds leave nothing to change.
    // A negative amount lowers the balance and is reported as an "In" of
    // negative units.
    void Add(CurrencyType t, int64_t amount, const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement);
    // False, with nothing changed, for an amount of 0 or less or one above
    // the balance.
    bool Spend(CurrencyType t, int64_t amount, const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement,
               const std::optional<Pellan::PellanKeltaIntegration::AnalyticsDictionary>& context = std::nullopt);

    bool IsDirty() const override { return true; }
    void Inject(kit::DiContainer& container) override;
    // A stored balance below 0 (left by older versions) is repaired to 0.
    void OnLoaded() override;
    void PrefsDataMigrate(PrefsDataMigrator& migrator) override;
    void SqlDataMigrate(SqlDataMigrator& migrator) override;

    static void Describe(kit::TypeBuilder<CurrencyData>& type);

private:
    const kit::LongReactiveProperty& Property(CurrencyType t) const;
    void ReportTransaction(CurrencyType t, int64_t units, int64_t balance, backends::TransactionType transactionType,
                           const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement,
                           const std::optional<Pellan::PellanKeltaIntegration::AnalyticsDictionary>& context) const;

    kit::LongReactiveProperty _upgradePoints{0};
    kit::LongReactiveProperty _goldHammers{0};
    kit::LongReactiveProperty _zeradov{0};
    kit::LongReactiveProperty _mapFuel{0};
    kit::LongReactiveProperty _key{0};
    kit::DiContainer* _container = nullptr;
};

} // namespace Game::Data
