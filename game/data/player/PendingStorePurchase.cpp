/*
 * Maps a pending purchase to JSON so that it can outlast the session; the keys must stay as they
 * are for saved purchases to be read back, and "currency" holds the ISO code.
 */
#include "game/data/player/PendingStorePurchase.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

void PendingStorePurchase::Describe(kit::TypeBuilder<PendingStorePurchase>& t) {
    t.Name("Game.Data.PendingStorePurchase");
    t.Json("product_id", &PendingStorePurchase::ProductId);
    t.Json("transaction_id", &PendingStorePurchase::TransactionId);
    t.Json("receipt", &PendingStorePurchase::Receipt);
    t.Json("currency", &PendingStorePurchase::IsoCurrencyCode);
    t.Json("price", &PendingStorePurchase::LocalizedPrice);
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::PendingStorePurchase)
