#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/types/IAimSelectionScreen.h"
#include "game/battle/hud/types/IPlayerAbilityButtonPanel.h"
#include "game/battle/hud/types/PlayerAbilityPanelProperties.h"
#include "game/battle/player/abilities/AbilityClassRegistry.h"
#include "game/battle/player/abilities/IAbility.h"
#include "game/battle/player/abilities/IAbilityData.h"
#include "game/battle/player/abilities/PlayerAbilitiesInstaller.h"
#include "game/battle/player/abilities/PlayerAbilityCooldownHandler.h"
#include "game/battle/player/abilities/PlayerAbilityDataContainer.h"
#include "game/battle/player/abilities/PlayerAbilityHandler.h"
#include "game/battle/player/abilities/PlayerAbilitySimplifiedSelectionHandler.h"
#include "game/battle/player/abilities/PlayerAbilityTrackingHandler.h"
#include "game/battle/player/cooldowns/LevelCooldownHandler.h"
#include "game/battle/player/testing/InputPanels.h"
#include "game/battle/player/types/AbilitySignals.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/player/PlayerSignalDeclarations.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/testing/WeaponsTestbed.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IBlueprintObject.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfigurationDeserialized.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"
#include "kit/reflect/TypeRegistry.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalDeclarations.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace Game::Player::Testing {

// One use of the fake ability: what it was handed, and its answer, which
// the test gives when it likes.
struct FakeAbilityUse {
    std::shared_ptr<IAbilityData> data;
    std::shared_ptr<const IAbilityConfigData> config;
    kit::CancellationToken token;
    kit::TaskCompletionSource<bool> answer;
};

// What the next uses of the fake ability do, and every use it had.
struct FakeAbilityScript {
    enum class Next { Wait, Throw, ThrowCancelled };
    Next next = Next::Wait;
    std::vector<std::shared_ptr<FakeAbilityUse>> uses;
    int instances = 0;
    int destroyed = 0;

    FakeAbilityUse& Last() {
        if (uses.empty()) {
            throw std::logic_error("the fake ability was never used");
        }
        return *uses.back();
    }
};

// An ability that waits for the test's answer, or fails as the script says.
class FakeAbility final : public IAbility {
public:
    explicit FakeAbility(FakeAbilityScript& script) : _script(script) { ++_script.instances; }
    ~FakeAbility() override { ++_script.destroyed; }

    kit::Task<bool> UseAbility(std::shared_ptr<IAbilityData> abilityData,
                               std::shared_ptr<const IAbilityConfigData> abilityConfigData,
                               kit::CancellationToken cancellationToken) override {
        auto use = std::make_shared<FakeAbilityUse>();
        use->data = std::move(abilityData);
        use->config = std::move(abilityConfigData);
        use->token = cancellationToken;
        _script.uses.push_back(use);
        kit::Task<bool> answer = use->answer.Task();
        const bool used = co_await answer;
        if (_script.next == FakeAbilityScript::Next::Throw) {
            throw std::runtime_error("the fake ability broke");
        }
        if (_script.next == FakeAbilityScript::Next::ThrowCancelled) {
            throw kit::OperationCanceledException(use->token);
        }
        co_return used;
    }

private:
    FakeAbilityScript& _script;
};

// The fake ability's data record: a value from the asset, and the container
// it was last injected from.
class FakeAbilityData final : public IAbilityData {
public:
    int Strength = 0;
    int injections = 0;
    kit::DiContainer* injectedFrom = nullptr;

    void Inject(kit::DiContainer& container) override {
        ++injections;
        injectedFrom = &container;
    }

    static void Describe(kit::TypeBuilder<FakeAbilityData>& type) {
        type.Name("Game.Player.Testing.FakeAbilityData").Base<IAbilityData>();
        type.Field("Strength", &FakeAbilityData::Strength).Json("Strength");
    }
};

// The ability buttons as the handler sees them: which abilities have a
// button, in order, and how often the panel was opened.
class FakeAbilityButtonPanel final : public FakePanel<Core::UI::IPlayerAbilityButtonPanel> {
public:
    void AddAbility(AbilityType type) override {
        if (std::find(_state->buttons.begin(), _state->buttons.end(), type) == _state->buttons.end()) {
            _state->buttons.push_back(type);
        }
    }
    void RemoveAbility(AbilityType type) override { std::erase(_state->buttons, type); }

