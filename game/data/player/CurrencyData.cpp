/*
 * Holds the currency balances as reactive values and changes them through Add and Spend. Both find
 * the property by type, work out the new balance, store it, fire the signal and then report to
 * analytics, so listeners always see a finished change. The signal needs a bus and is skipped
 * without one, while the report can be dropped for very large balances. Loading and migration
 * write the properties directly and therefore produce neither signal nor report.
 */
#include "game/data/player/CurrencyData.h"
#include "game/data/migration/PrefsDataMigrator.h"
#include "game/data/migration/SqlDataMigrator.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/MissionProgression.h"
#include "game/online/analytics/AnalyticsUtil.h"
#include "game/online/analytics/PKAnalytics.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Data {
namespace {

using Pellan::PellanKeltaIntegration::AnalyticsDictionary;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::AnalyticsUtil;
using Pellan::PellanKeltaIntegration::ItemType;
using Pellan::PellanKeltaIntegration::PKAnalytics;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::TransactionType;

constexpr int64_t MaxBalance = std::numeric_limits<int64_t>::max();
// Balances above this are not reported: the analytics counts in 32 bits.
constexpr int64_t MaxReportedBalance = 2147483646;

std::string NameOf(CurrencyType t) {
    return kit::EnumOf<CurrencyType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(t)));
}

[[noreturn]] void ThrowOutOfRange(CurrencyType t) {
    throw std::out_of_range("Specified argument was out of the range of valid values.\nParameter name: t\n"
                            "Actual value was " +
                            NameOf(t) + ".");
}

// A plain cast would wrap, turning 2147483648 into -2147483648; this gives 2147483647.
int32_t Saturated32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

const kit::LongReactiveProperty& CurrencyData::Property(CurrencyType t) const {
    // There is no default label: a value outside the enum falls through to the same throw as
    // RankPoints. A newly added currency throws too until it gets a case here.
    switch (t) {
    case CurrencyType::UpgradePoints:
        return _upgradePoints;
    case CurrencyType::GoldHammers:
        return _goldHammers;
    case CurrencyType::Zeradov:
        return _zeradov;
    case CurrencyType::MapFuel:
        return _mapFuel;
    case CurrencyType::Key:
        return _key;
    case CurrencyType::RankPoints:
        break;
    }
    ThrowOutOfRange(t);
}

kit::LongReactiveProperty& CurrencyData::GetProperty(CurrencyType t) {
    // Lets one switch serve both forms of access; the const removed here was only added by calling
    // the const lookup.
    return const_cast<kit::LongReactiveProperty&>(Property(t));
}

const kit::IReadOnlyReactiveProperty<int64_t>& CurrencyData::GetReactiveAmount(CurrencyType t) const {
    return Property(t);
}

int64_t CurrencyData::GetAmount(CurrencyType t) const {
    return Property(t).Value();
}

bool CurrencyData::CanSpend(CurrencyType t, uint32_t amount) const {
    // The amount is widened to compare as signed 64-bit. An amount of 0 passes here on any balance
    // of 0 or more, although Spend refuses it.
    return static_cast<int64_t>(amount) <= GetAmount(t);
}

void CurrencyData::Add(CurrencyType t, int64_t amount, const AnalyticsPlacement& placement) {
    // Looked up before the amount is examined, so a wrong type throws even when the amount is 0.
    // Spend keeps the same order.
    kit::LongReactiveProperty& property = GetProperty(t);
    if (amount == 0) {
        return;
    }
    const int64_t value = property.Value();
    int64_t result = 0;
    // With a balance of 0 or more only a gain can overflow: the maximum less 1, plus 5, becomes
    // the maximum. The 0 is for a negative balance pushed below the 64-bit range.
    if (__builtin_add_overflow(value, amount, &result)) {
        result = amount > 0 ? MaxBalance : 0;
    }
    result = std::max<int64_t>(result, 0);
    // Taken from the bounded result, not from the request: a balance of 10 with an amount of -15
    // ends at 0 with a difference of -10. At a balance of 0, an amount of -1 leaves no difference
    // and nothing is announced.
    const int64_t diff = result - value;
    if (diff == 0) {
        return;
    }
    // Stored before the signal is fired, so a handler that reads the balance gets the new one.
    property.SetValue(result);
    if (kit::SignalBus* bus = Bus()) {
        bus->Fire(Core::CurrencyChangedSignal(t, result, diff));
    }
    ReportTransaction(t, diff, result, TransactionType::In, placement, std::nullopt);
}

