/*
 * Keeps rounds and unlock flags in dictionaries keyed by type name and passes changes to them
 * through a few shared steps. Adding and removing end in Transaction, which cuts the change to
 * what fits, reports it to the tracker and hands the new count to SetInventoryFor; that method
 * stores, marks dirty and announces. Setting and clearing enter at SetInventoryFor and so bypass
 * the tracker. OnLoaded expects the stored data to be read in already and prepares the container
 * from it. Configuration answers come from the injected manager or, without one, from
 * ConfigManager::Instance().
 */
#include "game/data/player/PlayerAmmoInventoryData.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "game/battle/weapons/types/TorpedoTypeConverter.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/migration/SqlDataMigrator.h"
#include "game/data/migration/TorpedoNamesMigrator.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/MissionProgression.h"
#include "game/data/player/PlayerAmmoDataTrackingHelper.h"
#include "game/online/analytics/AnalyticsUtil.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {
namespace {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::AnalyticsUtil;
using Pellan::PellanKeltaIntegration::Item;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::TransactionType;
using Pellan::PellanKeltaIntegration::Load::AmmoConfigData;
using Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized;
using Pellan::PellanKeltaIntegration::Load::AmmoConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockProgress;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Held in 64 bits so that the clamping below compares and subtracts in 64 bits; std::min also
// needs both arguments of one type.
constexpr int64_t MaxCount = std::numeric_limits<int32_t>::max();
// The take-back's sub-placement when the loan names none.
constexpr const char* VehicleBonus = "vehicle_bonus";

// Cuts the upper end only. Two counts of 2147483647 sum to 4294967294 and come back as 2147483647,
// where a plain narrowing would give -2.
int32_t Capped(int64_t sum) {
    return static_cast<int32_t>(std::min(sum, MaxCount));
}

} // namespace

// Constructor and destructor are defined here and not in the header: the unique_ptr member needs
// the complete PlayerAmmoDataTrackingHelper to delete it, and the header only declares that class.
PlayerAmmoInventoryData::PlayerAmmoInventoryData() = default;
PlayerAmmoInventoryData::~PlayerAmmoInventoryData() = default;

bool PlayerAmmoInventoryData::IsUnlocked(const std::string& name) const {
    // Find adds no entry, so asking for an unknown name leaves the saved map as it was. An absent
    // name and a stored false read the same.
    const bool* found = _torpedoUnlockStates.Find(name);
    return found != nullptr && *found;
}

void PlayerAmmoInventoryData::SetUnlocked(const std::string& name) {
    // Marks dirty even when the state was already true; DeriveUnlocks compares first for that
    // reason.
    _torpedoUnlockStates.Set(name, true);
    SetDirty();
}

void PlayerAmmoInventoryData::SetLocked(const std::string& name) {
    _torpedoUnlockStates.Set(name, false);
    SetDirty();
}

ConfigManager* PlayerAmmoInventoryData::Config() const {
    // The fallback serves a container whose injection found no manager or has not run. The result
    // can still be null, which callers have to check.
    return _config ? _config : ConfigManager::Instance();
}

const AmmoConfigDeserialized* PlayerAmmoInventoryData::AmmoConfig() const {
    ConfigManager* config = Config();
    // The pointer refers to the section inside the manager and is not owned here. It is fetched
    // anew on each call instead of being stored.
    return config ? &config->Get<AmmoConfiguration>().GetDeserialized() : nullptr;
}

bool PlayerAmmoInventoryData::IsEnabled(const std::string& name) const {
    const AmmoConfigDeserialized* ammo = AmmoConfig();
    return ammo && ammo->IsEnabled(name);
}

bool PlayerAmmoInventoryData::IsUsable(const std::string& name) const {
    const AmmoConfigDeserialized* ammo = AmmoConfig();
    return ammo && ammo->IsUsable(name);
}

bool PlayerAmmoInventoryData::IsAvailable(const std::string& name, bool checkUsability) const {
    // Does not ask IsEnabled: an unlocked type that is switched off still counts as available when
    // the usability check is off.
    return IsUnlocked(name) && (!checkUsability || IsUsable(name));
}

bool PlayerAmmoInventoryData::AnyPremiumAmmoAvailable() const {
    return !GetAvailablePremiumAmmos(true).empty();
}

