/*
 * Tests how boosters are offered before a level starts, mostly by running a real manager in a
 * mission scene. The fixture binds a screen frame, an action queue and two fake popups, and a test
 * fills the booster lists, calls Manager(), builds a Mission() and passes it to Load(), which
 * fires the load request and steps frames. The results are read from the properties of the open
 * choice screen and from signals recorded off the bus. The list and config settings that shape the
 * options have to be in place before Load(). The last group of tests checks accent priorities,
 * forced types and load-out arithmetic by direct calls, with no screens.
 */
#include "game/battle/player/boosters/BoostersManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/level/LevelDefinitionConfig.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/hud/types/IBoosterPreLevelScreen.h"
#include "game/battle/hud/types/IHardLevelScreen.h"
#include "game/battle/player/boosters/LevelBasedBoosterRequester.h"
#include "game/battle/player/boosters/LoadOutBoosterHandler.h"
#include "game/battle/player/boosters/LoadOutUtil.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/core/flow/ActionQueue.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/core/ui/UISettings.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"
#include "game/data/config/sections/boosters/BoostersConfigDeserialized.h"
#include "game/data/config/sections/boosters/BoostersConfiguration.h"
#include "game/data/config/sections/lootbox/LoadOutEconomyConfiguration.h"
#include "game/data/player/DataManager.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player::BoostersManager_test {
namespace {

using namespace Pellan::PellanKeltaIntegration::Load;
using Core::MissionProgressType;

// The choice screen: remembers what it was opened with; the test presses.
class FakeChoiceScreen final : public Lumarth::UIFramework::UIScreen<Core::UI::BoostersPreLevelScreenProperties>,
                               public Core::UI::IBoosterPreLevelScreen {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
    bool ShowBackground() const override { return false; }
};

// The hard-level offer: the torpedoes are taken when `take` says so.
class FakeHardLevelScreen final : public Lumarth::UIFramework::UIScreen<Core::UI::HardLevelScreenProperties>,
                                  public Core::UI::IHardLevelScreen {
public:
    // Static because the prefab creates the screen while a level loads, so a test has no instance
    // to configure beforehand. The values outlive a test, which is why the fixture constructor
    // resets both.
    static inline bool take = true;
    static inline int offered = 0;
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
    bool ShowBackground() const override { return false; }
    // Answers at once in place of a player: the offer is counted, the screen closes itself, and
    // the current value of `take` is the result. The cancellation token is ignored because nothing
    // here waits.
    kit::Task<bool> HandleHardLevelTorpedoes(kit::CancellationToken) override {
        ++offered;
        UI_Close();
        co_return take;
    }
};

// Forces the listed types and asks for one accent.
class FakeRequester final : public IBoosterRequester {
public:
    // Returned whatever the level or the possible rows are, so a test must list only types that
    // its own rows contain to keep the interface's rule.
    std::vector<BoosterType> forced;
    // Starts as the "no request" pair, so no option is accented on its behalf until a test sets a
    // type with a lower number.
    AccentRequest accent{BoosterType::Undefined, NoAccentPriority};
    std::vector<BoosterType> GetRequestedBoosters(const LevelRuntimeConfig&, const std::vector<const BoosterConfig*>&) override {
        return forced;
    }
    AccentRequest GetAccentRequest(const LevelRuntimeConfig&, const std::vector<std::shared_ptr<BoosterOptionData>>&) override {
        return accent;
    }
};

// The default unlock level of 1 is below the fixture's default player level of 3, so a row counts
// as unlocked unless a test passes a higher level, as the teaser and raid tests do.
BoosterConfig Row(BoosterType type, int32_t orderPriority, bool alwaysShown = false, int32_t unlockLevel = 1) {
    BoosterConfig row;
    row.Type = type;
    row.IsActive = true;
    row.OrderPriority = orderPriority;
    row.AlwaysShown = alwaysShown;
    row.UnlockLevel = unlockLevel;
    return row;
}

// Keeps the order of the options, so comparing the result with a list checks the display order as
// well as the contents.
std::vector<BoosterType> Types(const std::vector<std::shared_ptr<BoosterOptionData>>& options) {
    std::vector<BoosterType> types;
    for (const auto& option : options) {
        types.push_back(option->Type);
    }
    return types;
}

// One chunk of a test mission.
struct Level {
    LevelEnvironmentType environment = LevelEnvironmentType::Regular;
    // Empty means that Mission() leaves the skybox of the level config untouched.
    std::string skybox;
    bool hard = false;
    LevelType type = LevelType::Regular;
};

// The shipped boat in a mission scene with the screen frame, the action
// queue and a manager over the test's own booster list; the player has
// finished three missions.
class Boosters : public ::testing::Test {
protected:
    // The order matters: the statics and the random seed are reset first, the container hook is
    // set before the rig starts, and the screen manager is resolved after that, since the hook is
    // what binds it. The signal subscriptions come last because they need the running bus.
    Boosters() {
        FakeHardLevelScreen::take = true;
        FakeHardLevelScreen::offered = 0;
        // A fixed seed makes the random draws the same on each run, so a failing draw can be
        // reproduced.
        kit::EngineRandom::Shared().InitState(7);
        rig.projectExtras = [this](kit::DiContainer& project) {
            std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
            // The layer is taken by reference because the fake screens have to land in the
            // settings themselves, and before BuildUIFrame() builds the frame from them. Both
            // fakes report the popup type, so they go into the popup layer.
            for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
                if (layer.Name == Core::GameUISettings::PopupLayer) {
                    layer.Screens.push_back(Template<FakeChoiceScreen>("Fake.Choice"));
                    layer.Screens.push_back(Template<FakeHardLevelScreen>("Fake.HardLevel"));
                }
            }
            Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
            engine::Object::DontDestroyOnLoad(frame->gameObject());
            Core::ProjectSignals::DeclareSignals(project);
            CoreSignals::DeclareSignals(project);
            project.BindInstance(*frame);
            project.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
            project.BindInterfacesAndSelfTo<Core::ActionQueue>().AsSingle().NonLazy();
            data.Use({&rig.inventory}, {});
            project.BindInstance(data);
        };
        rig.Start();
        ui = &rig.project.Resolve<Core::UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        // Makes "Night" the one dark skybox that the thermal vision cases in EnvironmentRules can
        // match; "Day" is deliberately absent from the list.
        levels.darkSkyboxes = {"Night"};
        // The locked teaser is off by default, so a test that wants one switches it on itself.
        boosters.ShowLockedBooster = false;
        // The two handlers append in firing order, which lets a test compare whole sequences, or
        // clear the vector and look at what one later step fired.
        subscriptions.Add(rig.Bus().Subscribe<CoreSignals::ApplyBoosterSignal>(
            [this](const CoreSignals::ApplyBoosterSignal& signal) { applied.push_back(signal.BoosterType()); }));
        subscriptions.Add(rig.Bus().Subscribe<CoreSignals::AddHardLevelTorpedoes>(
            [this](const CoreSignals::AddHardLevelTorpedoes& signal) { hardTorpedoes.push_back(signal.TorpedoesNum); }));
    }