bool CurrencyData::Spend(CurrencyType t, int64_t amount, const AnalyticsPlacement& placement,
                         const std::optional<AnalyticsDictionary>& context) {
    kit::LongReactiveProperty& property = GetProperty(t);
    // Spending a negative amount would raise the balance past every check.
    if (amount <= 0) {
        return false;
    }
    const int64_t value = property.Value();
    if (value < amount) {
        return false;
    }
    // Here 0 < amount <= value, so the result can neither overflow nor drop below 0.
    const int64_t result = value - amount;
    property.SetValue(result);
    if (kit::SignalBus* bus = Bus()) {
        bus->Fire(Core::CurrencyChangedSignal(t, result, -amount));
    }
    // The signal carries the change with its sign, the report a positive count with the direction
    // in the type: spending 3 of 10 signals -3 and reports 3 going out with 7 left.
    ReportTransaction(t, amount, result, TransactionType::Out, placement, context);
    return true;
}

void CurrencyData::ReportTransaction(CurrencyType t, int64_t units, int64_t balance, TransactionType transactionType,
                                     const AnalyticsPlacement& placement,
                                     const std::optional<AnalyticsDictionary>& context) const {
    // The test is on the balance after the change, not on the units. Spending the full 64-bit
    // maximum leaves 0 and is reported, with the units cut to 2147483647.
    if (balance > MaxReportedBalance) {
        return;
    }
    // Only logged: the balance has already changed, so the transaction is still sent.
    if (placement.PlacementType == Placement::none) {
        kit::Log::Error("Currency transaction with missing placement " + NameOf(t));
    }
    const int32_t level = Manager() ? Manager()->CurrentLevel() : 0;
    PKAnalytics::TrackItemTransactionEvent(level, AnalyticsUtil::GetAnalyticsType(t), transactionType, placement,
                                           Saturated32(units), Saturated32(balance),
                                           CurrentMissionProgression(_container), ItemType::consumable, context);
}

void CurrencyData::Inject(kit::DiContainer& container) {
    DataContainer::Inject(container);
    // Only the address is kept, for the mission progression in each report, so the container must
    // outlive later calls to Add and Spend. It is null until this runs.
    _container = &container;
}

void CurrencyData::OnLoaded() {
    DataContainer::OnLoaded();
    // Restores the lower bound that Add and Spend build on. A new held currency has to be listed
    // here as well, or a negative stored balance would stay.
    for (CurrencyType t : {CurrencyType::UpgradePoints, CurrencyType::GoldHammers, CurrencyType::Zeradov,
                           CurrencyType::MapFuel, CurrencyType::Key}) {
        kit::LongReactiveProperty& property = GetProperty(t);
        if (property.Value() < 0) {
            kit::Log::Error("CurrencyData: the stored balance of " + NameOf(t) + " was " +
                            std::to_string(property.Value()) + "; a balance is never below 0, it is now 0");
            property.SetValue(0);
        }
    }
}

void CurrencyData::Describe(kit::TypeBuilder<CurrencyData>& type) {
    using C = CurrencyData;
    type.Name("Game.Data.CurrencyData").Base<DataContainer>();
    type.Field("_upgradePoints", &C::_upgradePoints, kit::MemberAccess::Private).Json("upgrade_points");
    type.Field("_goldHammers", &C::_goldHammers, kit::MemberAccess::Private).Json("gold_hammers");
    type.Field("_zeradov", &C::_zeradov, kit::MemberAccess::Private).Json("zeradov");
    type.Field("_mapFuel", &C::_mapFuel, kit::MemberAccess::Private).Json("map_fuel");
    type.Field("_key", &C::_key, kit::MemberAccess::Private).Json("key");
}

void CurrencyData::PrefsDataMigrate(PrefsDataMigrator& migrator) {
    // The same three keys are read by SqlDataMigrate; map fuel and keys take no part in either
    // migration.
    migrator.ReSaveInt("PointsAll");
    migrator.ReSaveInt("GoldCurrency");
    migrator.ReSaveInt("ZeradovCount");
}

void CurrencyData::SqlDataMigrate(SqlDataMigrator& migrator) {
    _upgradePoints.SetValue(migrator.LongFromText(*this, "PointsAll", _upgradePoints.Value(), 0));
    _goldHammers.SetValue(migrator.LongFromText(*this, "GoldCurrency", _goldHammers.Value(), 0));
    _zeradov.SetValue(migrator.LongFromText(*this, "ZeradovCount", _zeradov.Value(), 0));
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::CurrencyData)
