/*
 * Drives the rank-up and league unlocks over a rig that supplies the bus, handlers, configuration
 * and screens. RankUpGame wires the manager into it and collects queue requests in a list instead
 * of running them, so a test decides when an action runs, or skips the queue by calling
 * HandleRankUpdateAsync itself. Unlocks are read back in order as strings from rig.fired, and the
 * box from the properties of the open screen. Closing that screen is what lets a waiting action
 * finish.
 */
#include "game/meta/progression/ProgressionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/events/leagues/types/LeaguesSignals.h"
#include "game/meta/progression/testing/ProgressRig.h"
#include "game/meta/progression/testing/ScreenStands.h"
#include "game/meta/shop/types/AmmoReward.h"
#include "kit/core/Log.h"
#include "kit/tasks/CancellationTokenSource.h"

namespace Game::Meta::ProgressionManager_test {
namespace {

using Names = std::vector<std::string>;
using Pellan::PellanKeltaIntegration::Placement;
using testing::TorpedoSpec;

// Builds the unlock requirement as a JSON object: RankOf(2) gives {"unlock_type": "Rank",
// "unlock_rank": 2}. LevelOf and LeagueOf do the same with their own type and key.
std::string RankOf(int rank) {
    return R"({"unlock_type": "Rank", "unlock_rank": )" + std::to_string(rank) + "}";
}
std::string LevelOf(int level) {
    return R"({"unlock_type": "Level", "unlock_level": )" + std::to_string(level) + "}";
}
std::string LeagueOf(int league) {
    return R"({"unlock_type": "League", "unlock_league": )" + std::to_string(league) + "}";
}

// The progress handlers' corner (ProgressRig) with the project's screens and
// their loot box stand, and the rank-up actions over them. The actions handed
// to the queue are kept in `queued`.
class RankUpGame {
public:
    // A deck gun far ahead unless the test names its guns.
    bool Start(const std::vector<TorpedoSpec>& torpedoes,
               const std::vector<TorpedoSpec>& guns = {{"Deck", RankOf(50)}}) {
        // The sections and the extra bindings are set ahead of rig.Start(), so they are in place
        // when the rig comes up.
        rig.unlock.weapons = testing::GunSection(guns);
        rig.unlock.ammunition = testing::TorpedoSection(torpedoes);
        rig.unlock.features = testing::TorpedoFeatures(torpedoes);
        rig.unlock.bed.ExtraBindings = [this](kit::DiContainer& c) { screens.Bind(c, rig.unlock.bed.Engine()); };
        if (!rig.Start()) {
            return false;
        }
        screens.Start();
        // Declared before OnInitFinishedFor runs, because the manager checks there, once, whether
        // LeagueStartedSignal is declared. Without it the league test would unlock nothing.
        rig.bus.DeclareSignal<RankUpdatedSignal>();
        rig.bus.DeclareSignal<Core::EnqueueActionRequestSignal>();
        rig.bus.DeclareSignal<Leagues::LeaguesSignals::LeagueStartedSignal>();
        _queue = rig.bus.Subscribe<Core::EnqueueActionRequestSignal>(
            [this](const Core::EnqueueActionRequestSignal& s) { queued.push_back(s.ActionPair); });
        // The rig's own sources are handed in, so the manager reads the test's player and
        // configuration rather than UnlockSources::Current().
        manager.Use(&rig.bus, screens.ui, &rig.torpedoes, &rig.guns, &rig.bonus, rig.unlock.Sources());
        manager.OnInitFinishedFor(rig.unlock.data);
        return true;
    }
    ~RankUpGame() {
        // The manager drops its subscriptions and running updates while the screens and the rig
        // still exist.
        manager.Dispose();
        screens.Release();
    }

    // A gain from one total to another, as the rank view reports it.
    RankUpdateData Gain(int64_t from, int64_t to) {
        RankUpdateData data;
        // Both ranks are looked up from the totals, so the rank data agrees with the XP. Two
        // totals within one rank give the same rank twice, which is how a gain without a rank-up
        // is made.
        data.PrevXpRankData = rig.rankMap.GetRankForXp(from);
        data.CurrentXpRankData = rig.rankMap.GetRankForXp(to);
        data.PrevXp = from;
        data.CurrentXp = to;
        return data;
    }
    Names Guaranteed(const Shop::LootBoxViewProperties& box) {
        Names ids;
        for (const auto& reward : box.GuaranteedRewards) {
            // A reward of another type becomes a text that matches no expected entry, so the
            // comparison fails visibly instead of the reward being dropped.
            const auto* ammo = dynamic_cast<const Shop::AmmoReward*>(reward.get());
            ids.push_back(ammo ? ammo->Identifier + " x" + std::to_string(ammo->Amount) : "not ammunition");
        }
        return ids;
    }
    void CloseBox() {
        // The rig is stepped after the close request, so that the close has gone through before a
        // test checks whether the action has completed.
        screens.ui->TryClose<Shop::ILootBoxView>();
        rig.Step(30);
    }