    // Registers a prefab that builds the screen from code and wraps it as an on-demand entry for a
    // layer. The name is the key under which the prefab is fetched again, so each screen type
    // needs its own.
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

    // The manager with `requesters` (the fake one unless given) and the guns
    // of the rig, or none.
    BoostersManager& Manager(std::vector<IBoosterRequester*> requesters = {}, bool withGuns = true) {
        if (requesters.empty()) {
            requesters = {&requester};
        }
        // The manager receives plain pointers to fixture members, so it must not outlive the
        // fixture; the requesters passed in must stay alive just as long.
        manager = std::make_unique<BoostersManager>(rig.Bus(), ui, nullptr, &levels, requesters,
                                                    &rig.project.Resolve<Core::ActionQueue>(),
                                                    withGuns ? &rig.Guns() : nullptr);
        // The provider is chosen by mission type each time the callback runs, and the request is
        // noted so that a test can check which list was asked for. The explicit reference return
        // type is needed: a deduced one would return a copy of the list object.
        manager->UseConfiguration(boosters, &loadOut, [this](MissionProgressType type) -> IBoosterConfigProvider& {
            askedProviders.push_back(type);
            return type == MissionProgressType::RaidEvent ? raid : regular;
        });
        return *manager;
    }

    // Each chunk gets 10 base torpedoes, the number behind the load-out expectations: a 1.5
    // multiplier gives 15, so 5 extra. The player level defaults to 3, which decides what counts
    // as unlocked and is compared with the start level.
    std::shared_ptr<MissionConfig> Mission(std::vector<Level> chunks = {Level{}},
                                           MissionProgressType progress = MissionProgressType::Regular,
                                           int32_t playerLevel = 3) {
        std::vector<std::shared_ptr<LevelRuntimeConfig>> records;
        for (const Level& chunk : chunks) {
            LevelConfig level;
            level.EnvironmentType = chunk.environment;
            if (!chunk.skybox.empty()) {
                level.Skybox = chunk.skybox;
            }
            level.InitialCameraPosition = engine::Vector3(10.0f, 7.0f, -20.0f);
            auto runtime = std::make_shared<LevelRuntimeConfig>(LevelIdentifier(1, chunk.type), level);
            runtime->WithPlayerLevel(playerLevel, playerLevel + 1);
            runtime->IsHardLevel = chunk.hard;
            runtime->WithBaseTorpedoCount(10);
            records.push_back(runtime);
        }
        auto made = std::make_shared<MissionConfig>(progress, playerLevel, records);
        made->SetVehicleData(std::make_shared<MissionVehicleData>(rig.blueprint, 1000, 1000));
        return made;
    }
    // The load request, then frames until the guns are fitted and the
    // queued screens had their turn.
    void Load(MissionConfig& mission, std::shared_ptr<MissionChunkData> chunk = nullptr, bool transition = false) {
        // Without an explicit chunk the mission's current one is requested. When a chunk is given
        // the mission argument is not consulted, so the caller must pass a chunk that belongs to
        // it.
        rig.Bus().Fire(LevelLoadRequestSignal(chunk ? chunk : mission.GetCurrentChunk(), transition));
        rig.Step(5);
    }
    // Null means that no choice is open, and tests rely on that to check both that the screen
    // closed and that it did not appear. The cast goes from the interface to the concrete fake
    // because the properties live on its other base class.
    FakeChoiceScreen* Choice() {
        Core::UI::IBoosterPreLevelScreen* screen = nullptr;
        if (!ui->IsOpen<Core::UI::IBoosterPreLevelScreen>() || !ui->TryGetScreen(screen)) {
            return nullptr;
        }
        return dynamic_cast<FakeChoiceScreen*>(screen);
    }

