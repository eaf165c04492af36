#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/hints/HintScreen.h"
#include "game/battle/hud/hints/MissionHintManager.h"
#include "game/battle/hud/boosters/BoosterPreLevelScreen.h"
#include "game/battle/hud/tutorials/TutorialFingerScreen.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IAmmunitionPanel.h"
#include "game/battle/hud/types/IHintScreen.h"
#include "game/battle/hud/types/ITutorialFingerScreen.h"
#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"
#include "game/battle/player/boosters/IBoosterRequester.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/projectiles/ITorpedoTrajectoryCalculator.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/core/ui/UIScreen.h"
#include "game/data/config/sections/gameplay/HintConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/MissionHintData.h"
#include "game/meta/shop/types/IRewardManager.h"
#include "kit/di/DiContainer.h"

namespace Game::Core::UI::Testing {

// A gun or ammunition panel as far as the hints point at it: its switch
// buttons and nothing else.
template <class TInterface> class FakeSwitchPanel : public Lumarth::UIFramework::UIScreen<>, public TInterface {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }

    // Its template: the component and one switch button named `button`.
    template <class TScreen>
    static Lumarth::UIFramework::ScreenInfo Register(engine::Engine& engine, const char* name, const char* button) {
        engine.Prefabs().Register(name, [button](engine::GameObject& root) {
            auto* rect = root.AddComponent<engine::RectTransform>();
            root.AddComponent<TScreen>();
            engine::UiFactory::CreateButton(button, rect);
        });
        Lumarth::UIFramework::ScreenInfo info;
        info.Template = engine.Prefabs().Get(name);
        info.LoadOnDemand = true;
        return info;
    }

protected:
    engine::Button* Child(const char* name) const {
        engine::Transform* found = transform()->Find(name);
        return found ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
    }
};

class FakeWeaponPanel final : public FakeSwitchPanel<IWeaponPanel> {
public:
    engine::Button* GunSwitchButton() override { return Child("GunSwitchButton"); }
};

class FakeAmmunitionPanel final : public FakeSwitchPanel<IAmmunitionPanel> {
public:
    std::vector<engine::Button*> AmmoSwitchButtons() override { return {Child("AmmoSwitchButton")}; }
};

// The grants of the hints, kept; each one succeeds unless told otherwise.
class FakeRewardManager final : public Meta::Shop::IRewardManager {
public:
    kit::Task<> SaveRewardsWithCardView(RewardList, Pellan::PellanKeltaIntegration::AnalyticsPlacement, bool, bool,
                                        bool) override {
        co_return;
    }
    bool SaveRewardsSilently(const RewardList& rewards,
                             const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement) override {
        grants.push_back({rewards.size(), placement});
        return succeeds;
    }

    struct Grant {
        size_t rewards = 0;
        Pellan::PellanKeltaIntegration::AnalyticsPlacement placement;
    };
    std::vector<Grant> grants;
    bool succeeds = true;
};

// Settles nothing: the hints never fire a torpedo.
class IdleTrajectory final : public Weapons::ITorpedoTrajectoryCalculator {
public:
    void Calculate(Weapons::Torpedo&, std::function<void()>) override {}
    bool TryGetShipOnTorpedoTrajectory(const Weapons::Torpedo&, Units::Ship*& ship) override {
        ship = nullptr;
        return false;
    }
    void Setup(std::span<Units::CoreGameUnit* const>) override {}
};

// The mission hints' world: the shipped boat (a torpedo launcher with basic
// and homing torpedoes, a deck machine gun with its shells) with the
// player's gun and ammunition services, the level's pause, the hint
// screen, the finger's stand-in, gun and ammunition panels with one switch
// button each, the booster choice's stand-in, the player's ammunition and
// hint data, an empty text table, a reward manager that keeps its grants, and the manager itself
// over the rig's own hint list (`hints`, filled before Start). The level is
// player level 0, chunk 0, design 1 of the regular kind; the mission camera
// stands at the origin looking along +z. 50 frames a second.
class HintRig {
public:
    using Config = Pellan::PellanKeltaIntegration::Load::MissionHintConfig;
    using Placement = Config::PlacementType;

