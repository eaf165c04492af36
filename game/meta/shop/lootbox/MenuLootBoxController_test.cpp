/*
 * Tests the menu's loot box offer against a real configuration section, local data and signal bus,
 * first through the controller alone and then through the menu's crate button. The fixture builds
 * a player who meets the conditions for an offer, and each test changes what it needs: a stored
 * opening time, a clock or a setting. Two clocks are kept apart, the bound time provider and the
 * source behind kit::DateTime, to show which one the cooldown follows. Offers are read from the
 * reactive property, which changes after a signal or a claim, while CanShow is asked directly
 * where the rule itself is meant.
 */
#include "game/meta/shop/lootbox/MenuLootBoxController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/weapons/types/IArsenal.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "game/data/config/sections/progression/TrophyProgressConfiguration.h"
#include "game/meta/shop/lootbox/AdsLootboxButton.h"
#include "game/meta/shop/lootbox/ILootBoxView.h"
#include "game/meta/shop/rewardables/LootBoxRewardable.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Meta::Shop::MenuLootBoxController_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration;

// The bound time provider's clock; tests move it by assigning now.
class SetClock final : public Online::ITimeProvider {
public:
    kit::DateTime UtcNow() const override { return now; }
    kit::DateTime now{2026, 3, 10, 12, 0, 0, kit::DateTimeKind::Utc};
};

// The submarine's launcher loads the heavy torpedo.
class LauncherArsenal final : public Weapons::IArsenal {
public:
    bool TryGetAvailableAmmunitionTypes(const std::string& gunId, std::vector<std::string>& ammoIds) const override {
        // The output is emptied before the gun is checked, so an unknown gun leaves no ids from an
        // earlier call behind.
        ammoIds.clear();
        if (gunId != "TorpedoLauncher") {
            return false;
        }
        ammoIds = {"BasicTorpedo", "HeavyTorpedo"};
        return true;
    }
    bool TryOverrideAmmoData(const std::string&, const Weapons::AmmoBlueprintData&) override { return false; }
    bool TryOverrideVehicleData(const std::string&, const Player::PlayerVehicleBlueprintData&) override {
        return false;
    }
};

// A level-1 player with the heavy torpedo, the trusted clock the test sets
// and a device clock that may say something else.
class MenuLootBoxTest : public ::testing::Test {
protected:
    MenuLootBoxTest()
        : rig({}, {&local, &progressData, &guns}, [this](kit::DiContainer& c) {
              c.Bind<Weapons::IArsenal>().FromInstance(arsenal);
              c.Bind<Online::ITimeProvider>().FromInstance(clock);
              // The controller subscribes to this signal in OnInitFinishedFor, so it is declared
              // while the container is being set up.
              kit::DeclareSignal<Meta::AmmoUnlockedSignal>(c);
          }) {
        // The source captures this and is global to kit::DateTime, so the destructor has to take
        // it back; otherwise later tests would call into a destroyed fixture.
        kit::DateTime::SetNowSource([this] { return deviceNow; });
        db.Init({});
        local.UseDatabase(&db);
        // Level, submarine, launcher and torpedo are set before the controller starts, so a test
        // that changes nothing begins with an offerable box.
        progressData.SetLevel(1);
        rig.vehicles.SetUnlocked("VIISubmarine");
        guns.SetUnlocked("TorpedoLauncher");
        rig.ammo.SetUnlocked("HeavyTorpedo");
        rig.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::AmmoConfiguration>().GetDeserialized().UsePlayerData(
            &rig.data);
        // Inject first: OnInitFinishedFor uses the bus and the configuration it resolved.
        controller.Inject(rig.Project());
        controller.OnInitFinishedFor(rig.data);
    }
    ~MenuLootBoxTest() override { kit::DateTime::SetNowSource(nullptr); }

    // The controller keeps a pointer to this same section, so a setting changed here counts at its
    // next CanShow.
    LootBoxConfiguration& section() { return rig.bed.Config().Get<LootBoxConfiguration>(); }
    bool Available() const { return controller.RewardedLootboxAvailable().Value(); }
    void MenuOpens() { rig.bus->Fire(Core::MenuOpenedSignal{}); }
    // Stamps an opening relative to the provider's clock. A negative value puts it in the future:
    // -60 stores a time one minute ahead.
    void LastOpeningSecondsAgo(int64_t seconds) {
        local.SetLongDirect(MenuLootBoxController::LastLootboxTimeKey, clock.now.ToUnixTimeSeconds() - seconds);
    }

    // The data objects, the arsenal and the clock are declared before the rig because its
    // initializer takes their addresses or binds them.
    Data::LocalData local;
    Data::ProgressData progressData;
    Data::GunProgressData guns;
    LauncherArsenal arsenal;
    SetClock clock;
    testing::RewardRig rig;
    Pellan::Morsk::DB::DataBaseService db;
    kit::DateTime deviceNow{2026, 3, 10, 12, 0, 0, kit::DateTimeKind::Utc};
    MenuLootBoxController controller;
};