    Weapons::Testing::PlayerMissionRig rig;
    Data::DataManager data;
    Core::UIManager* ui = nullptr;
    LevelDefinitionConfig levels;
    BoostersConfiguration boosters;
    LoadOutEconomyConfiguration loadOut;
    BoostersConfigDeserialized regular;
    BoostersConfigDeserialized raid;
    FakeRequester requester;
    // Declared after the rig, configurations and requester it points to. Members are destroyed in
    // reverse order, so the manager goes first; moving it above them would leave it with dangling
    // pointers during teardown.
    std::unique_ptr<BoostersManager> manager;
    std::vector<MissionProgressType> askedProviders;
    std::vector<BoosterType> applied;
    std::vector<int32_t> hardTorpedoes;
    // Declared last so that it is destroyed first, ahead of the vectors that the signal handlers
    // write to.
    kit::CompositeDisposable subscriptions;
};

// With a limit of 2 and three options, the first press must leave the screen open and the second
// must close it. Options 0 and 2 are pressed, so the recorded signals also show that the pressed
// option is applied, not simply the next in the list.
TEST_F(Boosters, TheChoiceShowsTheOptionsAndClosesAfterTheActivationLimit) {
    regular.Boosters = {Row(BoosterType::Armor, 1), Row(BoosterType::InstantReload, 2), Row(BoosterType::AirSupport, 3)};
    boosters.MaxBoostersPerLevel = 2;
    Manager();
    auto mission = Mission();
    Load(*mission);
    FakeChoiceScreen* screen = Choice();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Properties);
    EXPECT_EQ(Types(screen->Properties->Boosters),
              (std::vector<BoosterType>{BoosterType::Armor, BoosterType::InstantReload, BoosterType::AirSupport}));
    EXPECT_EQ(screen->Properties->PossibleBoosters.size(), 3u);

    screen->Properties->OnBoosterActivated(screen->Properties->Boosters[0]);
    rig.Step(3);
    EXPECT_NE(Choice(), nullptr) << "one of two activations";
    screen->Properties->OnBoosterActivated(screen->Properties->Boosters[2]);
    rig.Step(3);
    EXPECT_EQ(Choice(), nullptr) << "the limit closes the screen";
    EXPECT_EQ(applied, (std::vector<BoosterType>{BoosterType::Armor, BoosterType::AirSupport}));
    EXPECT_EQ(manager->ActiveBoosters().size(), 2u);
    // An action that stayed active after the screen closed would hold up whatever is queued behind
    // it.
    EXPECT_FALSE(rig.project.Resolve<Core::ActionQueue>().IsActive()) << "the choice's action has ended";
}