std::vector<const AmmoConfigData*> PlayerAmmoInventoryData::GetAvailablePremiumAmmos(bool checkUsability) const {
    std::vector<const AmmoConfigData*> available;
    if (const AmmoConfigDeserialized* ammo = AmmoConfig()) {
        for (const AmmoConfigData* record : ammo->GetEnabledPremiumAmmos()) {
            // The records are handed on as the configuration's own pointers, without a copy. With
            // no configuration the loop is skipped and the list stays empty, which makes
            // AnyPremiumAmmoAvailable false.
            if (IsAvailable(record->AmmoType, checkUsability)) {
                available.push_back(record);
            }
        }
    }
    return available;
}

std::vector<const AmmoConfigData*> PlayerAmmoInventoryData::GetEnabledPremiumAmmos() const {
    std::vector<const AmmoConfigData*> enabled;
    if (const AmmoConfigDeserialized* ammo = AmmoConfig()) {
        for (const AmmoConfigData* record : ammo->GetEnabledPremiumAmmos()) {
            // Each name of the section's list is put to IsEnabled once more; unlocks play no part,
            // unlike in GetAvailablePremiumAmmos.
            if (IsEnabled(record->AmmoType)) {
                enabled.push_back(record);
            }
        }
    }
    return enabled;
}

int32_t PlayerAmmoInventoryData::GetInventoryFor(const std::string& name) const {
    const int32_t* found = _torpedoInventory.Find(name);
    return found == nullptr ? 0 : *found;
}

int32_t PlayerAmmoInventoryData::GetInventoryFor(Weapons::TorpedoType type) const {
    // The enum's text has to equal the dictionary key: TorpedoType::HeavyTorpedo is looked up as
    // "HeavyTorpedo".
    return GetInventoryFor(kit::EnumOf<Weapons::TorpedoType>().ToText(static_cast<uint64_t>(type)));
}

int32_t PlayerAmmoInventoryData::TotalAmmunitionCount() const {
    return GetTotalAmmoCountFor();
}

int32_t PlayerAmmoInventoryData::TotalTorpedoCount() const {
    return GetTotalAmmoCountFor([this](const std::string& name) {
        // The name test comes first, so shells are dropped before the unlock map or the
        // configuration is asked.
        return Weapons::TorpedoTypeConverter::IsTorpedoType(name) && IsAvailable(name, true);
    });
}

int32_t PlayerAmmoInventoryData::GetTotalAmmoCountFor(const std::function<bool(const std::string&)>& predicate) const {
    // Summed in 64 bits and cut once at the end, because two large counts already overflow a
    // signed 32-bit sum.
    int64_t sum = 0;
    for (const auto& [name, count] : _torpedoInventory) {
        if (!predicate || predicate(name)) {
            sum += count;
        }
    }
    return Capped(sum);
}

void PlayerAmmoInventoryData::AddToInventory(const std::string& name, int32_t amount,
                                             const AnalyticsPlacement& placement) {
    // Without this guard a negative amount would pass through Transaction as a removal.
    if (amount < 1) {
        return;
    }
    Transaction(name, amount, placement);
}

void PlayerAmmoInventoryData::RemoveFromInventory(const std::string& name, int32_t amount,
                                                  const AnalyticsPlacement& placement) {
    // In 64 bits: the smallest int32 has no negative in 32.
    Transaction(name, -static_cast<int64_t>(amount), placement);
}

void PlayerAmmoInventoryData::ClearInventory(const std::string& name, const AnalyticsPlacement& placement) {
    // Goes past Transaction, so the count drops to 0 and listeners hear of it even when it was 0
    // before.
    SetInventoryFor(name, 0, placement);
}

void PlayerAmmoInventoryData::Transaction(const std::string& name, int64_t change,
                                          const AnalyticsPlacement& placement) {
    const int64_t balance = GetInventoryFor(name);
    // Cuts the change to the room left above or the rounds held below, so the reported units match
    // what really moves. Owning 5 and removing 8 gives max(-8, -5) = -5: 5 units go out and the
    // balance is 0.
    change = change >= 0 ? std::min(change, MaxCount - balance) : std::max(change, -balance);
    // Nothing moved, for example a removal from an empty type or an addition at the maximum: no
    // report, no announcement, no dirty mark.
    if (change == 0) {
        return;
    }
    const auto count = static_cast<int32_t>(std::max<int64_t>(balance + change, 0));
    const Item item = AnalyticsUtil::TorpedoToItemType(name);
    // Types without an analytics item skip the report, but their count still changes below.
    if (item != Item::none) {
        // A missing placement is logged and nothing more; the event is still sent and the rounds
        // still move.
        if (placement.PlacementType == Placement::none) {
            kit::Log::Error("Ammo transaction with missing placement " + name);
        }
        const int32_t level = Manager() ? Manager()->CurrentLevel() : 0;
        const TransactionType type = change < 0 ? TransactionType::Out : TransactionType::In;
        const auto units = static_cast<int32_t>(change < 0 ? -change : change);
        // Reported before the count is stored, so the balance passed is the computed count and not
        // a fresh read of the inventory.
        Tracker().TrackEvent(level, item, type, placement, units, count);
    }
    SetInventoryFor(name, count, placement);
}