    const std::vector<AbilityType>& Buttons() const { return _state->buttons; }
    int Openings() const { return _state->openings; }

protected:
    void OnOpening() override {
        ++_state->openings;
        _state->buttons.clear();
        const auto properties = std::dynamic_pointer_cast<Core::UI::PlayerAbilityPanelProperties>(Properties);
        if (properties && properties->AvailableAbilities) {
            for (const AbilityType type : *properties->AvailableAbilities) {
                AddAbility(type);
            }
        }
    }

private:
    struct State {
        std::vector<AbilityType> buttons;
        int openings = 0;
    };
    engine::Transient<State> _state;
};

// The aim screen as the simplified target selection sees it: how often it
// was opened.
class FakeAimSelectionScreen final : public FakePanel<Core::UI::IAimSelectionScreen> {
public:
    Units::CoreGameUnit* SelectedTarget() const override { return nullptr; }
    int Openings() const { return *_openings; }

protected:
    void OnOpening() override { ++*_openings; }

private:
    engine::Transient<int> _openings;
};

// A unit of the player's own (a decoy), known to the ownership records.
class PlayerOwnedUnit final : public Weapons::Testing::TestGameUnit, public Weapons::IBlueprintObject {
public:
    const std::string& Identifier() const override { return _id; }
    using IHaveStats::GetStatValue;
    float GetStatValue(const std::string&) override { return 0.0f; }
    void EditorInitialization() override {}
    const Weapons::IBlueprintObjectData* ObjectData() const override { return nullptr; }
    bool SetData(const Weapons::IBlueprintObjectData*) override { return true; }
    void DeSpawn() override {}

private:
    std::string _id = "Decoy";
};

