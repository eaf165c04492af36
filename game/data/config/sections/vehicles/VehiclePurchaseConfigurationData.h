#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/types/CurrencyType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The ways a vehicle can be bought, as a set of bits.
enum class PurchaseType : int32_t { None = 0, Currency = 1, Shard = 2 };
void Describe(kit::EnumBuilder<PurchaseType>& e);

// One way to buy a vehicle: a currency (Identifier the currency's name, such
// as "UpgradePoints") or shards (Identifier the shard kind).
struct PurchaseOption {
    Load::PurchaseType PurchaseType = Load::PurchaseType::None;
    std::string Identifier;
    uint32_t Cost = 0;

    bool operator==(const PurchaseOption&) const = default;
};

// How one vehicle is bought. Members equal to their defaults are left out
// when written.
class VehiclePurchaseConfigurationData {
public:
    std::string VehicleId;
    Load::PurchaseType PurchaseType = Load::PurchaseType::None;
    Game::Data::CurrencyType CurrencyType = Game::Data::CurrencyType::UpgradePoints;
    std::string RequiredShardId;
    uint32_t CurrencyAmount = 0;
    uint32_t ShardAmount = 0;

    bool HasCurrency() const { return ShouldEnable(Load::PurchaseType::Currency); }
    bool HasShard() const { return ShouldEnable(Load::PurchaseType::Shard); }
    // Any of the asked bits is set.
    bool ShouldEnable(Load::PurchaseType asked) const;
    // A new list each call: the currency option first, then the shard option.
    std::vector<PurchaseOption> PurchaseOptions() const;

    // Clears the price of a way the vehicle is not bought, so a stray value
    // never reaches a written file.
    void OnBeforeSerialize();

    static void Describe(kit::TypeBuilder<VehiclePurchaseConfigurationData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