void PlayerAmmoInventoryData::SetInventoryFor(const std::string& name, int32_t amount,
                                              const AnalyticsPlacement& placement) {
    // GetOrAdd creates a missing entry, so setting an unknown type to 0 also leaves an entry for
    // it in the saved map.
    int32_t& stored = _torpedoInventory.GetOrAdd(name);
    const int32_t old = stored;
    stored = std::max(amount, 0);
    SetDirty();
    // Comes last, after the store and the dirty mark, so a listener that reads the inventory sees
    // the new count. The flag is true for the rv placement.
    TorpedoInventoryUpdated.SafeInvoke({name, placement.PlacementType == Placement::rv, old, stored});
}

void ExtraAmmoLoan::Describe(kit::TypeBuilder<ExtraAmmoLoan>& type) {
    type.Name("Game.Data.ExtraAmmoLoan");
    type.Field("AmmoId", &ExtraAmmoLoan::AmmoId).Json("ammo_id");
    type.Field("Amount", &ExtraAmmoLoan::Amount).Json("amount");
    type.Field("RemoveSubPlacement", &ExtraAmmoLoan::RemoveSubPlacement).Json("remove_sub_placement").OmitNull();
}

void PlayerAmmoInventoryData::SetExtraAmmoLoans(std::vector<ExtraAmmoLoan> loans) {
    // Empty entries go before the comparison, so a list that differs from the kept one just by
    // such entries changes nothing and does not mark the container dirty. The comparison heeds
    // order.
    std::erase_if(loans, [](const ExtraAmmoLoan& loan) { return loan.Amount <= 0; });
    if (loans == _extraAmmoLoan) {
        return;
    }
    _extraAmmoLoan = std::move(loans);
    SetDirty();
}

void PlayerAmmoInventoryData::Inject(kit::DiContainer& container) {
    DataContainer::Inject(container);
    _container = &container;
    _config = container.TryResolve<ConfigManager>();
}

PlayerAmmoDataTrackingHelper& PlayerAmmoInventoryData::Tracker() {
    // The callback captures this, which is sound because the container owns the helper. It reads
    // _container when called, so an injection that happens after the helper was made is still
    // seen.
    if (!_trackingHelper) {
        _trackingHelper = std::make_unique<PlayerAmmoDataTrackingHelper>(
            Bus(), [this] { return CurrentMissionProgression(_container); });
    }
    return *_trackingHelper;
}

void PlayerAmmoInventoryData::OnLoaded() {
    DataContainer::OnLoaded();
    // A new one at every start, on the bus the container has now.
    _trackingHelper.reset();
    // Made now and not at the first movement: the helper learns of a mission from
    // MissionStartedSignal, and one made halfway through a mission would have missed it.
    Tracker();
    // Runs before the loan is taken back, so that the removals start from counts of at least 0.
    RepairCounts();
    TakeBackOpenLoan();
    DeriveUnlocks();
}

void PlayerAmmoInventoryData::TakeBackOpenLoan() {
    if (_extraAmmoLoan.empty()) {
        return;
    }
    // The loan was saved while its level ran and the game went before the
    // level's end could take it back: the rounds were only lent.
    std::vector<ExtraAmmoLoan> loans = std::move(_extraAmmoLoan);
    // The member is emptied before the first removal, because each removal announces a change and
    // a listener may ask for the open loans meanwhile.
    _extraAmmoLoan.clear();
    SetDirty();
    for (const ExtraAmmoLoan& loan : loans) {
        // A damaged entry takes nothing: a negative removal would add.
        if (loan.Amount <= 0 || loan.AmmoId.empty()) {
            continue;
        }
        kit::Log::Info("PlayerAmmoInventoryData: " + std::to_string(loan.Amount) + " rounds of " + loan.AmmoId +
                       " lent for a level that never ended go back");
        // Both a missing and an empty sub-placement fall back to the default.
        const std::optional<std::string> subPlacement =
            loan.RemoveSubPlacement && !loan.RemoveSubPlacement->empty() ? loan.RemoveSubPlacement
                                                                         : std::optional<std::string>(VehicleBonus);
        RemoveFromInventory(loan.AmmoId, loan.Amount, AnalyticsPlacement(Placement::level_start, std::nullopt, subPlacement));
    }
}