    // Without the hint screen a hint's show fails as it opens the screen.
    explicit HintRig(bool withHintScreen = true) : screens(Screens(withHintScreen)) {
        Weapons::Testing::PlayerMissionRig& weapons = screens.hud.rig;
        weapons.ammunition.AmmoConfigDatas.push_back(Weapons::Testing::PlayerMissionRig::Ammo("HomingTorpedo", true));
        weapons.inventory.SetUnlocked("HomingTorpedo");
        hints.MissionHintsActive = true;
        screens.projectExtras = [this](kit::DiContainer& project) {
            data.Use({&screens.hud.rig.inventory, &hintData}, {});
            project.BindInstance(data);
            project.BindInstance<Meta::Shop::IRewardManager>(rewards);
        };
        weapons.missionExtras = [this](kit::DiContainer& mission) {
            mission.BindInstance<Weapons::ITorpedoTrajectoryCalculator>(trajectory);
            mission.BindInterfacesAndSelfTo<Player::PlayerAmmunitionManager>().AsSingle().NonLazy();
            mission.BindInterfacesAndSelfTo<GamePauseStateHandler>().AsSingle().NonLazy();
            mission
                .BindInterfacesAndSelfTo<MissionHintManager, Core::IInitializableAfterAll, Player::IBoosterRequester>()
                .AsSingle()
                .NonLazy();
        };
    }

    ~HintRig() {
        LocaHelper::UseTable(nullptr);
        for (Weapons::Testing::TestGameUnit* unit : units) {
            engine::Object::Destroy(unit->gameObject());
        }
    }
    HintRig(const HintRig&) = delete;
    HintRig& operator=(const HintRig&) = delete;

    static Config Hint(std::string key, Placement placement = Placement::LevelStart, int32_t prio = 0) {
        Config hint;
        hint.LocKey = std::move(key);
        hint.Placement = placement;
        hint.Prio = prio;
        return hint;
    }
    void Add(Config hint) { List().push_back(std::move(hint)); }
    std::vector<Config>& List() { return hints.GetDeserialized().MissionHints; }

    void Start() {
        // No texts: a hint shows its key.
        LocaHelper::UseTable(&texts);
        screens.Start();
        camera = screens.hud.MissionCamera();
        Weapons::Testing::PlayerMissionRig& weapons = screens.hud.rig;
        Ammunition().UseSources({&weapons.ammunition, &weapons.inventory, false, false, {}});
        Manager().UseSources({&hints, &weapons.ammunition});
        Manager().OnAllInitFinished();
    }
    // The chunk's load and its first frames; its start follows with StartLevel.
    void Load() {
        mission = screens.hud.rig.Mission();
        screens.hud.rig.Load(*mission);
        Step();
    }
    void StartLevel() {
        screens.hud.rig.StartLevel(*mission);
        Step();
    }
    void Play() {
        Load();
        StartLevel();
    }
    void EndLevel(bool success = false) {
        Core::LevelEndedSignal ended;
        ended.Success = success;
        Bus().Fire(ended);
    }
    void Step(int frames = 1) { screens.Step(frames); }
    void StepSeconds(float seconds) { screens.hud.StepSeconds(seconds); }

    // An enemy of `type` at `position`.
    Units::CoreGameUnit* AddUnit(::Game::UnitType type, engine::Vector3 position) {
        auto* unit = Weapons::Testing::MakeTestUnit("Enemy" + std::to_string(units.size()), 100);
        unit->CoreGameUnit()->SetAuthoredValues(type, Units::UnitBehaviour::Enemy, Units::UnitNavigationSpace::Naval,
                                                false);
        unit->transform()->SetPosition(position);
        screens.hud.rig.mission->Resolve<Units::UnitsContainer>().AddUnit(unit->CoreGameUnit());
        units.push_back(unit);
        return unit->CoreGameUnit();
    }

