/*
 * Runs the boost handler inside a played mission and checks each booster by its effect on stats,
 * health operations or fired projectiles. The fixture binds the handler in the mission container
 * and a fake upgrade controller in the project container, then starts and plays the level. Tests
 * fire the real booster signal and read back through the stat handler, the damage hooks or the
 * ammo signals. The tests of the four working boosters also unload the level and check that the
 * effect is gone.
 */
#include "game/battle/player/boosters/PlayerBoostHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/player/types/IUpgradeController.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/ammo/AmmoStatType.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/damage/HealRegistrationRequestSignal.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/StatNames.h"
#include "game/battle/weapons/types/TorpedoTypeConverter.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/HealOperationData.h"
#include "game/battle/weapons/types/damage/HealthOperationPriorities.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "game/battle/weapons/types/testing/TestHealthReceiver.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player::PlayerBoostHandler_test {
namespace {

using namespace Game::Weapons;

// The torpedo-speed upgrade's value at any level, and the level asked.
class SpeedUpgrade final : public IUpgradeController {
public:
    // Tests overwrite this before applying the booster, which makes the target speed a free input.
    float torpedoSpeed = 65.0f;
    // Keeps the level of the latest request, so a test can check that the handler asked for the
    // top one.
    int32_t askedLevel = 0;
    float GetUpgradeValue(EAdsPlacementType type, int32_t level, const std::string&) override {
        askedLevel = level;
        // Other placements give 0, so a handler asking for the wrong upgrade would miss the
        // expected speed.
        return type == EAdsPlacementType::TorpedoSpeed ? torpedoSpeed : 0.0f;
    }
    bool SeparatedUpgrades() const override { return false; }
    void UpgradeAddLevel(EAdsPlacementType, int32_t, int32_t, const std::string&, bool) override {}
    void AddBigMoney() override {}
    float GetSpeedTorpedo() const override { return 0.0f; }
    float GetSpeedReload() const override { return 0.0f; }
    float GetGunReloadTime() const override { return 0.0f; }
    float GetMaxedZoom() const override { return 0.0f; }
};

// The shipped boat in a played level, with the handler bound as the player
// systems bind it.
class Boosts : public ::testing::Test {
protected:
    Boosts() {
        // Both extras must be set before Start, which builds the containers with them. The booster
        // signals are declared here because the rig is given them by this fixture.
        rig.projectExtras = [this](kit::DiContainer& project) {
            CoreSignals::DeclareSignals(project);
            project.BindInstance<IUpgradeController>(upgrades);
        };
        rig.missionExtras = [](kit::DiContainer& mission) {
            // NonLazy creates the handler with the mission instead of at the first Resolve, so its
            // subscriptions exist as they would in play.
            mission.BindInterfacesAndSelfTo<PlayerBoostHandler>().AsSingle().NonLazy();
        };
        rig.Start();
        mission = rig.Mission();
        rig.Play(*mission);
        rig.Step();
        // These pointers belong to the mission container, so they can be taken only after the
        // level has been started and played.
        handler = &rig.mission->Resolve<PlayerBoostHandler>();
        stats = &rig.mission->Resolve<StatHandler>();
        arsenal = &rig.mission->Resolve<Arsenal>();
    }

    // Goes through the bus, not the handler, so the subscription and the switch on the type are
    // tested too.
    void Apply(BoosterType type) {
        BoosterOptionData option;
        option.Type = type;
        rig.Bus().Fire(CoreSignals::ApplyBoosterSignal(mission->GetCurrentChunk(), option));
    }
    float Cooldown(const AmmoBlueprint& ammo) {
        return stats->GetValueFor(PlayerConstants::PlayerOwnershipKey, ammo, AmmoStatType::Cooldown);
    }
    float Speed(const IContainStats& projectile) {
        return stats->GetValueFor(PlayerConstants::PlayerOwnershipKey, projectile, ProjectileStatType::MuzzleVelocity);
    }
    // Returns the first torpedo projectile found. Throwing on none makes a changed arsenal fail
    // with a clear message instead of passing on nothing.
    const IContainStats& TorpedoProjectile() {
        for (const auto& projectile : arsenal->ProjectileHandler()->Blueprints()) {
            if (TorpedoTypeConverter::IsTorpedo(*projectile)) {
                return *projectile;
            }
        }
        throw std::logic_error("the shipped arsenal has no torpedo");
    }