    // Declaration order matters: members are destroyed in reverse, so the manager, which points
    // into the rig and the screens, goes before them.
    testing::ProgressRig rig;
    testing::ProjectScreens screens;
    ProgressionManager manager;
    std::vector<std::shared_ptr<Core::ActionPair>> queued;

private:
    // Declared last and so destroyed first, since its callback writes to queued.
    kit::Disposable _queue;
};

TEST(RankUpActions, TheRankViewsSignalQueuesOneActionAfterTheViewsOwnAnimation) {
    RankUpGame game;
    auto& rig = game.rig;
    auto& queued = game.queued;
    ASSERT_TRUE(game.Start({{"Heavy", RankOf(2)}}, {{"Deck", RankOf(2)}}));
    // The player's state has to match the reported gain: the unlocks are judged by the rig's
    // sources, not by the signal alone.
    rig.unlock.Set(rig.XpOfRank(2), 3);
    rig.bus.Fire(RankUpdatedSignal{game.Gain(0, rig.XpOfRank(2))});
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->Priority(), 110);
    EXPECT_EQ(queued[0]->BlockType(), Core::InteractionBlockType::None);
    EXPECT_TRUE(rig.fired.empty()) << "nothing happens before the queue runs the action";

    kit::CancellationTokenSource cts;
    // No step of the rig follows before the checks, so they also show that the action gets as far
    // as the open box within the call to Run.
    kit::Task<> action = queued[0]->Run(cts.Token());
    EXPECT_EQ(rig.fired, (Names{"gun Deck", "ammo Heavy"})) << "the guns' update starts first";
    EXPECT_EQ(game.manager.DetachedUpdates(), 0u) << "with no views, the guns and the bonus are done";
    EXPECT_NE(game.screens.OpenBox(), nullptr);
    EXPECT_FALSE(action.IsCompleted()) << "the queue waits for the box";
    game.CloseBox();
    EXPECT_TRUE(action.IsCompleted());
}

TEST(RankUpActions, ARankUpOpensTheRankUpBoxWithTheTorpedoesItUnlocked) {
    // level is the player's level and the ranks give the XP totals before and after. unlocked
    // lists the signals expected in order, box says whether a screen should open, and guaranteed
    // lists its rewards.
    struct Case {
        const char* name;
        std::vector<TorpedoSpec> torpedoes;
        int32_t level;
        int fromRank;
        int toRank;
        std::string boxId;
        bool premiumActive;
        Names unlocked;
        bool box;
        Names guaranteed;
    };
    // The first row lists Eight (rank 3) before Five (rank 2) but expects Five first, which shows
    // the sorting by requirement. The last three rows rule out the box in different ways and still
    // expect the unlock, so a missing box must not cost the player a torpedo.
    const Case cases[] = {
        {"a rank crossed that unlocks two torpedoes",
         {{"Eight", RankOf(3)}, {"Five", RankOf(2)}, {"Later", RankOf(9)}},
         1,
         1,
         3,
         "ammo-big",
         true,
         {"ammo Five", "ammo Eight"},
         true,
         {"Five x1", "Eight x1"}},
        {"a rank crossed that unlocks none", {{"Later", RankOf(9)}}, 1, 1, 2, "ammo-big", true, {}, true, {}},
        {"no rank crossed, a torpedo of a level",
         {{"Levelled", LevelOf(4)}},
         4,
         2,
         2,
         "ammo-big",
         true,
         {"ammo Levelled"},
         false,
         {}},
        {"an empty box id", {{"Five", RankOf(2)}}, 1, 1, 2, "", true, {"ammo Five"}, false, {}},
        {"premium torpedoes switched off", {{"Five", RankOf(2)}}, 1, 1, 2, "ammo-big", false, {"ammo Five"}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each row, so unlocks and configuration changes do not carry over.
        RankUpGame game;
        auto& rig = game.rig;
        ASSERT_TRUE(game.Start(c.torpedoes));
        auto& loot = rig.unlock.Config().Get<Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration>();
        // Changed after Start but before the update, which is early enough because the manager
        // reads both settings while the action runs.
        loot.RankUpLootboxIdentifier = c.boxId;
        rig.unlock.Config().Get<Pellan::PellanKeltaIntegration::Load::AmmoConfiguration>().PremiumTorpedoesActive =
            c.premiumActive;
        const int64_t from = rig.XpOfRank(c.fromRank);
        // With equal ranks the two totals would be the same, so 5 XP are added: the third row goes
        // from XpOfRank(2) to XpOfRank(2) + 5, a gain that stays inside rank 2.
        const int64_t to = rig.XpOfRank(c.toRank) + (c.fromRank == c.toRank ? 5 : 0);
        rig.unlock.Set(to, c.level);
        rig.fired.clear();

        kit::Task<> action = game.manager.HandleRankUpdateAsync(game.Gain(from, to));
        EXPECT_EQ(rig.fired, c.unlocked);
        std::shared_ptr<Shop::LootBoxViewProperties> box = game.screens.OpenBox();
        ASSERT_EQ(box != nullptr, c.box);
        // Without a box the action has to be done by the time the call returns; with one it has to
        // be waiting still.
        EXPECT_EQ(action.IsCompleted(), !c.box);
        if (box) {
            EXPECT_EQ(box->LootBox.Identifier(), c.boxId);
            EXPECT_EQ(box->LootBox.Amount, 1);
            EXPECT_EQ(box->Placement.PlacementType, Placement::new_rank);
            EXPECT_TRUE(box->UseHeader);
            EXPECT_TRUE(box->RewardedOnly);
            EXPECT_EQ(game.Guaranteed(*box), c.guaranteed);
            game.CloseBox();
            EXPECT_TRUE(action.IsCompleted());
        }
    }
}

// A loot box screen already showing would never tell this action of its
// close: the rank-up box is not opened and the action ends, so the queue
// goes on.
TEST(RankUpActions, ABoxScreenAlreadyOpenEndsTheActionWithoutTheRankUpBox) {
    RankUpGame game;
    auto& rig = game.rig;
    ASSERT_TRUE(game.Start({{"Five", RankOf(2)}}));
    // Kept in a variable so the check below can compare pointers and prove that this very box is
    // still the one on screen.
    auto other = std::make_shared<Shop::LootBoxViewProperties>();
    other->LootBox = Shop::LootBoxReward("ammo-small", 1);
    game.screens.ui->Open<Shop::ILootBoxView>(other);
    rig.unlock.Set(rig.XpOfRank(2), 1);

    // Capturing has to begin before the update, which logs its refusal during the call.
    kit::LogCapture log;
    kit::Task<> action = game.manager.HandleRankUpdateAsync(game.Gain(0, rig.XpOfRank(2)));
    EXPECT_TRUE(action.IsCompleted());
    EXPECT_EQ(rig.fired, Names{"ammo Five"}) << "the unlocks still happen";
    EXPECT_EQ(game.screens.OpenBox(), other);
    EXPECT_EQ(log.CountContaining("a loot box screen is already open; the rank-up loot box ammo-big is not opened"),
              1u);
}

TEST(RankUpActions, ALeagueStartUnlocksTheTorpedoesItsLeagueReachesInRequirementOrder) {
    RankUpGame game;
    auto& rig = game.rig;
    // Listed out of league order on purpose. With league 2 joined, First and Second are reached
    // and Third is not; Owned is reached but unlocked beforehand, and Ranked depends on a rank
    // instead.
    ASSERT_TRUE(game.Start({{"Second", LeagueOf(2)},
                            {"Third", LeagueOf(3)},
                            {"First", LeagueOf(1)},
                            {"Owned", LeagueOf(0)},
                            {"Ranked", RankOf(40)}}));
    rig.unlock.ammo.SetUnlocked("Owned");
    rig.unlock.leagues.joined = true;
    rig.unlock.leagues.current = 2;
    rig.bus.Fire(Leagues::LeaguesSignals::LeagueStartedSignal{});
    EXPECT_EQ(rig.fired, (Names{"ammo First", "ammo Second"}));
    EXPECT_TRUE(rig.unlock.ammo.IsUnlocked("First"));
    EXPECT_TRUE(rig.unlock.ammo.IsUnlocked("Second"));
    EXPECT_FALSE(rig.unlock.ammo.IsUnlocked("Third"));
    EXPECT_FALSE(rig.unlock.ammo.IsUnlocked("Ranked"));
    EXPECT_TRUE(game.queued.empty()) << "a league start queues nothing";

    // Cleared so that the second start is judged alone: First and Second are in the inventory by
    // now and must not be announced again.
    rig.fired.clear();
    rig.bus.Fire(Leagues::LeaguesSignals::LeagueStartedSignal{});
    EXPECT_TRUE(rig.fired.empty()) << "what is unlocked stays quiet";
}

} // namespace
} // namespace Game::Meta::ProgressionManager_test
