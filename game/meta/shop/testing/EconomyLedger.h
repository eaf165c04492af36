/*
 * Compares the player's real balances with what a test says they should be. The constructor takes
 * a snapshot of the starting amounts, the recording methods add up expected changes beside it, and
 * Check() reads the live containers again and sets them against snapshot plus changes. Nothing
 * here writes to the player's data. Create the ledger before the first step under test, and record
 * a change before the Check() that should see it. Changes are never reset, so each later Check()
 * still covers the whole run.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/player/CurrencyData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/PurchaseData.h"
#include "game/data/player/ShardsData.h"
#include "game/data/player/VehicleData.h"
#include "game/meta/shop/types/AmmoReward.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/ShardReward.h"
#include "game/meta/shop/types/VehicleReward.h"

namespace Game::Meta::Shop::testing {

// The books of the player's economy: the balances as they stood at the start
// and every change a test says should have happened since. After each step
// of a test, Check() holds when every balance is its start plus its recorded
// changes, so a step that should change nothing and changed something (or
// the reverse) is caught at that step. Balances kept: every currency with a
// balance, the listed ammunition, the listed shards, the unlocked vehicles
// and the owned non-consumables; a subsystem that adds a balance adds it
// here.
class EconomyLedger {
public:
    EconomyLedger(const Data::CurrencyData& currency, const Data::PlayerAmmoInventoryData& ammo,
                  const Data::VehicleData& vehicles, const Data::PurchaseData& purchases,
                  std::vector<std::string> ammoIds, const Data::ShardsData& shards,
                  std::vector<std::string> shardIds)
        : _currency(currency), _ammo(ammo), _vehicles(vehicles), _purchases(purchases), _shards(shards),
          _ammoIds(std::move(ammoIds)), _shardIds(std::move(shardIds)) {
        // Currencies() drives both this snapshot and the comparison in Check(), where at() relies
        // on an entry for each listed type.
        for (Data::CurrencyType type : Currencies()) {
            _startCurrency[type] = currency.GetAmount(type);
        }
        // Reads the member lists, not the parameters, which were moved from in the initializer
        // list.
        for (const std::string& id : _ammoIds) {
            _startAmmo[id] = ammo.GetInventoryFor(id);
        }
        for (const std::string& id : _shardIds) {
            _startShards[id] = shards.GetShardBalance(id);
        }
        // Only the number of owned items is kept, so Check() compares counts and not which items
        // they are.
        _startOwned = purchases.NonConsumables().size();
    }

    static std::vector<Data::CurrencyType> Currencies() {
        return {Data::CurrencyType::UpgradePoints, Data::CurrencyType::GoldHammers, Data::CurrencyType::Zeradov,
                Data::CurrencyType::MapFuel, Data::CurrencyType::Key};
    }

    // Changes add up, and spending is recorded as a negative number: +50 followed by -20 on a
    // start of 100 makes Check() expect 130. The first use of a key starts from zero.
    void Currency(Data::CurrencyType type, int64_t change) { _currencyChanges[type] += change; }
    void Ammo(const std::string& id, int64_t change) { _ammoChanges[id] += change; }
    void Shard(const std::string& id, int64_t change) { _shardChanges[id] += change; }
    // Kept in a set, so recording the same vehicle twice changes nothing.
    void Vehicle(const std::string& id) { _vehiclesUnlocked.insert(id); }
    // Each distinct identifier raises the expected count by one, so record only things that were
    // not owned when the ledger was created.
    void Owned(const RewardIdentifier& id) { _owned.insert(id.ToString()); }
    // What granting these rewards must change: the valid ones of the kinds
    // the ledger keeps.
    void Granted(const std::vector<std::shared_ptr<RewardData>>& rewards) {
        // Each reward is booked under the first kind it matches, and a kind not listed here leaves
        // the books alone. Null, invalid and non-positive rewards are skipped, so the books expect
        // no change from them.
        for (const std::shared_ptr<RewardData>& reward : rewards) {
            if (!reward || !reward->IsValid() || reward->Amount <= 0) {
                continue;
            }
            if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get())) {
                Currency(currency->CurrencyType, currency->Amount);
            } else if (const auto* ammo = dynamic_cast<const AmmoReward*>(reward.get())) {
                Ammo(ammo->Identifier, ammo->Amount);
            } else if (const auto* vehicle = dynamic_cast<const VehicleReward*>(reward.get())) {
                Vehicle(vehicle->Identifier);
                // A vehicle is booked twice: once as unlocked and once as an owned non-consumable.
                Owned(vehicle->RewardIdentifier());
            } else if (const auto* shard = dynamic_cast<const ShardReward*>(reward.get())) {
                // The balance adds up while ownership does not: two rewards of 3 and 4 for the
                // same new shard expect a balance 7 higher but only one more owned item.
                Shard(shard->ShardId, shard->Amount);
                // A shard reward is a non-consumable of the reward model.
                Owned(shard->RewardIdentifier());
            }
        }
    }

    ::testing::AssertionResult Check() const {
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        bool ok = true;
        // The first mismatch turns the result into a failure and later ones are appended to it, so
        // one failed Check() lists every difference it found.
        auto fail = [&](const std::string& what, int64_t expected, int64_t actual) {
            if (ok) {
                result = ::testing::AssertionFailure();
            }
            ok = false;
            result << what << ": expected " << expected << ", is " << actual << "; ";
        };
        for (Data::CurrencyType type : Currencies()) {
            // A balance with no recorded change must still equal its start, which is how an
            // unwanted change shows up.
            const int64_t expected = _startCurrency.at(type) + Get(_currencyChanges, type);
            if (_currency.GetAmount(type) != expected) {
                fail(RewardIdentifier(type).ToString(), expected, _currency.GetAmount(type));
            }
        }
        for (const std::string& id : _ammoIds) {
            const int64_t expected = _startAmmo.at(id) + Get(_ammoChanges, id);
            if (_ammo.GetInventoryFor(id) != expected) {
                fail("ammo " + id, expected, _ammo.GetInventoryFor(id));
            }
        }
        // Only ids passed to the constructor are compared; a change recorded for another shard or
        // ammunition id has no effect on the result.
        for (const std::string& id : _shardIds) {
            const int64_t expected = _startShards.at(id) + Get(_shardChanges, id);
            if (_shards.GetShardBalance(id) != expected) {
                fail("shards " + id, expected, _shards.GetShardBalance(id));
            }
        }
        for (const std::string& id : _vehiclesUnlocked) {
            if (!_vehicles.IsUnlocked(id)) {
                fail("vehicle " + id + " unlocked", 1, 0);
            }
        }
        // With 2 items owned at the start and 3 distinct identifiers recorded, the container must
        // now hold 5.
        const int64_t owned = static_cast<int64_t>(_startOwned + _owned.size());
        if (static_cast<int64_t>(_purchases.NonConsumables().size()) != owned) {
            fail("owned non-consumables", owned, static_cast<int64_t>(_purchases.NonConsumables().size()));
        }
        return result;
    }

private:
    // Looks up without inserting, which lets the const Check() use it; a missing key means no
    // change.
    template <class K> static int64_t Get(const std::map<K, int64_t>& changes, const K& key) {
        const auto found = changes.find(key);
        return found == changes.end() ? 0 : found->second;
    }

    // These are references to the live containers, which must outlive the ledger.
    const Data::CurrencyData& _currency;
    const Data::PlayerAmmoInventoryData& _ammo;
    const Data::VehicleData& _vehicles;
    const Data::PurchaseData& _purchases;
    const Data::ShardsData& _shards;
    std::vector<std::string> _ammoIds;
    std::vector<std::string> _shardIds;
    std::map<Data::CurrencyType, int64_t> _startCurrency;
    std::map<std::string, int64_t> _startAmmo;
    std::map<std::string, int64_t> _startShards;
    size_t _startOwned = 0;
    std::map<Data::CurrencyType, int64_t> _currencyChanges;
    std::map<std::string, int64_t> _ammoChanges;
    std::map<std::string, int64_t> _shardChanges;
    std::set<std::string> _vehiclesUnlocked;
    std::set<std::string> _owned;
};

} // namespace Game::Meta::Shop::testing
