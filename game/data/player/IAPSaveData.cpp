/*
 * Builds purchase records and names the JSON keys they are saved under.
 */
#include "game/data/player/IAPSaveData.h"

#include "game/data/config/sections/store/IAPProductConfig.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

// Reads the clock at construction, so the record should be created when the purchase is reported,
// not later.
IAPSaveData::IAPSaveData(std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> product,
                         std::string transactionId)
    : ProductConfig(std::move(product)), PurchaseTimeUtcSecs(kit::DateTime::UtcNow().ToUnixTimeSeconds()),
      TransactionId(std::move(transactionId)) {}

// Takes the caller's time and leaves TransactionId empty.
IAPSaveData::IAPSaveData(std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> product,
                         int64_t timeUtcSecs)
    : ProductConfig(std::move(product)), PurchaseTimeUtcSecs(timeUtcSecs) {}

void IAPSaveData::Describe(kit::TypeBuilder<IAPSaveData>& t) {
    t.Name("Game.Data.IAPSaveData");
    // These keys are the saved form; renaming one would cut existing records off from their
    // values.
    t.Json("product", &IAPSaveData::ProductConfig);
    t.Json("time_utc", &IAPSaveData::PurchaseTimeUtcSecs);
    t.Json("transaction_id", &IAPSaveData::TransactionId);
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::IAPSaveData)