    // The hint on the screen; null when none is.
    HintScreen* OpenHint() {
        IHintScreen* screen = nullptr;
        return Ui().IsOpen<IHintScreen>() && Ui().TryGetScreen(screen) ? dynamic_cast<HintScreen*>(screen) : nullptr;
    }
    std::string ShownHint() {
        HintScreen* screen = OpenHint();
        return screen && screen->Properties ? screen->Properties->HintText : std::string();
    }
    // The player continues the hint on the screen.
    void Continue() {
        if (HintScreen* screen = OpenHint()) {
            screen->OnContinue();
        }
        Step();
    }
    // Steps until a hint is on the screen (at most `seconds`); its text.
    std::string WaitForHint(float seconds = 5.0f) {
        for (int i = 0; i < static_cast<int>(seconds / HudRig::Frame) && !OpenHint(); ++i) {
            Step();
        }
        return ShownHint();
    }
    TutorialFingerScreen* Finger() {
        ITutorialFingerScreen* finger = nullptr;
        return Ui().IsOpen<ITutorialFingerScreen>() && Ui().TryGetScreen(finger)
                   ? dynamic_cast<TutorialFingerScreen*>(finger)
                   : nullptr;
    }
    engine::RectTransform* ButtonOf(const char* name) {
        engine::Transform* found = nullptr;
        if (std::string(name) == "GunSwitchButton") {
            IWeaponPanel* panel = nullptr;
            found = Ui().TryGetScreen(panel) ? panel->GunSwitchButton()->transform() : nullptr;
        } else {
            IAmmunitionPanel* panel = nullptr;
            found = Ui().TryGetScreen(panel) ? panel->AmmoSwitchButtons().front()->transform() : nullptr;
        }
        return found ? found->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    }

    // The player's switches, as the HUD's buttons ask for them.
    void SwitchGun(const std::string& gunId) {
        Bus().Fire(Weapons::GunSwitchRequestSignal(gunId));
        Step(2);
    }
    void SwitchAmmunition() {
        Bus().Fire(Weapons::AmmunitionSwitchRequestSignal{true});
        Step(2);
    }
    std::string CurrentAmmo() {
        const Weapons::AmmoBlueprint* current = Ammunition().Current();
        return current ? current->Identifier() : "none";
    }
    std::string CurrentGun() { return screens.hud.rig.CurrentGun(); }

    bool Paused() { return screens.hud.rig.mission->Resolve<GamePauseStateHandler>().IsGamePaused(); }
    kit::SignalBus& Bus() { return screens.hud.Bus(); }
    UIManager& Ui() { return *screens.ui; }
    MissionHintManager& Manager() { return screens.hud.rig.mission->Resolve<MissionHintManager>(); }
    Player::PlayerAmmunitionManager& Ammunition() {
        return screens.hud.rig.mission->Resolve<Player::PlayerAmmunitionManager>();
    }
    Data::PlayerAmmoInventoryData& Inventory() { return screens.hud.rig.inventory; }

    static HudScreensRig::Screens Screens(bool withHintScreen) {
        return [withHintScreen](engine::Engine& engine) {
            std::vector<Lumarth::UIFramework::ScreenInfo> screens{
                FakeWeaponPanel::Register<FakeWeaponPanel>(engine, "Fake.WeaponPanel", "GunSwitchButton"),
                FakeAmmunitionPanel::Register<FakeAmmunitionPanel>(engine, "Fake.AmmunitionPanel", "AmmoSwitchButton"),
                TutorialFingerScreen::RegisterTemplate(engine),
                BoosterPreLevelScreen::RegisterTemplate(engine),
            };
            if (withHintScreen) {
                screens.push_back(HintScreen::RegisterTemplate(engine));
            }
            return screens;
        };
    }

    backends::LocalLocalizationTable texts;
    HudScreensRig screens;
    Pellan::PellanKeltaIntegration::Load::HintConfiguration hints;
    Data::DataManager data;
    Data::MissionHintData hintData;
    FakeRewardManager rewards;
    IdleTrajectory trajectory;
    std::shared_ptr<MissionConfig> mission;
    engine::Camera* camera = nullptr;
    std::vector<Weapons::Testing::TestGameUnit*> units;
};

} // namespace Game::Core::UI::Testing
