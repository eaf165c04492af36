// Where the rank-up actions and the trophy road live in the game: the
// project's progression and trophy services, and the rank-up box on the
// game's own loot box screen once the rank view has shown a new rank.

#include <gtest/gtest.h>

#include <memory>

#include "game/core/ui/UIManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/TrophyProgressDataContainer.h"
#include "game/events/leagues/types/LeaguesSignals.h"
#include "game/menus/main/XpToRankIconMap.h"
#include "game/meta/progression/ProgressionManager.h"
#include "game/meta/progression/trophy/TrophyProgressRewardsManager.h"
#include "game/meta/progression/trophy/TrophySystemAnalyticsHandler.h"
#include "game/meta/progression/types/ITrophyRewardsProvider.h"
#include "game/meta/progression/types/RankSignals.h"
#include "game/meta/shop/lootbox/ILootBoxView.h"
#include "game/meta/shop/lootbox/LootBoxScreen.h"
#include "game/startup/testing/MissionPlayRig.h"
#include "kit/signals/SignalBus.h"

namespace Game::RankUpPlace_test {
namespace {

using testing::MissionPlayRig;

// Looks a service up in the project container rather than in a scene's. The result is a pointer,
// so callers can test for a service that isn't there.
template <class T> T* FromProject() {
    return MissionPlayRig::Find<T>(Core::SceneContextType::Project);
}

TEST(RankUpPlace, ANewRankShownInTheMenuOpensTheRankUpBoxOnTheGamesLootBoxScreen) {
    MissionPlayRig rig(LevelIdentifier(900, LevelType::Regular), 1);
    // Asserted, because all the lookups below depend on the start-up having got as far as the
    // title.
    ASSERT_TRUE(rig.StepUntilTitle());
    EXPECT_NE(FromProject<Meta::ProgressionManager>(), nullptr);
    EXPECT_NE(FromProject<Meta::TrophySystemAnalyticsHandler>(), nullptr);
    // The interface and the concrete manager must lead to one object. The cast converts the
    // manager to its interface part, so that the two addresses can be compared.
    EXPECT_EQ(FromProject<Meta::ITrophyRewardsProvider>(),
              static_cast<Meta::ITrophyRewardsProvider*>(FromProject<Meta::TrophyProgressRewardsManager>()));
    EXPECT_TRUE(rig.ProjectBus()->IsSignalDeclared<Leagues::LeaguesSignals::LeagueStartedSignal>());
    auto* data = FromProject<Data::DataManager>();
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->Find<Data::TrophyProgressDataContainer>(), nullptr) << "the road's state is saved with the rest";
    EXPECT_FALSE(data->Get<Data::TrophyProgressDataContainer>().IsFeatureUnlocked) << "the road is off as shipped";

    // The rank view has played a gain into rank 2.
    auto* ranks = FromProject<Menus::XpToRankIconMap>();
    ASSERT_NE(ranks, nullptr);
    auto& progress = data->Get<Data::ProgressData>();
    const int64_t rank2 = ranks->GetRequiredExpForRank(2);
    // The stored experience and the signal below carry the same number, so whoever handles the
    // rank-up finds the saved data in agreement with the announced gain.
    progress.Xp = rank2;
    Meta::RankUpdateData gain;
    gain.PrevXpRankData = ranks->GetRankForXp(0);
    gain.CurrentXpRankData = ranks->GetRankForXp(rank2);
    gain.CurrentXp = rank2;
    // Guards the set-up: going from the rank at 0 experience to the rank at rank2 must count as a
    // rise, or firing the signal would prove nothing.
    ASSERT_TRUE(gain.RankedUp());
    rig.ProjectBus()->Fire(Meta::RankUpdatedSignal{gain});

    Core::UIManager* ui = rig.Ui();
    // The box needn't open while the signal is being fired; the rig steps until it does, within a
    // limit of 120.
    ASSERT_TRUE(rig.StepUntil([ui] { return ui->IsOpen<Meta::Shop::ILootBoxView>(); }, 120))
        << "the queued action opens the box";
    auto* screen = dynamic_cast<Meta::Shop::LootBoxScreen*>(ui->GetScreen<Meta::Shop::ILootBoxView>());
    ASSERT_NE(screen, nullptr);
    auto props = std::dynamic_pointer_cast<Meta::Shop::LootBoxViewProperties>(screen->PropertiesBase());
    ASSERT_NE(props, nullptr);
    // An open box alone would not show why it opened. The placement ties it to the new rank.
    EXPECT_EQ(props->Placement.PlacementType, Pellan::PellanKeltaIntegration::Placement::new_rank);
    EXPECT_TRUE(props->RewardedOnly);
    // The reference still points at the live data, so this reads what the game wrote. The test
    // itself sets Xp but not LastXp.
    EXPECT_EQ(progress.LastXp, rank2) << "the rank manager has closed the pending rank-up";
}

} // namespace
} // namespace Game::RankUpPlace_test