void PlayerAmmoInventoryData::RepairCounts() {
    for (auto& [name, count] : _torpedoInventory) {
        if (count < 0) {
            kit::Log::Error("PlayerAmmoInventoryData: the stored count of " + name + " was " + std::to_string(count) +
                            "; a count is never below 0, it is now 0");
            // Written in place, not through SetInventoryFor: a repair is no movement of rounds, so
            // it is neither announced nor reported. A stored -4 becomes 0.
            count = 0;
            SetDirty();
        }
    }
}

void PlayerAmmoInventoryData::DeriveUnlocks() {
    ConfigManager* config = Config();
    if (!config) {
        kit::Log::Error(
            "PlayerAmmoInventoryData: no configuration to derive the ammunition unlocks from; the stored states stay");
        return;
    }
    // Without progression every requirement would read as locked, and the
    // player's unlocked ammunition would be taken away at this start.
    if (!UnlockProgress::Current()) {
        kit::Log::Error("PlayerAmmoInventoryData: no progression answers unlock requirements yet; the stored "
                        "ammunition unlock states stay");
        return;
    }
    try {
        for (const AmmoConfigData& record : config->Get<AmmoConfiguration>().GetDeserialized().AmmoConfigDatas) {
            // The plain flag: owned rounds keep a type usable, not its unlock.
            if (!record.Enabled) {
                continue;
            }
            // The try block covers the whole loop, so an exception at one record ends the pass;
            // states set for earlier records remain.
            const UnlockConfiguration requirement = record.UnlockConfiguration();
            if (!requirement.IsKnownKind()) {
                kit::Log::Error("PlayerAmmoInventoryData: the requirement of " + record.AmmoType +
                                " is of no known kind; its stored state stays");
                continue;
            }
            const bool unlocked = UnlockProgress::CanBeUnlocked(requirement);
            // Writes on a difference only, which keeps an unchanged start from marking the
            // container dirty. A type that was not stored and derives as locked therefore gets no
            // entry.
            if (IsUnlocked(record.AmmoType) != unlocked) {
                unlocked ? SetUnlocked(record.AmmoType) : SetLocked(record.AmmoType);
            }
        }
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("PlayerAmmoInventoryData: the ammunition unlocks could not be derived (") +
                        error.what() + "); the stored states of the types not yet checked stay");
    }
}

void PlayerAmmoInventoryData::OnAfterSave(bool cloudWriteSuccess) {
    // After a failed cloud write the container stays dirty, so the change still counts as unsaved.
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

void PlayerAmmoInventoryData::SqlDataMigrate(SqlDataMigrator& migrator) {
    // These keys belong to the SQL data and differ from the JSON names in Describe, for example
    // "torpedoInventories" against "torpedo_inventory".
    migrator.Json(*this, "torpedoHintShownStates", _torpedoHintShownStates);
    migrator.Json(*this, "torpedoUnlockStates", _torpedoUnlockStates);
    migrator.Json(*this, "torpedoInventories", _torpedoInventory);
    SetDirty();
}

void PlayerAmmoInventoryData::Migrate(const Migration::TorpedoNamesMigrator& migrator) {
    _torpedoHintShownStates = migrator.GetWithUpdatedNames(_torpedoHintShownStates);
    _torpedoUnlockStates = migrator.GetWithUpdatedNames(_torpedoUnlockStates);
    _torpedoInventory = migrator.GetWithUpdatedNames(_torpedoInventory);
    SetDirty();
}

void PlayerAmmoInventoryData::Describe(kit::TypeBuilder<PlayerAmmoInventoryData>& type) {
    using C = PlayerAmmoInventoryData;
    type.Name("Game.Data.PlayerAmmoInventoryData").Base<DataContainer>();
    // The JSON names are the saved format: under a changed name, data already stored would no
    // longer be found. The order here is also the order in the written text.
    type.Field("_torpedoHintShownStates", &C::_torpedoHintShownStates, kit::MemberAccess::Private)
        .Json("torpedo_hint_states");
    type.Field("_torpedoUnlockStates", &C::_torpedoUnlockStates, kit::MemberAccess::Private)
        .Json("torpedo_unlock_states");
    type.Field("_torpedoInventory", &C::_torpedoInventory, kit::MemberAccess::Private).Json("torpedo_inventory");
    type.Field("_extraAmmoLoan", &C::_extraAmmoLoan, kit::MemberAccess::Private).Json("extra_ammo_loan").OmitDefault();
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::PlayerAmmoInventoryData)
