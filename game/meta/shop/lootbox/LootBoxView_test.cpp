/*
 * Builds the ammo crate and the shard chest from the templates the screen registers and checks how
 * each one idles and opens. The crate opens at once and shrinks only after the claim, while the
 * chest holds its opening back until its time has passed. Frames are ticked by hand at 1/60 s, so
 * durations can be checked as frame counts.
 */
#include "game/meta/shop/lootbox/LootBoxView.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/meta/shop/lootbox/AmmoLootBoxView.h"
#include "game/meta/shop/lootbox/LootBoxScreen.h"
#include "game/meta/shop/lootbox/ShardLootBoxView.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop::LootBoxView_test {
namespace {

constexpr float Dt = 1.0f / 60.0f;

// The two kinds of box as the screen's templates build them.
struct Views {
    engine::Engine engine;
    // The templates must be registered before Make can instantiate them by name.
    Views() { LootBoxScreen::RegisterTemplate(engine); }
    template <class T> T* Make(const char* name) { return engine.Prefabs().Instantiate<T>(name); }
};

TEST(LootBoxViews, TheCrateSwapsForItsOpenOneAndShrinksAwayAtTheClaim) {
    Views views;
    auto* crate = views.Make<AmmoLootBoxView>("LootBoxes/Ammo_big");
    ASSERT_NE(crate, nullptr);
    crate->SetIdle();
    EXPECT_TRUE(crate->_lootboxIdle->activeSelf());
    EXPECT_FALSE(crate->_lootBoxOpening->activeSelf());
    kit::Task<> opening = crate->Open();
    EXPECT_TRUE(opening.IsCompleted()) << "at once";
    EXPECT_FALSE(crate->_lootboxIdle->activeSelf());
    EXPECT_TRUE(crate->_lootBoxOpening->activeSelf());
    crate->RewardClaimed();
    // One frame is about 0.017 s, so the crate must still be visible. With the seven that follow,
    // 8/60 s or about 0.133 s have passed, beyond the 0.1 s of the shrinking.
    views.engine.Tick(Dt);
    EXPECT_GT(crate->_lootBoxOpening->transform()->localScale().x, 0.0f);
    for (int i = 0; i < 7; ++i) {
        views.engine.Tick(Dt);
    }
    EXPECT_FLOAT_EQ(crate->_lootBoxOpening->transform()->localScale().x, 0.0f) << "gone after 0.1 s";
    // A second opening shows the crate whole again.
    kit::Task<> again = crate->Open();
    EXPECT_FLOAT_EQ(crate->_lootBoxOpening->transform()->localScale().x, 1.0f);
}

TEST(LootBoxViews, TheShardChestPlaysItsClipsAndOpensInHalfASecond) {
    Views views;
    auto* chest = views.Make<ShardLootBoxView>(LootBoxScreen::ShardViewTemplate);
    ASSERT_NE(chest, nullptr);
    // Switched on first, so that the check proves SetIdle turns it off.
    chest->_openParticle->SetActive(true);
    chest->SetIdle();
    EXPECT_FALSE(chest->_openParticle->activeSelf());
    EXPECT_TRUE(chest->_animationCtrl->IsPlaying(chest->_start->name()));
    kit::Task<> opening = chest->Open();
    EXPECT_TRUE(chest->_animationCtrl->IsPlaying(chest->_open->name()));
    EXPECT_FALSE(chest->_animationCtrl->IsPlaying(chest->_start->name()));
    int frames = 0;
    // The limit of 120 frames, 2 s, makes an opening that never ends fail the test instead of
    // hanging it.
    while (!opening.IsCompleted() && frames < 120) {
        views.engine.Tick(Dt);
        ++frames;
    }
    EXPECT_TRUE(opening.IsCompleted());
    // Half a second is 30 frames; up to two more are allowed before the waiting task completes.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 32);
}

} // namespace
} // namespace Game::Meta::Shop::LootBoxView_test
