/*
 * Runs the player's ammunition manager, together with the handler for rewards given inside a
 * level, in a mission assembled by a test rig; torpedo trajectories and two UI panels are faked. A
 * test seeds configuration, unlocks and inventory, calls Start to build the containers and attach
 * the recorders, then calls Play to load and start a level. After that it acts mostly by firing
 * signals on the rig's bus, stepping frames and settling the fake trajectory. Results are read
 * back from stock, magazines, queues, the level's in-game data and the recorded lose requests and
 * ammunition switches.
 */
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/hud/types/IGiveUpPanel.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "engine/scene/Ref.h"
#include "game/menus/common/ButtonBase.h"
#include "game/battle/player/ammo/PlayerInGameAmmunitionRewardsHandler.h"
#include "game/battle/player/testing/InputPanels.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/GunCategory.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/projectiles/ITorpedoTrajectoryCalculator.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"

namespace Game::Player::PlayerAmmunitionManager_test {
namespace {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Weapons::AmmoBlueprint;
using Weapons::IGunController;
using Weapons::Testing::PlayerMissionRig;

// Settles a watched torpedo's run when the test says so.
class FakeTrajectory final : public Weapons::ITorpedoTrajectoryCalculator {
public:
    void Calculate(Weapons::Torpedo&, std::function<void()> onTargetMissed) override {
        // Counts the torpedoes handed over to be watched, which lets a test tell an ordinary shot
        // from the one whose outcome decides the level.
        ++watched;
        // Only the latest callback is kept: a second torpedo watched before Miss replaces the
        // first one's callback.
        _pending = std::move(onTargetMissed);
    }
    bool TryGetShipOnTorpedoTrajectory(const Weapons::Torpedo&, Units::Ship*& ship) override {
        ship = nullptr;
        return false;
    }
    void Setup(std::span<Units::CoreGameUnit* const>) override {}
    void Miss() {
        // The callback is moved out and the member cleared before the call. A callback that leads
        // to another Calculate can then store its successor without losing it, and a second Miss
        // finds nothing to run. The explicit reset matters because a moved-from std::function has
        // an unspecified state.
        auto pending = std::move(_pending);
        _pending = {};
        if (pending) {
            pending();
        }
    }
    int watched = 0;

private:
    std::function<void()> _pending;
};

class FakeGiveUpPanel final : public Testing::FakePanel<Core::UI::IGiveUpPanel> {};
class FakeGunFirePanel final : public Testing::FakePanel<Core::UI::IGunFirePanel> {
public:
    Menus::ButtonBase& FireButton() override {
        // The button is added on the first request and kept, so a PointerUp handler set by a test
        // sits on the same button that later callers receive.
        if (!_button) {
            _button = gameObject()->AddComponent<Menus::ButtonBase>();
        }
        return *_button;
    }
    engine::Transform* Transform() const override { return gameObject()->transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }

private:
    engine::Ref<Menus::ButtonBase> _button;
};

// The shipped boat's launcher (one torpedo a magazine) and deck machine gun
// (100 rounds) with the player's ammunition manager, a settling trajectory
// fake and the give-up and fire panels; one enemy destroyer in the level.
class Ammunition : public ::testing::Test {
public:
    // The constructor only stores the project setup. The lambda captures this and reads the
    // settings and the panel flag when the rig calls it.
    explicit Ammunition(bool withGiveUpPanel = true) {
        // The record goes behind the rig's own ones, so index 1 remains the machine gun's rounds,
        // which several tests turn premium by that index.
        rig.ammunition.AmmoConfigDatas.push_back(Premium("HeavyTorpedo"));
        rig.inventory.SetUnlocked("HeavyTorpedo");
        _withGiveUpPanel = withGiveUpPanel;
        rig.projectExtras = [this](kit::DiContainer& project) {
            // The fake screens go into the panel layer first, because the frame below is built
            // from these settings.
            for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
                if (layer.Name == Core::GameUISettings::PanelLayer) {
                    if (_withGiveUpPanel) {
                        layer.Screens.push_back(Template<FakeGiveUpPanel>("Fake.GiveUp"));
                    }
                    layer.Screens.push_back(Template<FakeGunFirePanel>("Fake.GunFire"));
                }
            }
            Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
            engine::Object::DontDestroyOnLoad(frame->gameObject());
            Core::ProjectSignals::DeclareSignals(project);
            project.BindInstance(*frame);
            project.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
            // The rewards handler looks up its inventory through this DataManager. Without the
            // rig's inventory registered here, a level resume would return before granting
            // anything.
            data.Use({&rig.inventory}, {});
            project.BindInstance(data);
        };
    }
    // The enemies list holds raw pointers, so the fixture destroys the units' objects itself. The
    // body runs before the members are destroyed, so the rig still exists at this point.
    ~Ammunition() override {
        for (Weapons::Testing::TestGameUnit* unit : enemies) {
            engine::Object::Destroy(unit->gameObject());
        }
    }