TEST_F(Boosters, OptionTables) {
    struct Case {
        std::string name;
        std::vector<BoosterConfig> rows;
        int32_t amount;
        bool showLocked;
        std::vector<BoosterType> forced;
        BoosterType accentRequest;
        std::vector<BoosterType> expected;
        std::vector<bool> locked;
        BoosterType accented;
    };
    // In the first case three rows are always shown but there are two slots: priorities 5 and 3
    // win over 1, then the winners are displayed in ascending order, 3 before 5. In the last case
    // the player is level 3, so the rows unlocking at 9 and 12 are locked; the nearer one, 9,
    // becomes the teaser and takes one of the three slots.
    const std::vector<Case> cases = {
        {"forced rows over the slots: the highest order priorities, shown by order priority",
         {Row(BoosterType::AirSupport, 1, true), Row(BoosterType::Armor, 5, true),
          Row(BoosterType::InstantReload, 3, true), Row(BoosterType::ThermalVision, 9)},
         2, false, {}, BoosterType::Armor,
         {BoosterType::InstantReload, BoosterType::Armor}, {false, false}, BoosterType::Armor},
        {"a requested row beats an unforced one",
         {Row(BoosterType::AirSupport, 1), Row(BoosterType::Armor, 2), Row(BoosterType::InstantReload, 3)},
         1, false, {BoosterType::InstantReload}, BoosterType::Undefined,
         {BoosterType::InstantReload}, {false}, BoosterType::Undefined},
        {"too few rows: every one of them",
         {Row(BoosterType::AirSupport, 2), Row(BoosterType::Armor, 1, true)},
         3, false, {}, BoosterType::Undefined,
         {BoosterType::Armor, BoosterType::AirSupport}, {false, false}, BoosterType::Undefined},
        {"a locked teaser comes first and is never accented",
         {Row(BoosterType::Armor, 1), Row(BoosterType::InstantReload, 2), Row(BoosterType::AirSupport, 0, false, 12),
          Row(BoosterType::ThermalVision, 0, false, 9)},
         3, true, {}, BoosterType::ThermalVision,
         {BoosterType::ThermalVision, BoosterType::Armor, BoosterType::InstantReload}, {true, false, false},
         BoosterType::Undefined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        regular.Boosters = c.rows;
        boosters.PreLevelBoostersAmount = c.amount;
        boosters.ShowLockedBooster = c.showLocked;
        requester.forced = c.forced;
        // Priority 1 beats the "no request" value of 1000, so when a case asks for an accent and
        // gets none, the reason is the option itself and not a lost comparison.
        requester.accent = {c.accentRequest, 1};
        Manager();
        auto mission = Mission();
        Load(*mission);
        FakeChoiceScreen* screen = Choice();
        ASSERT_NE(screen, nullptr);
        const auto& options = screen->Properties->Boosters;
        EXPECT_EQ(Types(options), c.expected);
        std::vector<bool> locked;
        BoosterType accented = BoosterType::Undefined;
        int accents = 0;
        for (const auto& option : options) {
            locked.push_back(option->Locked);
            if (option->Accented) {
                accented = option->Type;
                ++accents;
            }
        }
        EXPECT_EQ(locked, c.locked);
        EXPECT_EQ(accented, c.accented);
        // Counted separately because the loop keeps just the last accented type and would hide a
        // second accent.
        EXPECT_LE(accents, 1);
        // The screen has to be gone before the next case, otherwise Choice() could return this
        // case's screen and its old options.
        screen->Properties->OnContinue();
        rig.Step(3);
        ASSERT_EQ(Choice(), nullptr);
    }
}

TEST_F(Boosters, ARandomDrawKeepsTheForcedRowsAndDrawsTheRestOnceEach) {
    regular.Boosters = {Row(BoosterType::AirSupport, 1), Row(BoosterType::Armor, 2, true),
                        Row(BoosterType::InstantReload, 3), Row(BoosterType::ThermalVision, 4),
                        Row(BoosterType::DoubleTorpedoes, 5)};
    Manager();
    auto mission = Mission();
    Load(*mission);
    const std::vector<BoostersManager::Row> possible =
        manager->GetPossibleLevelBoosters(*mission->GetCurrentChunk(), MissionProgressType::Regular, 4);
    ASSERT_EQ(possible.size(), 5u);
    const std::vector<BoostersManager::Row> forced = manager->GetForcedBoosters(*mission->GetCurrentChunk(), possible);
    // One of the three slots goes to the forced row, leaving two for the four other rows, which
    // makes six possible pairs. Twenty draws give a repeated row or a second Armor many chances to
    // show up.
    for (int draw = 0; draw < 20; ++draw) {
        std::vector<BoostersManager::Row> picks = manager->GetRandomBoosters(3, possible, forced);
        ASSERT_EQ(picks.size(), 3u);
        EXPECT_EQ(picks.front()->Type, BoosterType::Armor) << "the forced row first";
        EXPECT_NE(picks[1], picks[2]);
        EXPECT_NE(picks[1]->Type, BoosterType::Armor);
    }
}

TEST_F(Boosters, ARaidMissionOffersTheRaidListWithoutUnlockFilterOrTeaser) {
    regular.Boosters = {Row(BoosterType::Armor, 1)};
    // Both rows unlock far above the player's level of 3 and the teaser is switched on, so under
    // the regular rules they would be left out or shown as locked.
    raid.Boosters = {Row(BoosterType::AirSupport, 1, false, 40), Row(BoosterType::InstantReload, 2, false, 30)};
    boosters.ShowLockedBooster = true;
    Manager();
    auto mission = Mission({Level{}}, MissionProgressType::RaidEvent);
    Load(*mission);
    EXPECT_EQ(askedProviders, std::vector<MissionProgressType>{MissionProgressType::RaidEvent});
    FakeChoiceScreen* screen = Choice();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Types(screen->Properties->Boosters),
              (std::vector<BoosterType>{BoosterType::AirSupport, BoosterType::InstantReload}));
    for (const auto& option : screen->Properties->Boosters) {
        EXPECT_FALSE(option->Locked);
    }
}

