/*
 * Assembles a main menu inside a test: an engine stepped by hand, a UI frame built from the game's
 * layers, and a container bound to managers the test controls. Construction registers screens,
 * binds services, starts the container, and only then hands over the player data and starts the
 * UI. A test changes the public members to set a situation, acts through the UI manager or the
 * signal bus, and steps frames so that animations can advance. The text table and the scene
 * context are set through static calls and taken back on destruction, so only one rig should live
 * at a time.
 */
#pragma once

#include <memory>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelType.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/hud/standins/StandInScreens.h"
#include "game/menus/testing/ShopScreenDouble.h"
#include "game/battle/mission/types/IMissionConfigManager.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IGameFlowProgression.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/RaidEventData.h"
#include "game/menus/armory/AmmoInventoryScreen.h"
#include "game/menus/armory/ArmoryScreen.h"
#include "game/menus/armory/ArmoryUpgradePanel.h"
#include "game/menus/main/MenuLeftPanel.h"
#include "game/menus/main/MenuRightPanelRaid.h"
#include "game/menus/main/MenuRightPanelRegular.h"
#include "game/menus/main/MenuScreen.h"
#include "game/menus/main/TopPaneHUD.h"
#include "game/menus/main/XpToRankIconMap.h"
#include "game/menus/types/IRaceForGloryScreen.h"
#include "game/data/player/IRankManager.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "game/modes/fleet/types/IFleetDefenseManager.h"
#include "game/modes/fleet/types/FleetSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Menus::Testing {

// The next mission the menu is shown, as the test sets it.
class NextMissions final : public IMissionConfigManager {
public:
    // Returned for every progress type alike. The rig's constructor sets a regular mission that is
    // not hard; a test may replace it or reset it to null.
    std::shared_ptr<MissionConfig> next;
    std::shared_ptr<MissionConfig> GetNextMissionConfig(Core::MissionProgressType) override { return next; }
    void OnMissionSuccess(Core::MissionProgressType) override {}
};

class Progression final : public Data::IGameFlowProgression {
public:
    // Being reactive, a value assigned in the middle of a test also reaches those already
    // subscribed, not only later readers.
    kit::ReactiveProperty<Core::MissionProgressType> value{Core::MissionProgressType::Regular};
    const kit::IReadOnlyReactiveProperty<Core::MissionProgressType>& CurrentProgression() const override {
        return value;
    }
};

class FleetAttack final : public Fleet::IFleetDefenseManager {
public:
    // A plain flag: changing it notifies nobody, and the new value is seen at the next query.
    bool attacked = false;
    bool IsAttackedByFleet() const override { return attacked; }
};

// The project as the main menu sees it: the UI manager over the shipped
// layers with the menu's screens (the ammunition section too) and the stand-ins, the player data (level
// 5), the next mission, the progression and the fleet's attack as the test
// sets them; the project is also the meta scene's container. 50 frames a
// second.
// Ranks every 100 points: rank 1 from 0, rank 2 from 100...
class HundredsRanks final : public Data::IRankManager {
public:
    // Integer division makes each hundred the start of a rank: 99 gives rank 1, 100 gives rank 2
    // and 250 gives rank 3.
    int32_t GetRankForXp(int64_t experience) override { return static_cast<int32_t>(experience / 100) + 1; }
    // The inverse of the lookup above: rank 3 needs 200, and 200 is the first total that gives
    // rank 3. The LL factor makes the product 64-bit, so high ranks do not overflow.
    int64_t GetRequiredExpForRank(int32_t rank) override { return (rank - 1) * 100LL; }
    int32_t GetRankPointsEarn(int32_t, int32_t) override { return 0; }
    void AddProgress(int32_t) override {}
    bool HasPendingRankUp() override { return false; }
};

// A second section for the navigation stack, pushed over the menu.
class ISecondSection : public virtual Lumarth::UIFramework::IScreen {};
// Tests open and close it through ISecondSection, so they need not name this class.
class SecondSection final : public Lumarth::UIFramework::UIScreen<>, public ISecondSection {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        // Counts as a screen on the navigation stack, which is what lets the top pane's back
        // button appear.
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
    bool ShowBackground() const override { return false; }
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine) {
        engine.Prefabs().Register("SecondSection", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<SecondSection>();
        });
        Lumarth::UIFramework::ScreenInfo info;
        // Fetched by the name registered just above, so the two strings must stay the same.
        info.Template = engine.Prefabs().Get("SecondSection");
        return info;
    }
};

// The race screen, as far as the menus follow it.
class RaceScreen final : public Lumarth::UIFramework::UIScreen<>, public IRaceForGloryScreen {
public:
    // A popup, unlike the section above, which is a navigation child.
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
    bool ShowBackground() const override { return false; }
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine) {
        engine.Prefabs().Register("RaceScreen", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<RaceScreen>();
        });
        Lumarth::UIFramework::ScreenInfo info;
        info.Template = engine.Prefabs().Get("RaceScreen");
        return info;
    }
};

class MenuRig {
public:
    // Seconds per frame. The 30 frames used for opening and closing make 0.6 s, longer than the
    // 0.5 s slide of MenuTopPanel.
    static constexpr float Dt = 0.02f;

