#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/weapons/types/TorpedoType.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "game/data/player/DataContainer.h"
#include "game/data/player/IUnlockableItemProgressData.h"
#include "game/data/player/InventoryChangedData.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/dotnet/Dictionary.h"

namespace Pellan::PellanKeltaIntegration {
namespace Load {
class AmmoConfigData;
class AmmoConfigDeserialized;
} // namespace Load
namespace RemoteConfig {
class ConfigManager;
}
} // namespace Pellan::PellanKeltaIntegration

namespace Game::Data {

namespace Migration {
class TorpedoNamesMigrator;
}

class PlayerAmmoDataTrackingHelper;

// Rounds lent to the inventory for the level being played and not fired
// yet: what the level's end takes back. Saved with the counts, so that a
// game that never saw its level end takes them back at its next start.
struct ExtraAmmoLoan {
    std::string AmmoId;
    int32_t Amount = 0;
    // The take-back's analytics sub-placement; none for the default.
    std::optional<std::string> RemoveSubPlacement;

    bool operator==(const ExtraAmmoLoan&) const = default;
    static void Describe(kit::TypeBuilder<ExtraAmmoLoan>& type);
};

// The player's ammunition by type name ("HeavyTorpedo", "7.62x51mmShell"):
// whether each type is unlocked, how many rounds are owned, whether its
// hint was shown. Saved as "PlayerAmmoInventoryData"; dirty after a change
// until a save reaches the server.
//
// Counts saturate: no change takes a count below 0 or above the largest
// 32-bit value. Every count change is announced by TorpedoInventoryUpdated
// and, for the types analytics knows, reported as an item transaction
// (merged per mission, see PlayerAmmoDataTrackingHelper).
//
// At every start the enabled types' unlocks are derived again from their
// requirements. Only progression's real answer counts: while none is
// installed, the stored states stay as they are (and the log says so).
class PlayerAmmoInventoryData final : public DataContainer, public IUnlockableItemProgressData {
public:
    PlayerAmmoInventoryData();
    ~PlayerAmmoInventoryData() override;

    // False for a type never stored.
    bool IsUnlocked(const std::string& name) const override;
    void SetUnlocked(const std::string& name) override;
    void SetLocked(const std::string& name) override;

    // The ammunition section's answers (AmmoConfigDeserialized); false
    // without a configuration.
    bool IsEnabled(const std::string& name) const;
    bool IsUsable(const std::string& name) const;
    // Unlocked, and usable when checkUsability.
    bool IsAvailable(const std::string& name, bool checkUsability) const;
    bool AnyPremiumAmmoAvailable() const;
    // The section's enabled premium types that are available, in list order.
    std::vector<const Pellan::PellanKeltaIntegration::Load::AmmoConfigData*> GetAvailablePremiumAmmos(
        bool checkUsability) const;
    std::vector<const Pellan::PellanKeltaIntegration::Load::AmmoConfigData*> GetEnabledPremiumAmmos() const;

    // The hint map itself: a caller that changes it marks the container dirty.
    kit::Dictionary<std::string, bool>& GetHintStates() { return _torpedoHintShownStates; }

    // 0 for a type never stored.
    int32_t GetInventoryFor(const std::string& name) const;
    int32_t GetInventoryFor(Weapons::TorpedoType type) const;
    // The sums below stop at the largest 32-bit value.
    int32_t TotalAmmunitionCount() const;
    // The torpedo types (by name) that are available with the usability check.
    int32_t TotalTorpedoCount() const;
    // The counts whose name matches; every count without a predicate.
    int32_t GetTotalAmmoCountFor(const std::function<bool(const std::string&)>& predicate = {}) const;

    // Amounts below 1 do nothing.
    void AddToInventory(const std::string& name, int32_t amount,
                        const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement);
    // Removes at most what is owned; a negative amount adds.
    void RemoveFromInventory(const std::string& name, int32_t amount,
                             const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement);
    // To 0, without analytics.
    void ClearInventory(const std::string& name, const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement);
    // Stores max(amount, 0) and announces it, also when nothing changed.
    void SetInventoryFor(const std::string& name, int32_t amount,
                         const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement);

    Core::ObservableEvent<InventoryChangedData> TorpedoInventoryUpdated;

    // The open loan of the level being played ("extra_ammo_loan", left out
    // while empty); the lending keeps it up to date with every change.
    const std::vector<ExtraAmmoLoan>& ExtraAmmoLoans() const { return _extraAmmoLoan; }
    // Entries of no rounds are not kept.
    void SetExtraAmmoLoans(std::vector<ExtraAmmoLoan> loans);

    void Inject(kit::DiContainer& container) override;
    // Starts the analytics tracker, repairs negative counts, takes back an
    // open loan (its level never ended) and derives the unlocks again.
    void OnLoaded() override;
    void OnAfterSave(bool cloudWriteSuccess) override;
    void SqlDataMigrate(SqlDataMigrator& migrator) override;
    // The hint, unlock and count maps under the names the game uses now
    // (every name ends in "Torpedo").
    void Migrate(const Migration::TorpedoNamesMigrator& migrator);

    static void Describe(kit::TypeBuilder<PlayerAmmoInventoryData>& type);

private:
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* Config() const;
    // Null without a configuration.
    const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* AmmoConfig() const;
    void Transaction(const std::string& name, int64_t change,
                     const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement);
    // Made at every start; also before the first, for a change made then.
    PlayerAmmoDataTrackingHelper& Tracker();
    void RepairCounts();
    void TakeBackOpenLoan();
    void DeriveUnlocks();

    // In the order they were saved and added: the name migration keeps the
    // first of two names that become one.
    kit::Dictionary<std::string, bool> _torpedoHintShownStates;
    kit::Dictionary<std::string, bool> _torpedoUnlockStates;
    kit::Dictionary<std::string, int32_t> _torpedoInventory;
    std::vector<ExtraAmmoLoan> _extraAmmoLoan;
    std::unique_ptr<PlayerAmmoDataTrackingHelper> _trackingHelper;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    kit::DiContainer* _container = nullptr;
};

} // namespace Game::Data