TEST_F(Boosters, EnvironmentRules) {
    struct Case {
        BoosterType type;
        LevelEnvironmentType environment;
        std::string skybox;
        bool limitation;
        bool allowed;
    };
    // Thermal vision has the most conditions: underwater refuses it even with a dark skybox;
    // elsewhere it is allowed while the limitation is off; with the limitation on it needs a dark
    // skybox ("Night" passes, "Day" does not) or a night vision environment. Armor has no such
    // limit and is allowed underwater, where air support is not.
    const std::vector<Case> cases = {
        {BoosterType::Undefined, LevelEnvironmentType::Regular, "", false, false},
        {BoosterType::AirSupport, LevelEnvironmentType::Regular, "", false, true},
        {BoosterType::AirSupport, LevelEnvironmentType::Underwater, "", false, false},
        {BoosterType::ThermalVision, LevelEnvironmentType::Underwater, "Night", false, false},
        {BoosterType::ThermalVision, LevelEnvironmentType::Regular, "Day", false, true},
        {BoosterType::ThermalVision, LevelEnvironmentType::Regular, "Day", true, false},
        {BoosterType::ThermalVision, LevelEnvironmentType::Regular, "Night", true, true},
        {BoosterType::ThermalVision, LevelEnvironmentType::NightVision, "", true, true},
        {BoosterType::DoubleTorpedoes, LevelEnvironmentType::Regular, "", false, true},
        {BoosterType::MaxTorpedoSpeed, LevelEnvironmentType::Regular, "", false, true},
        {BoosterType::Armor, LevelEnvironmentType::Underwater, "", false, true},
    };
    Manager();
    auto played = Mission();
    Load(*played); // the boat's guns are fitted: its launcher has torpedoes
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SCOPED_TRACE(c.skybox);
        // Changed after the manager was configured, so the expectations hold only if the manager
        // reads the live configuration rather than values taken at setup.
        boosters.SkyboxLimitationForThermal = c.limitation;
        auto mission = Mission({Level{c.environment, c.skybox}});
        EXPECT_EQ(manager->IsBoosterAllowed(c.type, *mission->GetCurrentChunk()), c.allowed);
    }
}

TEST_F(Boosters, TorpedoBoostersNeedATorpedoAmongThePlayersGuns) {
    // Must be set before Load(), during which the guns are fitted from the vehicle's
    // configuration.
    rig.vehicles.VehicleConfigurations[0].EnabledGuns = {"BraunM2"};
    regular.Boosters = {Row(BoosterType::DoubleTorpedoes, 1), Row(BoosterType::MaxTorpedoSpeed, 2),
                        Row(BoosterType::Armor, 3)};
    Manager();
    auto mission = Mission();
    Load(*mission);
    // Without this check the test could pass for the wrong reason, with the torpedo boosters
    // missing because the guns had not come up yet.
    ASSERT_TRUE(rig.Guns().IsInitialized());
    FakeChoiceScreen* screen = Choice();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Types(screen->Properties->Boosters), std::vector<BoosterType>{BoosterType::Armor});
}