    // Premium stock survives a level start, while the stock of other ammunition is replaced by
    // what the level grants.
    static Pellan::PellanKeltaIntegration::Load::AmmoConfigData Premium(const std::string& id) {
        auto record = PlayerMissionRig::Ammo(id, true);
        record.IsPremium = true;
        return record;
    }
    // Registers a prefab assembled in code from a RectTransform and the fake panel, and returns it
    // as a screen to load on demand, so a panel needs no asset. The name is the lookup key and has
    // to differ between the two fakes.
    template <class TScreen> Lumarth::UIFramework::ScreenInfo Template(const std::string& name) {
        rig.engine.Prefabs().Register(name, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<TScreen>();
        });
        Lumarth::UIFramework::ScreenInfo info;
        info.Template = rig.engine.Prefabs().Get(name);
        info.LoadOnDemand = true;
        return info;
    }

    // Has to run before AddEnemy and Play, which use the units container and the mission it sets
    // up. A test that needs its own unlockOf assigns it first, because the function is handed to
    // the manager here.
    void Start(bool useNewConditions = false) {
        rig.Start([this](kit::DiContainer& mission) {
            Weapons::PlayerSignalDeclarations::DeclareSignals(mission);
            CoreSignals::DeclareSignals(mission);
            mission.BindInterfacesAndSelfTo<Weapons::PlayerGunSystemsManager, Core::IInitializableAfterConfig>()
                .AsSingle()
                .NonLazy();
            mission.BindInterfacesAndSelfTo<Weapons::PlayerCameraController, Core::IInitializableAfterConfig>()
                .AsSingle()
                .NonLazy();
            mission
                .BindInterfacesAndSelfTo<Weapons::PlayerVehicleInitializationHandler, Core::IInitializableAfterConfig>()
                .AsSingle()
                .NonLazy();
            mission.BindInstance<Weapons::ITorpedoTrajectoryCalculator>(trajectory);
            // Its configuration is the rig's own records, given below.
            mission.BindInterfacesAndSelfTo<PlayerAmmunitionManager>().AsSingle().NonLazy();
            mission.BindInterfacesAndSelfTo<PlayerInGameAmmunitionRewardsHandler>().AsSingle().NonLazy();
        });
        manager = &rig.mission->Resolve<PlayerAmmunitionManager>();
        manager->UseSources({&rig.ammunition, &rig.inventory, useNewConditions, false, unlockOf});
        ui = &rig.project.Resolve<Core::UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        // From here on each lose request and each ammunition switch is appended in the order it is
        // fired, so tests can compare whole sequences and not just the last value.
        losses = rig.Bus().Subscribe<CoreSignals::GameLoseRequestSignal>(
            [this](const CoreSignals::GameLoseRequestSignal& s) { lost.push_back(s.LoseType); });
        switches = rig.Bus().Subscribe<Weapons::AmmunitionSwitchedSignal>(
            [this](const Weapons::AmmunitionSwitchedSignal& s) { switched.push_back(Name(s.AmmoBlueprint)); });
        units = &rig.mission->Resolve<Units::UnitsContainer>();
        rewards = &rig.mission->Resolve<PlayerInGameAmmunitionRewardsHandler>();
        // Called by hand, because this is where the handler subscribes to the level's start. If a
        // level started earlier, the handler would hold no in-game data and would ignore every
        // resume.
        rewards->OnAllInitFinished();
    }

    // Units added before Play take the place of its default destroyer. They are named by their
    // position in the list: Enemy0, Enemy1 and so on.
    void AddEnemy(::Game::UnitType type = ::Game::UnitType::Destroyer,
                  Units::UnitNavigationSpace space = Units::UnitNavigationSpace::Naval) {
        auto* unit = Weapons::Testing::MakeTestUnit("Enemy" + std::to_string(enemies.size()), 100);
        unit->CoreGameUnit()->SetAuthoredValues(type, Units::UnitBehaviour::Enemy, space, false);
        units->AddUnit(unit->CoreGameUnit());
        enemies.push_back(unit);
    }