    // Declared before the rig, and so destroyed after it: the project container is bound to this
    // very object.
    SpeedUpgrade upgrades;
    Testing::PlayerMissionRig rig;
    std::shared_ptr<MissionConfig> mission;
    PlayerBoostHandler* handler = nullptr;
    StatHandler* stats = nullptr;
    Arsenal* arsenal = nullptr;
};

TEST_F(Boosts, InstantReloadLaysEveryCooldownToNothingUntilTheUnload) {
    // Cooldowns are noted before the boost, so that the values after the unload can be compared
    // with the real starting ones.
    std::vector<std::pair<const AmmoBlueprint*, float>> before;
    for (const auto& ammo : arsenal->AmmoHandler().Blueprints()) {
        before.emplace_back(ammo.get(), Cooldown(*ammo));
    }
    ASSERT_FALSE(before.empty());
    // A cooldown that was 0 from the start would let the checks below pass without any boost.
    ASSERT_GT(before.front().second, 0.0f);

    Apply(BoosterType::InstantReload);
    for (const auto& [ammo, cooldown] : before) {
        EXPECT_FLOAT_EQ(Cooldown(*ammo), 0.0f) << ammo->Identifier();
    }
    // Taken twice in a level, the booster stays on: its second effect
    // replaces the first instead of reading the first's 0 and laying 0.
    Apply(BoosterType::InstantReload);
    EXPECT_FLOAT_EQ(Cooldown(*before.front().first), 0.0f);

    rig.Unload();
    for (const auto& [ammo, cooldown] : before) {
        EXPECT_FLOAT_EQ(Cooldown(*ammo), cooldown) << ammo->Identifier();
    }
    // The values being back is not enough: leftover records would be removed again at the next
    // unload.
    EXPECT_TRUE(handler->AppliedBoosts().empty());
}

TEST_F(Boosts, MaxTorpedoSpeedMakesTheTopUpgradeValueTheSpeedNeverBelowNothing) {
    const IContainStats& torpedo = TorpedoProjectile();
    const float base = Speed(torpedo);
    struct Case {
        float target;
        float speed;
    };
    // The cases cover a faster target, a slower one and a negative one. For -10 the change is
    // clamped to minus the base speed, which ends at 0 and not at -10.
    for (const Case& c : {Case{base + 25.0f, base + 25.0f}, Case{base - 5.0f, base - 5.0f}, Case{-10.0f, 0.0f}}) {
        SCOPED_TRACE(c.target);
        upgrades.torpedoSpeed = c.target;
        Apply(BoosterType::MaxTorpedoSpeed);
        EXPECT_FLOAT_EQ(Speed(torpedo), c.speed);
        EXPECT_EQ(upgrades.askedLevel, 50) << "the top level of the default configuration";
        // The repeat would fail if the handler read its own earlier effect: it would find the
        // target already reached and replace the change with 0.
        Apply(BoosterType::MaxTorpedoSpeed);
        EXPECT_FLOAT_EQ(Speed(torpedo), c.speed) << "taken twice, still the target";
        // Each case needs the unload, since the loop's base speed is compared again after it and
        // the next case must start without a boost.
        rig.Unload();
        EXPECT_FLOAT_EQ(Speed(torpedo), base);
    }
}

TEST_F(Boosts, ArmorHalvesTheHealthOperationsOnThePlayersObjectsOnly) {
    auto& hooks = rig.project.Resolve<IPreHealthOperationStreamProvider>();
    std::vector<int> amounts;
    // Right after the armour's priority: what the armour left.
    kit::Disposable after = hooks.Subscribe(
        [&amounts](const IHealthOperationInfo& info) { amounts.push_back(info.OperationData()->Amount()); },
        HealthOperationPriorities::ArmorBoostMitigation + 1);
    // The hooks and the ownership check work on the health interface, so the vehicle is cast to
    // it; a failed cast would otherwise send a null receiver.
    auto* vehicle = dynamic_cast<IHaveHealthPoints*>(rig.Vehicle().PlayerVehicle);
    ASSERT_NE(vehicle, nullptr);
    // Not registered to the player, so the ownership check must leave its damage alone.
    Testing::TestHealthReceiver enemy;
    auto damage = [&](uint32_t amount, IHaveHealthPoints* receiver) {
        rig.Bus().AbstractFire(DamageRegistrationRequestSignal(
            std::make_shared<DamageOperationInfo>(std::make_shared<DamageOperationData>(amount), receiver)));
    };
    auto heal = [&](uint32_t amount, IHaveHealthPoints* receiver) {
        rig.Bus().AbstractFire(HealRegistrationRequestSignal(
            std::make_shared<HealOperationInfo>(std::make_shared<HealOperationData>(amount), receiver)));
    };

    Apply(BoosterType::Armor);
    EXPECT_TRUE(handler->HasArmor());
    // Damage is built from a positive number but reads as negative in the hooks. So 7 gives -3.5,
    // rounded to -4, and 5 gives -2.5, rounded to -2; the heal of 3 gives 1.5, rounded to 2.
    damage(7, vehicle);
    damage(5, vehicle);
    heal(3, vehicle);
    damage(7, &enemy);
    EXPECT_EQ(amounts, (std::vector<int>{-4, -2, 2, -7})) << "half to even; the enemy's damage untouched";

    amounts.clear();
    rig.Unload();
    EXPECT_FALSE(handler->HasArmor());
    // The recording hook is still subscribed, so the full -7 shows that the armour's hook has gone
    // while the others still run.
    damage(7, vehicle);
    EXPECT_EQ(amounts, (std::vector<int>{-7}));
}

TEST_F(Boosts, DoubleTorpedoesFireASecondBasicSalvoBesideTheFirstThatStartsNoFurtherOne) {
    AmmoBlueprint* basic = nullptr;
    ASSERT_TRUE(arsenal->AmmoHandler().TryGetBlueprint("BasicTorpedo", basic));
    IGunController* current = rig.Guns().Current();
    ASSERT_NE(current, nullptr);
    // The shots are fired in the name of the current gun, so the test depends on the launcher
    // being the one in hand.
    ASSERT_EQ(rig.CurrentGun(), "TorpedoLauncher");

    struct Shot {
        Ammo* ammo;
        std::vector<engine::Vector3> projectiles;
    };
    std::vector<Shot> shots;
    kit::Disposable recording = rig.Bus().Subscribe<IAmmoFiredSignal>([&shots](const IAmmoFiredSignal& fired) {
        Shot shot{fired.Ammo(), {}};
        for (IProjectile* projectile : fired.Projectiles()) {
            // The position is copied while the signal is being handled, before the projectiles can
            // travel on. The distance check below therefore also needs the first salvo to have
            // been shifted by then.
            shot.projectiles.push_back(dynamic_cast<engine::Component*>(projectile)->transform()->position());
        }
        shots.push_back(shot);
    });
    int playerShots = 0;
    kit::Disposable counting = rig.Bus().Subscribe<PlayerFiredSignal>([&playerShots] { ++playerShots; });

    auto fire = [&] {
        // Owned by the current gun, which makes it a player shot; the handler's own second salvo
        // is owned by the player key and is not counted.
        Ammo* ammo = basic->GetInstance(OwnerRef(current->ControlledGun()));
        ammo->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        ammo->Fire();
        return ammo;
    };

    Apply(BoosterType::DoubleTorpedoes);
    Ammo* first = fire();
    // Exactly two also proves that the second salvo did not trigger a third.
    ASSERT_EQ(shots.size(), 2u) << "the shot and the second salvo";
    EXPECT_EQ(playerShots, 1) << "the second salvo is no player shot";
    // The second salvo is fired inside the first shot's announcement.
    const Shot& shot = shots[0].ammo == first ? shots[0] : shots[1];
    const Shot& second = shots[0].ammo == first ? shots[1] : shots[0];
    ASSERT_EQ(shot.ammo, first);
    EXPECT_TRUE(rig.mission->Resolve<OwnershipHandler>().IsOwnedBy(OwnerRef::KeyOf(second.ammo),
                                                                     PlayerConstants::PlayerOwnershipKey));
    const engine::Vector3 right = first->transform()->right();
    // The first ammo stands at the origin, so the projection on its right axis is the offset
    // itself, -0.5.
    EXPECT_NEAR(glm::dot(second.ammo->transform()->position(), right), -PlayerBoostHandler::DoubleTorpedoOffset,
                1e-4f);
    ASSERT_FALSE(shot.projectiles.empty());
    ASSERT_EQ(second.projectiles.size(), shot.projectiles.size()) << "a full salvo";
    for (size_t i = 0; i < shot.projectiles.size(); ++i) {
        // One salvo moved 0.5 right and the other 0.5 left, so matching projectiles lie 1.0 apart
        // along the right axis.
        EXPECT_NEAR(glm::dot(shot.projectiles[i] - second.projectiles[i], right),
                    2.0f * PlayerBoostHandler::DoubleTorpedoOffset, 1e-4f);
    }

    // A shot of the machine gun's rounds is not doubled.
    shots.clear();
    // The booster is still on here, so a single recorded shot comes from the torpedo type check
    // and not from a missing subscription.
    AmmoBlueprint* rounds = nullptr;
    ASSERT_TRUE(arsenal->AmmoHandler().TryGetBlueprint("7.62x51mmShell", rounds));
    Ammo* round = rounds->GetInstance(OwnerRef(current->ControlledGun()));
    round->Fire();
    EXPECT_EQ(shots.size(), 1u);

    rig.Unload();
    EXPECT_FALSE(handler->HasDoubleTorpedoes());
}

TEST_F(Boosts, OtherBoostersLayNothing) {
    // These types fall to the default branch of the handler's switch, so neither a stat record nor
    // a subscription handle may appear.
    for (BoosterType type : {BoosterType::AirSupport, BoosterType::ThermalVision, BoosterType::BiggerLoadOut,
                             BoosterType::GenerousLoadOut, BoosterType::Undefined}) {
        Apply(type);
    }
    EXPECT_TRUE(handler->AppliedBoosts().empty());
    EXPECT_FALSE(handler->HasArmor());
    EXPECT_FALSE(handler->HasDoubleTorpedoes());
}

} // namespace
} // namespace Game::Player::PlayerBoostHandler_test