TEST_F(Boosters, WithoutPreChunkBoostersAChunkTransitionReappliesTheMissionsBoosters) {
    regular.Boosters = {Row(BoosterType::BiggerLoadOut, 1), Row(BoosterType::Armor, 2)};
    loadOut.GetDeserialized().SupplyConfigs = {};
    LoadOutSupplyConfig bigger;
    bigger.SupplyType = LoadOutSupplyType::Bigger;
    bigger.Multiplier = 1.5f;
    loadOut.GetDeserialized().SupplyConfigs.push_back(bigger);
    boosters.UsePreChunkBoosters = false;
    // Nothing hands this handler to the manager: the two share just the signal bus. It has to
    // exist before the booster is pressed and stay alive through the second load.
    LoadOutBoosterHandler loadOutHandler(rig.Bus());
    loadOutHandler.OnAllInitFinished();
    Manager();
    auto mission = Mission({Level{}, Level{}});
    const auto chunks = mission->AllChunks();
    Load(*mission, chunks[0]);
    FakeChoiceScreen* screen = Choice();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Properties->Boosters.front()->Type, BoosterType::BiggerLoadOut);
    EXPECT_EQ(screen->Properties->Boosters.front()->Amount, 5) << "ceil(1.5 x 10) - 10";
    screen->Properties->OnBoosterActivated(screen->Properties->Boosters.front());
    rig.Step(3);
    EXPECT_EQ(chunks[0]->RuntimeConfig->AdditionalTorpedoCount, 5);

    // Cleared so that the next check sees only what the transition itself fires. Armor was offered
    // but not pressed, so it must not appear there.
    applied.clear();
    Load(*mission, chunks[1], true);
    EXPECT_EQ(applied, std::vector<BoosterType>{BoosterType::BiggerLoadOut});
    EXPECT_EQ(chunks[1]->RuntimeConfig->AdditionalTorpedoCount, 5) << "the new chunk gets the amount too";
    EXPECT_EQ(Choice(), nullptr) << "no second choice";
}

TEST_F(Boosters, TheHardLevelOfferComesBeforeEveryChunkOfAHardMission) {
    regular.Boosters = {};
    boosters.ShouldDisplayHardLevelTorpedoesScreen = true;
    boosters.HardLevelTorpedoes = 4;
    Manager();
    // The first chunk is regular and the second hard. Loading both shows that the offer depends on
    // the mission as a whole and not on the chunk being loaded.
    auto mission = Mission({Level{}, Level{LevelEnvironmentType::Regular, "", true}});
    const auto chunks = mission->AllChunks();
    Load(*mission, chunks[0]);
    Load(*mission, chunks[1], true);
    EXPECT_EQ(FakeHardLevelScreen::offered, 2) << "the mission has a hard chunk, so each of its chunks offers";
    EXPECT_EQ(hardTorpedoes, (std::vector<int32_t>{4, 4}));

    FakeHardLevelScreen::take = false;
    auto easy = Mission({Level{}});
    Load(*easy);
    EXPECT_EQ(FakeHardLevelScreen::offered, 2) << "no hard chunk, no offer";
}

TEST_F(Boosters, NothingIsQueuedOnABonusLevelOrBelowTheStartLevel) {
    regular.Boosters = {Row(BoosterType::Armor, 1)};
    // One above the player's level of 3. It goes back to 1 for the bonus mission, so that there
    // the level type alone can explain the missing screen.
    boosters.StartLevel = 4;
    Manager();
    auto low = Mission({Level{}}, MissionProgressType::Regular, 3);
    Load(*low);
    EXPECT_EQ(Choice(), nullptr);
    boosters.StartLevel = 1;
    auto bonus = Mission({Level{LevelEnvironmentType::Regular, "", false, LevelType::BonusAirplane}});
    Load(*bonus);
    EXPECT_EQ(Choice(), nullptr);
}