    // A level of `torpedoes` counted torpedoes with one enemy ship, loaded
    // and started.
    void Play(int torpedoes, LevelEnvironmentType environment = LevelEnvironmentType::Regular,
              LevelType type = LevelType::Regular) {
        mission = rig.Mission({{type, environment}});
        // The torpedo count and the counter flag are set before the level is loaded, so that
        // loading and starting already see them.
        mission->GetCurrentChunk()->RuntimeConfig->WithBaseTorpedoCount(torpedoes).WithUseTorpedoCounter(true);
        if (enemies.empty()) {
            AddEnemy();
        }
        rig.Load(*mission);
        rig.Step();
        // The hook runs when the level is loaded but not yet started, so what it fires still
        // counts in the start's grant: 5 configured torpedoes and 2 hard level ones give 7.
        if (beforeStart) {
            beforeStart();
        }
        rig.StartLevel(*mission);
        // This frame brings the second announcement of the starting ammunition, so the switch list
        // already holds two entries when Play returns.
        rig.Step();
    }
    // Needs a mission, so it can be used only after Play or after the test has set one up itself.
    LevelInGameData& Data() { return *mission->GetCurrentChunk()->InGameData(); }

    static std::string Name(const AmmoBlueprint* ammo) { return ammo != nullptr ? ammo->Identifier() : "none"; }
    // Yields null when no controller carries a gun with this identifier. Loaded and LoadedAmmo
    // dereference the result directly, so they may be asked only about guns the boat has in the
    // current level.
    IGunController* Gun(const std::string& id) {
        for (IGunController* controller : rig.Guns().GunControllers()) {
            if (controller->ControlledGun()->Identifier() == id) {
                return controller;
            }
        }
        return nullptr;
    }
    uint32_t Loaded(const std::string& gunId) { return Gun(gunId)->ControlledGun()->CurrentMagazine().Count(); }
    std::string LoadedAmmo(const std::string& gunId) {
        return Name(Gun(gunId)->ControlledGun()->CurrentMagazine().AmmoBlueprint());
    }
    // A gun without a queue and a gun with an empty queue both give an empty list here.
    std::vector<std::string> Queue(const std::string& gunId) {
        std::vector<std::string> names;
        if (const auto* queue = manager->QueueOf(Gun(gunId))) {
            for (const AmmoBlueprint* ammo : queue->ObjectList) {
                names.push_back(Name(ammo));
            }
        }
        return names;
    }
    int32_t Stock(const std::string& id) { return rig.inventory.GetInventoryFor(id); }

    // One press of the fire button, then the gun's shot delay and reload.
    void Shoot() {
        rig.Bus().Fire(Weapons::FireButtonStateChangedSignal{true});
        rig.Bus().Fire(Weapons::FireButtonStateChangedSignal{false});
        // The 2.2 seconds are converted to whole frames, rounded down. If stock remains, the
        // launcher is loaded again on return; if the shot took the last round, its magazine stays
        // empty.
        rig.Step(static_cast<int>(2.2 / PlayerMissionRig::Frame));
    }

    // Declared ahead of the rig, so it exists before the rig is constructed and until after the
    // rig is gone.
    kit::LogCapture log;
    PlayerMissionRig rig;
    FakeTrajectory trajectory;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    std::shared_ptr<MissionConfig> mission;
    PlayerAmmunitionManager* manager = nullptr;
    PlayerInGameAmmunitionRewardsHandler* rewards = nullptr;
    Data::DataManager data;
    Core::UIManager* ui = nullptr;
    Units::UnitsContainer* units = nullptr;
    std::vector<Weapons::Testing::TestGameUnit*> enemies;
    std::function<void()> beforeStart;
    // Supplies the unlock condition that decides the order within a queue. It stays unset except
    // in the test of that order.
    std::function<Pellan::PellanKeltaIntegration::Load::UnlockConfiguration(const std::string&)> unlockOf;
    std::vector<LoseType> lost;
    std::vector<std::string> switched;
    // Both subscriptions are declared after the rig and the two lists, so they are destroyed
    // before the lists their handlers write to and before the rig whose bus they use.
    kit::Disposable losses;
    kit::Disposable switches;

private:
    bool _withGiveUpPanel = true;
};

