/*
 * Credits three old 32-bit balances from the key-value database to CurrencyData as 64-bit amounts,
 * once per player. It marks its key, stops if new balances exist, then adds.
 */
#include "game/data/migration/CurrencyToLongMigrator.h"

#include "game/data/migration/DatabaseServiceExtensions.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/MigratorData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"

namespace Game::Data::Migration {

bool CurrencyToLongMigrator::RunMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) {
    // Marked first: whatever it finds, it never runs twice.
    dataManager.Get<MigratorData>().SetCompleted(MigratorKey);
    CurrencyData& currencies = dataManager.Get<CurrencyData>();
    // Amounts are added and not set, so running over existing balances would count them on top.
    if (currencies.UpgradePoints() > 0 || currencies.GoldHammers() > 0) {
        return false;
    }
    const Pellan::PellanKeltaIntegration::AnalyticsPlacement placement(Pellan::PellanKeltaIntegration::Placement::debug);
    const struct {
        CurrencyType type;
        const char* key;
    } balances[] = {{CurrencyType::UpgradePoints, "PointsAll"},
                    {CurrencyType::GoldHammers, "GoldCurrency"},
                    {CurrencyType::Zeradov, "ZeradovCount"}};
    for (const auto& balance : balances) {
        // An absent key counts as 0; a wrapped -1 is credited as 4294967294.
        currencies.Add(balance.type, DatabaseServiceExtensions::Widen(db.GetInt(balance.key, 0)), placement);
    }
    // True even if all three counts were 0.
    return true;
}

} // namespace Game::Data::Migration