// Guns that never come up must not leave the level-start step waiting for
// ever: the unload ends it, and a newer request replaces it.
TEST_F(Boosters, TheWaitForTheGunsEndsWithTheLevel) {
    regular.Boosters = {Row(BoosterType::Armor, 1)};
    // Passing no guns means the wait cannot be satisfied, so it is still pending after the five
    // frames that Load() steps.
    Manager({}, false);
    auto mission = Mission();
    Load(*mission);
    EXPECT_TRUE(manager->IsWaitingForGunSystems());
    rig.Unload();
    rig.Step(2);
    EXPECT_FALSE(manager->IsWaitingForGunSystems());

    Load(*mission);
    Load(*mission);
    EXPECT_TRUE(manager->IsWaitingForGunSystems()) << "one step waits, for the newest request";
    // Destroys the manager while a wait is pending and then runs more frames, which would expose a
    // waiting step that still reached into the destroyed object.
    manager.reset();
    rig.Step(2);
}

TEST(LevelBasedBoosterRequester, AccentPriority) {
    // An option holds a plain pointer to its row, so `rows` owns the rows and must outlive the
    // options. They are held by unique_ptr so that their addresses stay valid when the vector
    // grows.
    auto option = [](BoosterType type, int32_t unlock, int32_t price, bool valuable, const BoosterConfig*& keep,
                     std::vector<std::unique_ptr<BoosterConfig>>& rows) {
        auto row = std::make_unique<BoosterConfig>(Row(type, 0, false, unlock));
        row->PointsPrice = price;
        row->IsValuable = valuable;
        keep = row.get();
        auto made = std::make_shared<BoosterOptionData>();
        made->Type = type;
        made->BoosterConfig = row.get();
        rows.push_back(std::move(row));
        return made;
    };
    struct Case {
        std::string name;
        int32_t playerLevel;
        IBoosterRequester::AccentRequest expected;
    };
    LevelBasedBoosterRequester requester;
    std::vector<std::unique_ptr<BoosterConfig>> rows;
    const BoosterConfig* kept = nullptr;
    const std::vector<std::shared_ptr<BoosterOptionData>> options = {
        option(BoosterType::AirSupport, 2, 100, true, kept, rows),
        option(BoosterType::Armor, 5, 900, true, kept, rows),
        option(BoosterType::InstantReload, 3, 50, false, kept, rows),
    };
    // At level 3 the row unlocking at exactly 3 wins with priority 5, although it is the cheapest
    // and not valuable. At level 7 nothing unlocks, so the valuable rows compete on price: 900
    // beats 100, with the weaker priority 10.
    for (const Case& c : std::vector<Case>{
             {"the booster just unlocked", 3, {BoosterType::InstantReload, 5}},
             {"else the most expensive valuable one", 7, {BoosterType::Armor, 10}},
         }) {
        SCOPED_TRACE(c.name);
        LevelRuntimeConfig config(LevelIdentifier(1, LevelType::Regular), LevelConfig{});
        config.WithPlayerLevel(c.playerLevel, c.playerLevel + 1);
        EXPECT_EQ(requester.GetAccentRequest(config, options), c.expected);
    }
    // No player level is set here, and the one option offered is not valuable, so neither rule
    // applies and the "no request" pair comes back.
    LevelRuntimeConfig config(LevelIdentifier(1, LevelType::Regular), LevelConfig{});
    EXPECT_EQ(requester.GetAccentRequest(config, {options[2]}),
              (IBoosterRequester::AccentRequest{BoosterType::Undefined, 1000}));
}

TEST(LevelBasedBoosterRequester, NightLevelsForceThermalVision) {
    LevelBasedBoosterRequester requester;
    BoosterConfig thermal = Row(BoosterType::ThermalVision, 0);
    BoosterConfig armor = Row(BoosterType::Armor, 0);
    LevelConfig night;
    night.EnvironmentType = LevelEnvironmentType::NightVision;
    LevelRuntimeConfig config(LevelIdentifier(1, LevelType::Regular), night);
    EXPECT_EQ(requester.GetRequestedBoosters(config, {&thermal, &armor}),
              std::vector<BoosterType>{BoosterType::ThermalVision});
    // The requester reads the rows through pointers, so this change affects the following calls. A
    // valuable row is requested on night and day levels alike, while thermal vision drops out by
    // day even though it is possible.
    armor.IsValuable = true;
    EXPECT_EQ(requester.GetRequestedBoosters(config, {&thermal, &armor}),
              (std::vector<BoosterType>{BoosterType::ThermalVision, BoosterType::Armor}));
    LevelRuntimeConfig day(LevelIdentifier(1, LevelType::Regular), LevelConfig{});
    EXPECT_EQ(requester.GetRequestedBoosters(day, {&thermal, &armor}), std::vector<BoosterType>{BoosterType::Armor});
}

} // namespace
} // namespace Game::Player::BoostersManager_test