TEST_F(Ammunition, ALevelStartKeepsPremiumStockGrantsTheRestAndLoadsEveryGun) {
    const AnalyticsPlacement placement;
    // Leftovers from before the level. The 40 ordinary torpedoes must be replaced and not topped
    // up, so the stock ends at 7 and not at 47, while the 7 premium ones stay as they are.
    rig.inventory.SetInventoryFor("BasicTorpedo", 40, placement);
    rig.inventory.SetInventoryFor("7.62x51mmShell", 60, placement);
    rig.inventory.SetInventoryFor("HeavyTorpedo", 7, placement);
    Start();
    beforeStart = [this] { rig.Bus().Fire(CoreSignals::AddHardLevelTorpedoes(2)); };
    Play(5);

    EXPECT_EQ(Stock("BasicTorpedo"), 7) << "the level's 5 and the hard level's 2";
    EXPECT_EQ(Stock("7.62x51mmShell"), 0) << "not premium: given per level, and this level gives none";
    EXPECT_EQ(Stock("HeavyTorpedo"), 7) << "premium stock is kept";
    EXPECT_EQ(Stock(PlayerAmmunitionManager::AntiAirShellId), 0) << "no planes";
    EXPECT_EQ(Data().TotalTorpedoesForThisLevel, 7);
    EXPECT_EQ(Data().TorpedoesLeft, 7);

    EXPECT_EQ(Queue("TorpedoLauncher"), (std::vector<std::string>{"BasicTorpedo", "HeavyTorpedo"}));
    // A queue lists what a gun may load, not what is in stock: the rounds are at 0 here and still
    // queued, and the gun holds an empty magazine of them.
    EXPECT_EQ(Queue("BraunM2"), std::vector<std::string>{"7.62x51mmShell"});
    EXPECT_EQ(LoadedAmmo("TorpedoLauncher"), "BasicTorpedo");
    EXPECT_EQ(Loaded("TorpedoLauncher"), 1u) << "the launcher holds one torpedo";
    EXPECT_EQ(LoadedAmmo("BraunM2"), "7.62x51mmShell");
    EXPECT_EQ(Loaded("BraunM2"), 0u);
    EXPECT_EQ(Name(manager->Current()), "BasicTorpedo");
    EXPECT_EQ(Name(manager->PrimaryAmmunition()), "BasicTorpedo");
    // The three are the basic torpedo, the heavy torpedo and the machine gun's rounds; running out
    // of stock does not remove an entry.
    EXPECT_EQ(manager->AvailableAmmunitionBlueprints().size(), 3u);
    EXPECT_TRUE(manager->IsAmmoAvailable("HeavyTorpedo"));
    EXPECT_FALSE(manager->IsAmmoAvailable("GuidedTorpedo"));
    EXPECT_EQ(switched, (std::vector<std::string>{"BasicTorpedo", "BasicTorpedo"}))
        << "for the gun the level starts on, and again a frame later";
}

struct MagazineCase {
    // Also serves as the test's name suffix, so it has to be unique within the suite and made of
    // characters Google Test accepts in names.
    const char* what;
    int32_t stock;
    uint32_t loaded;
};

class MagazineSize : public Ammunition, public ::testing::WithParamInterface<MagazineCase> {};

