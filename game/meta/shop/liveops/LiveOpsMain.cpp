/*
 * Ties the type names used in the live-ops content to the game's C++ classes and starts the client
 * with them. Init fills the client's own registry first and only then hands over the
 * configuration, as records that arrive need their classes known.
 */
#include "game/meta/shop/liveops/LiveOpsMain.h"

#include <utility>

#include "backends/liveops/LiveOpsClient.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"

namespace Game::Meta::Shop {

// A new model class needs a line here as well as its Describe. UIItem and AlternativePurchase have
// none, because they are plain values inside other records and not models.
void Main::RegisterModels(backends::LiveOpsModelRegistry& models) {
    models.Register<MorskRewardBase>("MorskRewardBase");
    models.Register<MorskRewardCurrency>("MorskRewardCurrency");
    models.Register<MorskRewardAmmo>("MorskRewardAmmo");
    models.Register<MorskRewardSubmarine>("MorskRewardSubmarine");
    models.Register<MorskRewardShard>("MorskRewardShard");
    models.Register<MorskRewardCalendar>("MorskRewardCalendar");
    models.Register<MorskRewardRandom>("MorskRewardRandom");
    models.Register<MorskRewardOther>("MorskRewardOther");
    models.Register<MorskRewardLootBox>("MorskRewardLootBox");
    models.Register<MyItem>("MyItem");
    models.Register<Ship>("Ship");
    models.Register<Stats>("Stats");
    models.Register<MyStoreItem>("MyStoreItem");
    models.Register<MyOffer>("MyOffer");
    models.Register<MyCustomSlot>("MyCustomSlot");
    models.Register<MyCustomSlotWithAlternative>("MyCustomSlotWithAlternative");
    models.Register<MyStorePage>("MyStorePage");
    models.Register<UIStoreItem>("UIStoreItem");
    models.Register<UIButton>("UIButton");
    models.Register<Badge>("Badge");
    models.Register<BadgeInfo>("BadgeInfo");
}

void Main::Init(backends::LiveOpsClient& client, backends::LiveOpsConfiguration configuration) {
    RegisterModels(client.Models());
    client.Start(std::move(configuration));
}

} // namespace Game::Meta::Shop