// Goes through the conditions of CanShow one at a time, with both sides of the cooldown's limit.
TEST_F(MenuLootBoxTest, TheBoxIsOfferedAfterItsCooldownAtTheNextMenuOpening) {
    ASSERT_TRUE(rig.started);
    ASSERT_TRUE(controller.AnyPremiumTorpedoUnlocked());
    const int64_t cooldown = static_cast<int64_t>(section().MenuLootboxCooldownMins) * 60;
    // A marker outside the range of real ages; -60 is a valid age here, so -1 would be a poor
    // choice.
    constexpr int64_t Never = INT64_MIN;
    const struct {
        const char* name;
        int level;
        bool premium;
        bool enabled;
        int64_t secondsSinceLast; // Never: no opening stored
        bool offered;
    } cases[] = {
        {"never opened", 1, true, true, Never, true},
        {"exactly at its cooldown", 1, true, true, cooldown, false},
        {"just past it", 1, true, true, cooldown + 1, true},
        {"level 0", 0, true, true, Never, false},
        {"no premium ammunition", 1, false, true, Never, false},
        {"switched off", 1, true, false, Never, false},
        {"the trusted clock before the last opening", 1, true, true, -60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets level, ammunition, switch and stamp anew, so nothing carries over from
        // the case before.
        progressData.SetLevel(c.level);
        if (c.premium) {
            rig.ammo.SetUnlocked("HeavyTorpedo");
        } else {
            rig.ammo.SetLocked("HeavyTorpedo");
        }
        section().RVLootboxEnabled = c.enabled;
        if (c.secondsSinceLast == Never) {
            // Removing the key makes GetLongDirect fall back to 0. The marker must not reach the
            // subtraction in LastOpeningSecondsAgo, which would overflow.
            local.DeleteKeyDirect(MenuLootBoxController::LastLootboxTimeKey);
        } else {
            LastOpeningSecondsAgo(c.secondsSinceLast);
        }
        EXPECT_EQ(controller.CanShow(), c.offered);
        // The rule is asked first, then the signal shows that the same answer reaches the
        // published property.
        MenuOpens();
        EXPECT_EQ(Available(), c.offered);
    }
}

// Follows one box from offer through opening and cooldown to the next offer, checking that time
// alone changes nothing.
TEST_F(MenuLootBoxTest, ACooldownRunningOutIsSeenOnlyAtTheNextMenuOpeningOrUnlock) {
    ASSERT_TRUE(rig.started);
    EXPECT_FALSE(Available()) << "nothing is offered before the menu opens";
    MenuOpens();
    ASSERT_TRUE(Available());

    controller.OpenRewardedLootBox("ammo-medium", Pellan::PellanKeltaIntegration::Placement::none);
    EXPECT_EQ(local.GetLongDirect(MenuLootBoxController::LastLootboxTimeKey, 0), clock.now.ToUnixTimeSeconds())
        << "the cooldown starts at the opening";
    // The stamp is the current time, so 0 seconds have passed and the recomputed offer is false.
    MenuOpens();
    EXPECT_FALSE(Available());

    // The extra second is needed because the comparison is strict. No signal is fired yet, so the
    // property still holds its old value.
    clock.now = clock.now.AddMinutes(section().MenuLootboxCooldownMins).AddSeconds(1);
    EXPECT_FALSE(Available()) << "the menu stayed open";
    rig.bus->Fire(Meta::AmmoUnlockedSignal{});
    EXPECT_TRUE(Available());
}

// The device clock is put two days ahead while the provider's clock stays. Were the device clock
// read, the stamp would look two days old; instead it is 60 seconds old and the cooldown holds.
TEST_F(MenuLootBoxTest, MovingTheDeviceClockForwardGivesNoEarlyBox) {
    ASSERT_TRUE(rig.started);
    LastOpeningSecondsAgo(60);
    deviceNow = deviceNow.AddDays(2);
    MenuOpens();
    EXPECT_FALSE(Available());
    controller.OpenRewardedLootBox("ammo-medium", Pellan::PellanKeltaIntegration::Placement::none);
    // Reading the device clock here would store a time two days later than the expected one.
    EXPECT_EQ(local.GetLongDirect(MenuLootBoxController::LastLootboxTimeKey, 0), clock.now.ToUnixTimeSeconds())
        << "stamped on the trusted clock";
}

TEST_F(MenuLootBoxTest, AnUnconfiguredBoxIsRefusedBeforeItsCooldownStarts) {
    ASSERT_TRUE(rig.started);
    kit::LogCapture log;
    controller.OpenRewardedLootBox("event-chest", Pellan::PellanKeltaIntegration::Placement::none);
    // The fallback value 0 comes back, so no stamp was written and the player's cooldown has not
    // begun.
    EXPECT_EQ(local.GetLongDirect(MenuLootBoxController::LastLootboxTimeKey, 0), 0);
    EXPECT_FALSE(rig.ui->IsOpen<ILootBoxView>());
    // One error exactly: the refusal returns before the later steps that could log their own.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

// The menu's video crate: shown while the box is offered and the trophy road
// is off; only a completed video of its own flow opens the box, whose claim
// ends the offer and hides the crate.
TEST_F(MenuLootBoxTest, TheVideoCrateShowsWhileOfferedAndOpensTheBoxAfterAVideo) {
    ASSERT_TRUE(rig.started);
    auto box = std::make_shared<LootBoxRewardable>();
    box->Identifier = "ammo-medium";
    box->MutableSprites().ShopSprite = "LootBox_Ammo_medium_Shop";
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("MenuCanvas");
    engine::Button* button = engine::UiFactory::CreateButton("_lootboxButton", canvas->transform());
    auto* crate = button->gameObject()->AddComponent<AdsLootboxButton>();
    crate->button = button;
    crate->_lootBoxRewardable = box;
    crate->_crateImage = engine::UiFactory::CreateImage("_crateImage", button->transform());
    engine::Image* flash = engine::UiFactory::CreateImage("_flash", button->transform());
    crate->_flash = flash->rectTransform();
    crate->_flashImage = flash;
    crate->_flashEndPos = engine::Vector2(300.0f, 0.0f);
    // The crate gets its controller after its references are set and before the first step, so its
    // first update already has all of them.
    crate->UseController(controller);
    rig.Step(1);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "nothing is offered before the menu opens";

    MenuOpens();
    ASSERT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(crate->_crateImage->sprite()->name(), "LootBox_Ammo_medium_Shop");
    EXPECT_EQ(crate->RewardType(), Pellan::PellanKeltaIntegration::EAdsPlacementType::MainMenuMediumAmmoCrate);
    EXPECT_EQ(crate->DisplayCount(), 0) << "the first display is counted under the placement it had, none";
    EXPECT_TRUE(crate->IsIdleEffectPlaying());
    // Sixty steps let the flash run to its end width.
    rig.Step(60);
    EXPECT_FLOAT_EQ(crate->_flash->sizeDelta().x, AdsLootboxButton::FlashEndWidth);

    rig.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::TrophyProgressConfiguration>().IsEnabled = true;
    // Changing the setting fires no signal in this test, so the crate is told to look again.
    crate->UpdateButtonState();
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "the trophy road gives the boxes";
    EXPECT_FALSE(crate->IsIdleEffectPlaying());
    rig.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::TrophyProgressConfiguration>().IsEnabled = false;
    crate->UpdateButtonState();
    ASSERT_TRUE(button->gameObject()->activeSelf());
    // The second showing is counted: hiding and showing the crate took the count from 0 to 1.
    EXPECT_EQ(crate->DisplayCount(), 1);

    // Without an ads service the flow starts and waits for its answer.
    crate->ReportResult(true);
    EXPECT_FALSE(rig.ui->IsOpen<ILootBoxView>()) << "a result of no flow of this crate";
    crate->OnClick();
    crate->ReportResult(false);
    EXPECT_FALSE(rig.ui->IsOpen<ILootBoxView>()) << "a failed video";
    EXPECT_EQ(local.GetLongDirect(MenuLootBoxController::LastLootboxTimeKey, 0), 0);
    // The failed result ended the earlier flow, so a new click is needed before a success counts.
    crate->OnClick();
    crate->ReportResult(true);
    ASSERT_TRUE(rig.ui->IsOpen<ILootBoxView>());
    EXPECT_EQ(local.GetLongDirect(MenuLootBoxController::LastLootboxTimeKey, 0), clock.now.ToUnixTimeSeconds());
    // Opening stamps the cooldown but does not recompute the offer, so the property stays true
    // until the claim's callback sets it to false.
    EXPECT_TRUE(button->gameObject()->activeSelf()) << "offered until the box is claimed";

    // The view interface is cast across to the typed screen to reach the properties the controller
    // passed.
    auto* screen = dynamic_cast<Lumarth::UIFramework::UIScreen<LootBoxViewProperties>*>(
        rig.ui->GetScreen<ILootBoxView>());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Properties->Placement.SubPlacement, "main_menu");
    screen->gameObject()->transform()->Find("_bgButton")->GetComponent<engine::Button>()->onClick.Invoke();
    // The limit of 40 rounds makes a screen that does not close fail the next expectation instead
    // of hanging the test.
    for (int i = 0; i < 40 && rig.ui->IsOpen<ILootBoxView>(); ++i) {
        rig.CloseCards();
    }
    EXPECT_FALSE(rig.ui->IsOpen<ILootBoxView>());
    EXPECT_FALSE(Available());
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // The crate uses the controller, so it is destroyed, and a step run, while the fixture's
    // controller is still alive.
    engine::Object::Destroy(canvas->gameObject());
    rig.Step(1);
}

} // namespace
} // namespace Game::Meta::Shop::MenuLootBoxController_test