// The expected load is the minimum of 100 and the stock: 2 gives 2, 250 gives 100, and 0 gives an
// empty magazine. The launcher holds its single torpedo in each case.
TEST_P(MagazineSize, IsTheSmallerOfTheGunsCapacityAndTheStock) {
    rig.ammunition.AmmoConfigDatas[1].IsPremium = true; // the machine gun's rounds are kept
    rig.inventory.SetInventoryFor("7.62x51mmShell", GetParam().stock, AnalyticsPlacement());
    Start();
    Play(3);
    EXPECT_EQ(Loaded("BraunM2"), GetParam().loaded);
    EXPECT_EQ(Loaded("TorpedoLauncher"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ammunition, MagazineSize,
                         ::testing::Values(MagazineCase{"LessThanItHolds", 2, 2}, MagazineCase{"ItsFill", 100, 100},
                                           MagazineCase{"MoreThanItHolds", 250, 100}, MagazineCase{"None", 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Ammunition, QueuesKeepEnabledUnlockedAmmunitionEarliestUnlockFirst) {
    using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
    using Pellan::PellanKeltaIntegration::Load::UnlockType;
    unlockOf = [](const std::string& id) {
        // Sorting by rank gives Basic (0), Heavy (2), Homing (4). Guided has rank 1 and would come
        // second, but it is never unlocked and so must not appear at all.
        const uint32_t rank = id == "HomingTorpedo" ? 4 : id == "HeavyTorpedo" ? 2 : id == "GuidedTorpedo" ? 1 : 0;
        return UnlockConfiguration::Create(UnlockType::Rank, rank);
    };
    for (const char* id : {"HomingTorpedo", "GuidedTorpedo"}) {
        rig.ammunition.AmmoConfigDatas.push_back(Premium(id));
    }
    rig.inventory.SetUnlocked("HomingTorpedo"); // Guided stays locked
    Start();
    Play(3);
    EXPECT_EQ(Queue("TorpedoLauncher"), (std::vector<std::string>{"BasicTorpedo", "HeavyTorpedo", "HomingTorpedo"}));

    rig.Bus().Fire(Weapons::AmmunitionSwitchRequestSignal{true});
    EXPECT_EQ(Name(manager->Current()), "HeavyTorpedo");
    // No frame has been stepped since the request, so the magazine changes inside the signal's
    // handling.
    EXPECT_EQ(LoadedAmmo("TorpedoLauncher"), "HeavyTorpedo") << "loaded at once";
    // The first step back goes from Heavy to Basic, the second from Basic round to Homing at the
    // end of the queue.
    rig.Bus().Fire(Weapons::AmmunitionSwitchRequestSignal{false});
    rig.Bus().Fire(Weapons::AmmunitionSwitchRequestSignal{false});
    EXPECT_EQ(Name(manager->Current()), "HomingTorpedo") << "back past the first, around";
    // The first two entries come from the level's start, the other three from one request each.
    EXPECT_EQ(switched, (std::vector<std::string>{"BasicTorpedo", "BasicTorpedo", "HeavyTorpedo", "BasicTorpedo",
                                                     "HomingTorpedo"}));
}

TEST_F(Ammunition, AQueueOfOneNeverSwitches) {
    Start();
    Play(3);
    rig.Bus().Fire(Weapons::GunSwitchRequestSignal(true));
    ASSERT_EQ(rig.CurrentGun(), "BraunM2");
    // Drops the entries made by the level's start and the gun switch, so that anything left in the
    // list could come only from the two requests below.
    switched.clear();
    rig.Bus().Fire(Weapons::AmmunitionSwitchRequestSignal{true});
    rig.Bus().Fire(Weapons::AmmunitionSwitchRequestSignal{false});
    EXPECT_TRUE(switched.empty());
    EXPECT_EQ(Name(manager->Current()), "7.62x51mmShell");
}

TEST_F(Ammunition, EveryShotSpendsOneRoundAndTheCountFollows) {
    Start();
    Play(3);
    Shoot();
    EXPECT_EQ(Stock("BasicTorpedo"), 2);
    EXPECT_EQ(Data().TorpedoesLeft, 2);
    int32_t used = 0;
    // Usage is kept per ammunition identifier, apart from the overall count of torpedoes left.
    EXPECT_TRUE(Data().TorpedoesTypesUsed.TryGetValue("BasicTorpedo", used));
    EXPECT_EQ(used, 1);
    EXPECT_EQ(Loaded("TorpedoLauncher"), 1u) << "reloaded after the reload time";
    EXPECT_TRUE(lost.empty());
}

TEST_F(Ammunition, WithoutTheCounterShotsSpendNothing) {
    Start();
    // Play turns the torpedo counter on, so this test builds its level itself and also has to add
    // the enemy that Play would supply.
    mission = rig.Mission();
    mission->GetCurrentChunk()->RuntimeConfig->WithBaseTorpedoCount(1).WithUseTorpedoCounter(false);
    AddEnemy();
    rig.Play(*mission);
    rig.Step();
    Shoot();
    Shoot();
    // Two shots against a stock of one: nothing is spent, so neither shot counts as the last one
    // and no run is watched.
    EXPECT_EQ(Stock("BasicTorpedo"), 1);
    EXPECT_EQ(trajectory.watched, 0);
}

TEST_F(Ammunition, TheOldRuleLosesWithTheLastPrimaryTorpedoOnceItsRunIsSettled) {
    rig.ammunition.AmmoConfigDatas[1].IsPremium = true;
    rig.inventory.SetInventoryFor("7.62x51mmShell", 50, AnalyticsPlacement());
    Start(/*useNewConditions=*/false);
    Play(2);
    // The stock goes from 2 to 1 here and from 1 to 0 with the next shot. Only the shot that
    // empties it has its run watched.
    Shoot();
    EXPECT_EQ(trajectory.watched, 0) << "not the last one";
    Shoot();
    EXPECT_EQ(trajectory.watched, 1);
    EXPECT_EQ(Data().TorpedoesLeft, 0);
    EXPECT_TRUE(lost.empty()) << "the last torpedo may still hit";
    EXPECT_EQ(Loaded("TorpedoLauncher"), 0u);
    EXPECT_EQ(LoadedAmmo("TorpedoLauncher"), "BasicTorpedo") << "an empty magazine of it";
    // The lose request is fired within this call, so the check below needs no frame in between.
    trajectory.Miss();
    EXPECT_EQ(lost, std::vector<LoseType>{LoseType::TorpedoFinished}) << "shells left change nothing";
}

TEST_F(Ammunition, TheNewRuleOffersToGiveUpAndTurnsToTheShellsLeft) {
    rig.ammunition.AmmoConfigDatas[1].IsPremium = true;
    rig.inventory.SetInventoryFor("7.62x51mmShell", 50, AnalyticsPlacement());
    Start(/*useNewConditions=*/true);
    Play(1);
    bool released = false;
    // The test opens the panel itself to reach its button, and the handler records whether the
    // offer releases the button.
    ui->TryOpen<Core::UI::IGunFirePanel>()->FireButton().PointerUp = [&] { released = true; };
    Shoot();
    // Unlike the old rule's lose request, the offer waits for the next frame, hence the checks on
    // either side of the step.
    trajectory.Miss();
    EXPECT_FALSE(ui->IsOpen<Core::UI::IGiveUpPanel>()) << "a frame later";
    rig.Step();
    EXPECT_TRUE(ui->IsOpen<Core::UI::IGiveUpPanel>());
    EXPECT_TRUE(released) << "the fire button lets go";
    EXPECT_TRUE(lost.empty());
    // The search passes the launcher's basic and heavy torpedoes, both at 0, and then moves to the
    // next gun, where 50 rounds are left.
    EXPECT_EQ(rig.CurrentGun(), "BraunM2") << "the launcher's heavy torpedoes are out too";
    EXPECT_EQ(Name(manager->Current()), "7.62x51mmShell");

    // The level's end closes the offer.
    rig.Bus().Fire(Core::LevelEndedSignal(false, mission->GetCurrentChunk()->InGameData(), LoseType::None, false));
    EXPECT_FALSE(ui->IsOpen<Core::UI::IGiveUpPanel>());
}

TEST_F(Ammunition, TheNewRuleTurnsToPremiumTorpedoesOfTheSameGunFirst) {
    // With two heavy torpedoes left, the search finds stock in the launcher's own queue and never
    // has to change guns.
    rig.inventory.SetInventoryFor("HeavyTorpedo", 2, AnalyticsPlacement());
    Start(/*useNewConditions=*/true);
    Play(1);
    Shoot();
    trajectory.Miss();
    rig.Step();
    EXPECT_TRUE(ui->IsOpen<Core::UI::IGiveUpPanel>());
    EXPECT_EQ(rig.CurrentGun(), "TorpedoLauncher");
    EXPECT_EQ(Name(manager->Current()), "HeavyTorpedo");
    // Loaded after a single frame, so turning to other ammunition does not wait for a reload.
    EXPECT_EQ(Loaded("TorpedoLauncher"), 1u);
}

TEST_F(Ammunition, TheNewRuleLosesWithTheVeryLastRoundOfAll) {
    // No premium stock is set here, and the machine gun's rounds are not premium, so the level
    // start leaves them at 0. After the one torpedo there is nothing to turn to, and the loss
    // comes without an offer.
    Start(/*useNewConditions=*/true);
    Play(1);
    Shoot();
    EXPECT_TRUE(lost.empty());
    trajectory.Miss();
    EXPECT_EQ(lost, std::vector<LoseType>{LoseType::TorpedoFinished});
    // An offer would open a frame after the miss, so frames are stepped before checking that none
    // did.
    rig.Step(2);
    EXPECT_FALSE(ui->IsOpen<Core::UI::IGiveUpPanel>());
}

// The search for ammunition with stock once stopped only at a gun with
// stock: with the stock in a gun the vehicle's environment blocks it went
// round for ever.
TEST_F(Ammunition, TheGiveUpSearchStopsAfterOnePassWhenNoReachableGunHasStock) {
    rig.ammunition.AmmoConfigDatas[1].IsPremium = true;
    rig.inventory.SetInventoryFor("7.62x51mmShell", 50, AnalyticsPlacement());
    Start(/*useNewConditions=*/true);
    // The 50 shells still count as ammunition left, so the level is not lost at once, but the only
    // gun that loads them is blocked here. The search finds the launcher's queue empty, logs that,
    // and leaves the launcher current.
    Play(1, LevelEnvironmentType::Underwater);
    ASSERT_EQ(rig.Guns().ActiveGunCount(), 1) << "the deck gun cannot fire under water";
    Shoot();
    trajectory.Miss();
    rig.Step();
    EXPECT_TRUE(ui->IsOpen<Core::UI::IGiveUpPanel>()) << "giving up is the way out";
    EXPECT_TRUE(lost.empty());
    EXPECT_EQ(rig.CurrentGun(), "TorpedoLauncher");
    EXPECT_TRUE(log.Contains("no gun within reach has ammunition left"));
}

TEST(AmmunitionGiveUp, WithoutAGiveUpPanelTheOfferLosesTheLevel) {
    // The panel is left out through a constructor argument, which TEST_F cannot pass, so the
    // fixture is created by hand. TestBody is pure virtual in testing::Test and needs an empty
    // override before the type can be instantiated.
    struct Fixture : Ammunition {
        Fixture() : Ammunition(false) {}
        void TestBody() override {}
    } f;
    f.rig.ammunition.AmmoConfigDatas[1].IsPremium = true;
    f.rig.inventory.SetInventoryFor("7.62x51mmShell", 50, AnalyticsPlacement());
    f.Start(/*useNewConditions=*/true);
    f.Play(1);
    f.Shoot();
    f.trajectory.Miss();
    f.rig.Step();
    // The situation is the one that opens the panel in the other tests. With no panel to open, the
    // player could not answer, so the offer turns into the same lose request as an outright loss.
    EXPECT_EQ(f.lost, std::vector<LoseType>{LoseType::TorpedoFinished});
}

TEST_F(Ammunition, ASettledRunAfterTheLevelEndedIsNotActedOn) {
    Start();
    Play(1);
    Shoot();
    // The level ends while the last torpedo is still running. The miss that would otherwise cause
    // a lose request must then have no effect.
    rig.Bus().Fire(Core::LevelEndedSignal(true, mission->GetCurrentChunk()->InGameData(), LoseType::None, false));
    trajectory.Miss();
    EXPECT_TRUE(lost.empty());
}

TEST_F(Ammunition, StockAddedDuringTheLevelReloadsTheEmptyGun) {
    Start();
    Play(1);
    // Spends the level's only torpedo, so the magazine is still empty after the full wait.
    Shoot();
    ASSERT_EQ(Loaded("TorpedoLauncher"), 0u);
    // New stock starts an ordinary reload and does not fill the magazine at once, which is why the
    // gun is checked both before and after 2.1 seconds.
    rig.inventory.AddToInventory("BasicTorpedo", 2, AnalyticsPlacement());
    EXPECT_EQ(Loaded("TorpedoLauncher"), 0u) << "a normal reload";
    rig.Step(static_cast<int>(2.1 / PlayerMissionRig::Frame));
    EXPECT_EQ(Loaded("TorpedoLauncher"), 1u);
    EXPECT_EQ(LoadedAmmo("TorpedoLauncher"), "BasicTorpedo");
}

TEST_F(Ammunition, AntiAirShellsComeSixAPlaneOrWithoutLimitInABonusLevel) {
    rig.ammunition.AmmoConfigDatas.push_back(PlayerMissionRig::Ammo(PlayerAmmunitionManager::AntiAirShellId, true));
    Start();
    // Five planes at six shells each make the 30 expected below. With the enemy list no longer
    // empty, Play adds no destroyer.
    for (int i = 0; i < 5; ++i) {
        AddEnemy(::Game::UnitType::Plane1, Units::UnitNavigationSpace::Aerial);
    }
    Play(3);
    EXPECT_EQ(Stock(PlayerAmmunitionManager::AntiAirShellId), 30);
    rig.Unload();
    rig.Step();
    // The same five planes are still listed, so only the level type differs: the grant is now the
    // largest int32 value and no longer depends on the number of planes.
    Play(3, LevelEnvironmentType::Regular, LevelType::BonusPlaneHunt);
    EXPECT_EQ(Stock(PlayerAmmunitionManager::AntiAirShellId), std::numeric_limits<int32_t>::max());
}

// The flak gun's shells ship now: a bonus plane hunt grants them without
// limit, and its continue rewards them and makes them current on that gun.
TEST_F(Ammunition, ABonusHuntsContinueRewardsTheFlakGunsShells) {
    rig.weapons.WeaponConfigurations.push_back(PlayerMissionRig::Weapon("FlakGun", true));
    // A boat of the launcher and the flak gun: the machine gun would serve a
    // plane hunt too.
    rig.vehicles.VehicleConfigurations[0].EnabledGuns = {"TorpedoLauncher", "FlakGun"};
    rig.guns.SetUnlocked("FlakGun");
    rig.ammunition.AmmoConfigDatas.push_back(PlayerMissionRig::Ammo(PlayerAmmunitionManager::AntiAirShellId, true));
    rig.inventory.SetUnlocked(PlayerAmmunitionManager::AntiAirShellId);
    Start();
    // The flak gun needs a slot of its category on the boat, and it is added before Play loads the
    // level.
    rig.AddSlotsToTheBoat({Weapons::GunCategory::AntiAir});
    AddEnemy(::Game::UnitType::Plane1, Units::UnitNavigationSpace::Aerial);
    Play(3, LevelEnvironmentType::Regular, LevelType::BonusPlaneHunt);
    ASSERT_NE(Gun("FlakGun"), nullptr) << "the flak gun serves in plane hunts";
    EXPECT_EQ(Queue("FlakGun"), std::vector<std::string>{PlayerAmmunitionManager::AntiAirShellId});
    EXPECT_EQ(Stock(PlayerAmmunitionManager::AntiAirShellId), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(rig.CurrentGun(), "FlakGun") << "the only gun a plane hunt allows";
    // A bonus level rewards the bonus ammunition and not the boat's primary one. The flak gun
    // already has it current, so the walk ends at its first comparison without a switch request.
    rig.Bus().Fire(LevelResumeSignal(LoseType::TorpedoFinished, 3));
    EXPECT_EQ(rig.CurrentGun(), "FlakGun");
    EXPECT_EQ(Name(manager->Current()), PlayerAmmunitionManager::AntiAirShellId);
    EXPECT_EQ(LoadedAmmo("FlakGun"), PlayerAmmunitionManager::AntiAirShellId);
}

TEST_F(Ammunition, AContinuesTorpedoesArriveAndTheLauncherIsMadeCurrentWithThem) {
    Start();
    Play(1);
    Shoot();
    rig.Bus().Fire(Weapons::GunSwitchRequestSignal(true));
    ASSERT_EQ(rig.CurrentGun(), "BraunM2");
    // The only torpedo is spent, so the stock goes from 0 to 3 and the level's total from 1 to 4.
    // The walk starts at the machine gun, whose single queue entry does not match, and one gun
    // switch brings it to the launcher.
    rig.Bus().Fire(LevelResumeSignal(LoseType::TorpedoFinished, 3));
    EXPECT_EQ(Stock("BasicTorpedo"), 3);
    EXPECT_EQ(Data().TotalTorpedoesForThisLevel, 4);
    EXPECT_EQ(Data().RewardedTorpedoCount, 3);
    EXPECT_EQ(rig.CurrentGun(), "TorpedoLauncher");
    EXPECT_EQ(Name(manager->Current()), "BasicTorpedo");
    EXPECT_EQ(Loaded("TorpedoLauncher"), 0u) << "its empty magazine of them reloads";
    rig.Step(static_cast<int>(2.1 / PlayerMissionRig::Frame));
    EXPECT_EQ(Loaded("TorpedoLauncher"), 1u);
}

// The walk to the rewarded ammunition once stopped only there: with no gun
// that loads it, it went round for ever.
TEST_F(Ammunition, AContinuesRewardThatNoGunLoadsEndsTheWalkAfterOnePass) {
    // With the machine gun as the only gun, nothing on the boat can load the torpedoes the level
    // grants.
    rig.vehicles.VehicleConfigurations[0].EnabledGuns = {"BraunM2"};
    Start();
    Play(1);
    ASSERT_EQ(rig.CurrentGun(), "BraunM2");
    rig.Bus().Fire(LevelResumeSignal(LoseType::TorpedoFinished, 3));
    // The level's own torpedo was never fired, so 1 and the 3 rewarded make 4. The walk makes one
    // pass over the single gun and ends with its rounds still current.
    EXPECT_EQ(Stock("BasicTorpedo"), 4) << "the torpedoes are the player's, whatever carries them";
    EXPECT_EQ(Name(manager->Current()), "7.62x51mmShell");
}

} // namespace
} // namespace Game::Player::PlayerAmmunitionManager_test