// The abilities of a mission, on the weapons testbed (whose "Single" and
// "Triple" ammunition and "Torpedo" projectiles have real owners): a scene
// container under its mission with the UI manager over the fake button
// panel, the mission's level timers, a mission manager, the test's ability
// data (the fake ability for Ram, Zeppelin, SkipBombPlanes and Charm; Diving
// has no bundle) and the abilities installer. The configuration is
// `Abilities` unless a test changes `abilities` before Start; the player's
// progress is level 5.
//
//   SkipBombPlanes  Manual, Timer of 0 s, its own settings
//   Ram             OnLevelStart, Timer of 10 s
//   Diving          OnLevelStart, only under water; no bundle
//   Charm           Manual, behind level 20
//   RocketBarrage   switched off
//   Zeppelin        Manual, ScoreBased: rounds 0.25 ("Triple" 0.5), damage
//                   dealt 0.1 ("Triple" 0.3), perfect shots 0.5, damage
//                   received 0.2, 0.05 a second
class AbilityMission : public Weapons::Testing::WeaponsTestbed {
public:
    static constexpr const char* Abilities = R"({"DataContainer": {"config_data": [
        {"type": "SkipBombPlanes", "enabled": true, "activation_type": "Manual", "fill_type": "Timer", "cooldown": 0,
         "availability_data": {"available_level_types": "Regular", "available_environments": "Regular"},
         "ability_config_data": {"type_name": "Pellan.PellanKeltaIntegration.Load.SkipBombingConfigData",
                                 "unit_selection_type": "Aim"}},
        {"type": "Ram", "enabled": true, "activation_type": "OnLevelStart", "fill_type": "Timer", "cooldown": 10,
         "availability_data": {"available_level_types": "Regular", "available_environments": "Regular"}},
        {"type": "Diving", "enabled": true, "activation_type": "OnLevelStart", "fill_type": "Timer", "cooldown": 5,
         "availability_data": {"available_level_types": "Regular", "available_environments": "Underwater"}},
        {"type": "Charm", "enabled": true, "activation_type": "Manual", "fill_type": "Timer", "cooldown": 5,
         "unlock_config": {"unlock_type": "Level", "unlock_level": 20},
         "availability_data": {"available_level_types": "Regular", "available_environments": "Regular"}},
        {"type": "RocketBarrage", "enabled": false, "activation_type": "OnLevelStart", "fill_type": "Timer",
         "cooldown": 5,
         "availability_data": {"available_level_types": "Regular", "available_environments": "Regular"}},
        {"type": "Zeppelin", "enabled": true, "activation_type": "Manual", "fill_type": "ScoreBased",
         "availability_data": {"available_level_types": "Regular", "available_environments": "Regular"},
         "score_data": [
            {"score_type": "RoundFired", "fill_ratio": 0.25,
             "ammunition_overrides": [{"ammo_id": "Triple", "fill_ratio": 0.5}]},
            {"score_type": "DamageDealt", "fill_ratio": 0.1,
             "ammunition_overrides": [{"ammo_id": "Triple", "fill_ratio": 0.3}]},
            {"score_type": "PerfectShot", "fill_ratio": 0.5},
            {"score_type": "DamageReceived", "fill_ratio": 0.2},
            {"score_type": "PerSecond", "fill_ratio": 0.05}]}]}})";

    static constexpr const char* FakeClass = "Game.Player.Testing.FakeAbility";

    AbilityMission() {
        kit::RegisterTypes<FakeAbilityData>();
        progress.Level = 5;
        engine.Service<AbilityClassRegistry>().Register(
            FakeClass, [this] { return std::unique_ptr<IAbility>(std::make_unique<FakeAbility>(script)); });
        const std::string bundle = std::string(R"({"abilityType": ")") + FakeClass +
                                   R"(", "AbilityData": {"type_name": "Game.Player.Testing.FakeAbilityData",
                                   "Strength": 3}})";
        const kit::JsonResult read = kit::Json::Populate(
            R"({"defaultAbilityButton": "", "abilityDataDictionary": {"SkipBombPlanes": )" + bundle +
                R"(, "Ram": )" + bundle + R"(, "Charm": )" + bundle + R"(, "Zeppelin": )" + bundle + "}}",
            data);
        if (!read) {
            throw std::logic_error("the test's ability data does not read: " + read.FirstError());
        }
    }
    ~AbilityMission() {
        subscriptions.Clear();
        if (scene) {
            Core::PKSceneContext::RemoveContainer(*scene);
        }
        scene.reset();
    }

    // Builds the scene container and starts the ability services, abilities
    // on or off.
    void Start(bool enabled = true) {
        if (!kit::Json::Populate(abilities, configuration)) {
            throw std::logic_error("the test's ability configuration does not read");
        }
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                if (fakeButtonPanel) {
                    layer.Screens.push_back(Template<FakeAbilityButtonPanel>("Fake.AbilityButtonPanel"));
                }
                layer.Screens.push_back(Template<FakeAimSelectionScreen>("Fake.AimSelectionScreen"));
                for (const Lumarth::UIFramework::ScreenInfo& screen : extraScreens) {
                    layer.Screens.push_back(screen);
                }
            }
        }
        Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
        engine::Object::DontDestroyOnLoad(frame->gameObject());

        scene = mission().CreateSubContainer("Abilities");
        Core::ProjectSignals::DeclareSignals(*scene);
        LevelSignals::DeclareSignals(*scene);
        CoreSignals::DeclareSignals(*scene);
        Weapons::DamageSystemAdapterInstaller::DeclareSignals(*scene);
        Weapons::PlayerSignalDeclarations::DeclareSignals(*scene);
        kit::DeclareSignal<MissionEndedSignal>(*scene);
        scene->BindInstance(*frame);
        scene->BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        scene->BindInterfacesAndSelfTo<LevelCooldownHandler>().AsSingle();
        scene->BindInstance(missionManager);
        scene->BindInstance(data);
        if (sceneExtras) {
            sceneExtras(*scene);
        }
        PlayerAbilitiesInstaller::InstallBindings(*scene);
        scene->Start();
        if (!fakeButtonPanel) {
            // The HUD's buttons take the ability services from the mission
            // scene's container, which here is the abilities' own.
            Core::PKSceneContext::InitSceneContext(*scene, Core::SceneContextType::Mission);
        }
        ui = &scene->Resolve<Core::UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        cooldowns = &scene->Resolve<PlayerAbilityCooldownHandler>();
        handler = &scene->Resolve<PlayerAbilityHandler>();
        tracking = &scene->Resolve<PlayerAbilityTrackingHandler>();
        selection = &scene->Resolve<PlayerAbilitySimplifiedSelectionHandler>();
        timers = &scene->Resolve<LevelCooldownHandler>();
        // The configuration has finished: each service in binding order.
        cooldowns->Start(enabled, configuration);
        handler->Start(enabled, configuration);
        selection->Start(enabled, configuration);
        tracking->Start(enabled);
        subscriptions.Add(Bus().Subscribe<IAbilityUsedSignal>(
            [this](const IAbilityUsedSignal& signal) { used.push_back(signal.AbilityType()); }));
        subscriptions.Add(Bus().Subscribe<AbilityUseFailedSignal>(
            [this](const AbilityUseFailedSignal& signal) { failed.push_back(signal.AbilityType); }));
        subscriptions.Add(Bus().Subscribe<AbilityReadyToUseSignal>(
            [this](const AbilityReadyToUseSignal& signal) { ready.push_back(signal.AbilityType); }));
        Step();
    }

    kit::SignalBus& Bus() { return scene->Resolve<kit::SignalBus>(); }

    // A regular mission of `chunks` regular levels, made current.
    std::shared_ptr<MissionConfig> NewMission(int chunks = 1) {
        std::vector<std::shared_ptr<LevelRuntimeConfig>> levels;
        LevelConfig level;
        level.EnvironmentType = LevelEnvironmentType::Regular;
        for (int i = 0; i < chunks; ++i) {
            levels.push_back(std::make_shared<LevelRuntimeConfig>(LevelIdentifier(i + 1, LevelType::Regular), level));
        }
        missionManager.CurrentMissionConfig =
            std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 5, levels);
        return missionManager.CurrentMissionConfig;
    }
    std::shared_ptr<MissionChunkData> Chunk() { return missionManager.CurrentMissionConfig->GetCurrentChunk(); }

    // The flow of a level of the current mission (a new one when there is none).
    void Load() {
        if (!missionManager.CurrentMissionConfig) {
            NewMission();
        }
        Bus().Fire(LevelLoadRequestSignal(Chunk(), false));
    }
    void StartLevel() { Bus().Fire(LevelStartedSignal(*Chunk(), false)); }
    void Play() {
        Load();
        Step();
        StartLevel();
        Step();
    }
    void EndLevel() { Bus().Fire(Core::LevelEndedSignal(false, Chunk()->InGameData(), LoseType::None, false)); }
    void Resume() { Bus().Fire(LevelResumeSignal()); }
    void Unload(bool hasNextChunk = false) { Bus().Fire(LevelUnloadRequestSignal(hasNextChunk)); }
    void NextChunk() {
        Unload(true);
        missionManager.CurrentMissionConfig->ChunkCompleted();
        Step();
        Play();
    }
    void EndMission() {
        Unload(false);
        Bus().Fire(MissionEndedSignal());
        missionManager.CurrentMissionConfig = nullptr;
    }
    void Cinematic(bool enable) { Bus().Fire(CoreSignals::ToggleCinematicUISignal(enable)); }
    void Request(AbilityType type) { Bus().AbstractFire(AbilityUseRequestSignal(type)); }
    void Activate(AbilityType type) { Bus().AbstractFire(AbilityActivationRequestSignal(type)); }
    void Deactivate(AbilityType type) { Bus().AbstractFire(AbilityDeActivationRequestSignal(type)); }
    // The last use answers; the frame after, the handler has heard it.
    void Answer(bool wasUsed) {
        script.Last().answer.TrySetResult(wasUsed);
        Step();
    }

    // The aim screen; null until it first opens.
    FakeAimSelectionScreen* AimScreen() {
        Core::UI::IAimSelectionScreen* screen = nullptr;
        return ui->TryGetScreen(screen) ? dynamic_cast<FakeAimSelectionScreen*>(screen) : nullptr;
    }
    bool AimScreenOpen() { return ui->IsOpen<Core::UI::IAimSelectionScreen>(); }

    // The open panel; null while it is closed.
    FakeAbilityButtonPanel* Panel() {
        Core::UI::IPlayerAbilityButtonPanel* panel = nullptr;
        if (!ui->TryGetScreen(panel) || !ui->IsOpen<Core::UI::IPlayerAbilityButtonPanel>()) {
            return nullptr;
        }
        return dynamic_cast<FakeAbilityButtonPanel*>(panel);
    }
    std::vector<AbilityType> Buttons() {
        FakeAbilityButtonPanel* panel = Panel();
        return panel != nullptr ? panel->Buttons() : std::vector<AbilityType>{};
    }

    // A shot of the player's of this ammunition ("Single" or "Triple"); the
    // ammunition is returned for its projectiles.
    Weapons::Ammo* Shoot(const std::string& ammunition = "Single") {
        Weapons::Ammo* round =
            (ammunition == "Triple" ? triple : single)->GetInstance(Weapons::OwnerRef::Named("Player"));
        if (round == nullptr) {
            throw std::logic_error("no " + ammunition + " round");
        }
        const Weapons::AmmoFiredSignal fired(round, {});
        Bus().AbstractFire(Weapons::PlayerFiredSignal(nullptr, &fired));
        return round;
    }
    // A projectile of the round, as its owner records know it.
    Weapons::IProjectile* ProjectileOf(Weapons::Ammo* round) {
        for (Weapons::IBlueprintObject* object :
             mission().Resolve<Weapons::OwnershipHandler>().ReturnObjectsOwnedBy(Weapons::OwnerRef::Of(round))) {
            if (auto* projectile = dynamic_cast<Weapons::IProjectile*>(object)) {
                return projectile;
            }
        }
        throw std::logic_error("the round has no projectile");
    }
    // Damage dealt by `source` to `receiver`, as the damage adapter reports it.
    void Damage(Units::IGameUnit* receiver, const Weapons::OwnerRef& source) {
        Bus().AbstractFire(Weapons::UnitHealthDamagedSignal(receiver, source, nullptr));
    }
    void DamagePlayer(const Weapons::OwnerRef& source) {
        Bus().AbstractFire(Weapons::PlayerHealthDamagedSignal(source, nullptr, nullptr));
    }
    Units::IGameUnit* Enemy() {
        if (_enemy == nullptr) {
            _enemy = Weapons::Testing::MakeTestUnit("Enemy", 1000);
        }
        return _enemy;
    }
    // A unit of the player's, recorded as spawned for the player.
    Units::IGameUnit* Decoy() {
        if (_decoy == nullptr) {
            _decoy = engine::GameObject::Create("Decoy")->AddComponent<PlayerOwnedUnit>();
            mission().Resolve<kit::SignalBus>().AbstractFire(
                Weapons::BlueprintObjectSpawnedSignal(Weapons::OwnerRef::Named("Player"), _decoy));
        }
        return _decoy;
    }

    // The ability's timer as the level timers hold it; null when none.
    LevelCooldownHandler::Timer TimerOf(AbilityType type) {
        LevelCooldownHandler::Timer timer;
        timers->TryGetCooldownHandler(Weapons::OwnerRef::Named(AbilityTypeName(type)), timer);
        return timer;
    }

    template <class TScreen> Lumarth::UIFramework::ScreenInfo Template(const std::string& name) {
        engine.Prefabs().Register(name, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<TScreen>();
        });
        Lumarth::UIFramework::ScreenInfo info;
        info.Template = engine.Prefabs().Get(name);
        info.LoadOnDemand = true;
        return info;
    }

    // The HUD's own button panel goes in `extraScreens` instead of the fake.
    bool fakeButtonPanel = true;
    std::vector<Lumarth::UIFramework::ScreenInfo> extraScreens;
    // Bindings a test adds to the scene container before the ability services.
    std::function<void(kit::DiContainer&)> sceneExtras;
    std::string abilities = Abilities;
    Pellan::PellanKeltaIntegration::Load::PlayerAbilityConfigurationDeserialized configuration;
    Pellan::PellanKeltaIntegration::Load::testing::ProgressStandIn progress;
    kit::Disposable progressInstalled = Pellan::PellanKeltaIntegration::Load::UnlockProgress::Install(progress);
    PlayerAbilityDataContainer data;
    FakeAbilityScript script;
    MissionManager missionManager;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    std::unique_ptr<kit::DiContainer> scene;
    Core::UIManager* ui = nullptr;
    PlayerAbilityCooldownHandler* cooldowns = nullptr;
    PlayerAbilityHandler* handler = nullptr;
    PlayerAbilityTrackingHandler* tracking = nullptr;
    PlayerAbilitySimplifiedSelectionHandler* selection = nullptr;
    LevelCooldownHandler* timers = nullptr;
    std::vector<AbilityType> used;
    std::vector<AbilityType> failed;
    std::vector<AbilityType> ready;
    kit::CompositeDisposable subscriptions;

private:
    Weapons::Testing::TestGameUnit* _enemy = nullptr;
    PlayerOwnedUnit* _decoy = nullptr;
};

} // namespace Game::Player::Testing