namespace Game::Player::BoostersManager_test {
namespace {

// The extra amount is the base times the multiplier, rounded up, minus the base, with a minimum of
// 1 for bigger and 2 for generous. For example 1.21 x 10 is 12.1, rounded up to 13, so 3 extra.
// The final amount adds that extra to the base and the additional torpedoes.
TEST_F(Boosters, LoadOutSupplyArithmetic) {
    struct Case {
        std::string name;
        LoadOutSupplyType type;
        float multiplier;
        int32_t designId;
        // Added after the multiplication: with 4 additional, 1.5 applies to the base of 10 alone,
        // giving 5 extra and 10 + 4 + 5 = 19. Multiplying 14 would give 21 instead.
        int32_t additional;
        int32_t final;
        int32_t extra;
    };
    LoadOutSupplyLevelOverride levelOverride;
    // Matches only the cases with design id 8; those with id 1 keep the supply's own multiplier.
    // There bigger uses 2.0 in place of 1.5, so 20 in total, and generous uses 3 in place of 1.0,
    // so 30.
    levelOverride.DesignId = 8;
    levelOverride.BiggerMultiplier = 2.0f;
    levelOverride.GenerousMultiplier = 3;
    loadOut.GetDeserialized().LevelOverrides = {levelOverride};
    for (const Case& c : std::vector<Case>{
             {"bigger 1.5 of 10", LoadOutSupplyType::Bigger, 1.5f, 1, 0, 15, 5},
             {"bigger 1.0: the minimum one", LoadOutSupplyType::Bigger, 1.0f, 1, 0, 11, 1},
             {"generous 1.0: the minimum two", LoadOutSupplyType::Generous, 1.0f, 1, 0, 12, 2},
             {"rounded up", LoadOutSupplyType::Bigger, 1.21f, 1, 0, 13, 3},
             {"the additional torpedoes count in the final amount", LoadOutSupplyType::Bigger, 1.5f, 1, 4, 19, 5},
             {"the level's override replaces the bigger multiplier", LoadOutSupplyType::Bigger, 1.5f, 8, 0, 20, 10},
             {"and the generous one", LoadOutSupplyType::Generous, 1.0f, 8, 0, 30, 20},
         }) {
        SCOPED_TRACE(c.name);
        LoadOutSupplyConfig supply;
        supply.SupplyType = c.type;
        supply.Multiplier = c.multiplier;
        supply.Price = 300;
        supply.RvEnabled = c.type == LoadOutSupplyType::Generous;
        loadOut.GetDeserialized().SupplyConfigs = {supply};
        LevelConfig level;
        auto runtime = std::make_shared<LevelRuntimeConfig>(LevelIdentifier(c.designId, LevelType::Regular), level);
        runtime->WithBaseTorpedoCount(10);
        runtime->AddAdditionalTorpedoes(c.additional);
        auto mission = std::make_shared<MissionConfig>(
            MissionProgressType::Regular, 3, std::vector<std::shared_ptr<LevelRuntimeConfig>>{runtime});
        const LoadOutSupplyData data = LoadOutUtil::GetSupplyConfig(c.type, *mission->GetCurrentChunk(), loadOut);
        EXPECT_TRUE(data.IsValid);
        EXPECT_EQ(data.FinalAmount, c.final);
        EXPECT_EQ(data.ExtraAmount, c.extra);
        EXPECT_EQ(data.RankPointPrice, 300);
        EXPECT_EQ(data.RvEnabled, c.type == LoadOutSupplyType::Generous);
    }
    // With no supply configured for the requested type, the result is marked invalid, so callers
    // must check IsValid before using the amounts.
    loadOut.GetDeserialized().SupplyConfigs.clear();
    auto mission = std::make_shared<MissionConfig>(
        MissionProgressType::Regular, 3,
        std::vector<std::shared_ptr<LevelRuntimeConfig>>{
            std::make_shared<LevelRuntimeConfig>(LevelIdentifier(1, LevelType::Regular), LevelConfig{})});
    EXPECT_FALSE(LoadOutUtil::GetSupplyConfig(LoadOutSupplyType::Bigger, *mission->GetCurrentChunk(), loadOut).IsValid);
}

} // namespace
} // namespace Game::Player::BoostersManager_test