    // The order matters: screens go into the settings before the frame is built from them, and
    // bindings are complete before the container starts.
    MenuRig() {
        // An empty table: every text shows its key.
        Core::LocaHelper::UseTable(&texts);
        // Taken by reference, so the screens are added to the settings themselves and not to a
        // copy.
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                layer.Screens.push_back(MenuScreen::RegisterTemplate(engine));
                layer.Screens.push_back(MenuLeftPanel::RegisterTemplate(engine));
                layer.Screens.push_back(MenuLeftCompactPanel::RegisterTemplate(engine));
                layer.Screens.push_back(MenuRightPanelRegular::RegisterTemplate(engine));
                layer.Screens.push_back(MenuRightPanelCompactRegular::RegisterTemplate(engine));
                layer.Screens.push_back(MenuRightPanelRaid::RegisterTemplate(engine));
                layer.Screens.push_back(MenuRightPanelCompactRaid::RegisterTemplate(engine));
                layer.Screens.push_back(ArmoryScreen::RegisterTemplate(engine));
                layer.Screens.push_back(ArmoryBoatSelectorPanel::RegisterTemplate(engine));
                layer.Screens.push_back(ArmoryUpgradePanel::RegisterTemplate(engine));
                layer.Screens.push_back(AmmoInventoryScreen::RegisterTemplate(engine));
                // All three top panes are registered, each with its own TestActive; with the
                // default settings the menu shows a MenuTopPane.
                layer.Screens.push_back(TopPaneHUD::RegisterTemplate(engine));
                layer.Screens.push_back(MenuTopPane::RegisterTemplate(engine));
                layer.Screens.push_back(MenuTopPanel::RegisterTemplate(engine));
                layer.Screens.push_back(SecondSection::RegisterTemplate(engine));
                layer.Screens.push_back(RaceScreen::RegisterTemplate(engine));
            }
        }
        Core::UI::StandInScreens::Register(engine, *settings);
        Testing::ShopScreenDouble::Register(engine, *settings);
        Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
        kit::SignalBusInstaller::Install(*project);
        Core::ProjectSignals::DeclareSignals(*project);
        kit::DeclareSignal<Meta::BonusMissionUnlockedSignal>(*project);
        kit::DeclareSignal<Fleet::FleetSignals::FleetManagementOpenRequestSignal>(*project);
        project->BindInstance(*frame);
        // NonLazy has the manager created when the container starts, not at its first use, so
        // whatever it needs must be bound before Start.
        project->BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        project->BindInstance(data);
        project->Bind<IMissionConfigManager>().FromInstance(missions);
        project->Bind<Data::IGameFlowProgression>().FromInstance(progression);
        project->Bind<Fleet::IFleetDefenseManager>().FromInstance(fleet);
        // Set by hand because the map is a member of the rig. With these ranks, a total of 250
        // gives rank 3 with the span 200 to 300.
        rankMap.UseRankManager(&ranks);
        project->BindInstance(rankMap);
        project->Start();
        // Both pointers can be resolved only once the container has started, and they are borrowed
        // from it.
        bus = &project->Resolve<kit::SignalBus>();
        ui = &project->Resolve<Core::UIManager>();
        Core::PKSceneContext::InitSceneContext(*project, Core::SceneContextType::Project);
        // The level and the next mission are in place before the UI starts, so the first screens
        // already find them.
        progress.SetLevel(5);
        data.Use({&progress, &raid}, {});
        missions.next = Mission(LevelType::Regular, false);
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        // One frame, so that work put off by the start is done before the test's first line.
        Step();
    }
    // Runs before any member is destroyed, so the scene context is removed while the container
    // still exists and the text helper stops pointing at the table before it goes.
    ~MenuRig() {
        Core::PKSceneContext::RemoveSceneContext(Core::SceneContextType::Project);
        Core::LocaHelper::UseTable(nullptr);
    }
    // A copy would hold pointers into the first rig's members, and its destructor would clear the
    // shared table and context a second time.
    MenuRig(const MenuRig&) = delete;
    MenuRig& operator=(const MenuRig&) = delete;

    static std::shared_ptr<MissionConfig> Mission(LevelType type, bool hard,
                                                  Core::MissionProgressType progress = Core::MissionProgressType::Regular) {
        // The mission holds just this one level. The hard flag is set on the level's runtime data,
        // not on the mission.
        auto runtime = std::make_shared<LevelRuntimeConfig>(LevelIdentifier(2, type), LevelConfig{});
        runtime->IsHardLevel = hard;
        return std::make_shared<MissionConfig>(progress, 5, std::vector<std::shared_ptr<LevelRuntimeConfig>>{runtime});
    }

    MenuScreen* OpenMenu() {
        // The screen is opened by interface and cast to the concrete class for access to its
        // fields; the result is null if another class answers.
        auto* menu = dynamic_cast<MenuScreen*>(ui->Open<Core::IMenuScreen>());
        // Lets 0.6 s pass, so callers get a menu whose opening has had time to finish.
        Step(30);
        return menu;
    }
    void CloseMenu() {
        ui->Close<Core::IMenuScreen>();
        Step(30);
    }
    // Simulated time, independent of the wall clock: Step(30) advances by 0.6 s however long it
    // takes to run.
    void Step(int frames = 1) { engine.Run(frames, Dt); }

    // Declared first: the engine's shutdown may still write to the log.
    engine::Engine engine;
    backends::LocalLocalizationTable texts;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    NextMissions missions;
    Progression progression;
    FleetAttack fleet;
    // Declared before the rank map, which keeps a raw pointer to it and is therefore destroyed
    // first.
    HundredsRanks ranks;
    XpToRankIconMap rankMap;
    // The progress and raid data likewise precede the data manager, which is given their
    // addresses.
    Data::ProgressData progress;
    Data::RaidEventData raid;
    Data::DataManager data;
    // Members are destroyed in reverse order, so placing the container after the services bound
    // into it makes it go before them. Keep new bound members above this line.
    std::unique_ptr<kit::DiContainer> project = std::make_unique<kit::DiContainer>("Project");
    // Not owned: both are valid only as long as the container above.
    kit::SignalBus* bus = nullptr;
    Core::UIManager* ui = nullptr;
};

} // namespace Game::Menus::Testing
