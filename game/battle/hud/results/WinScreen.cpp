/*
 * Builds and runs the screen that follows a won mission: it shows badges, league movement and the
 * reward or raid score, offers one multiplied reward for a watched video, and then dismisses the
 * mission. RegisterTemplate wires the parts once into a prefab, OnCreated attaches the button
 * handlers once per instance, and OnOpening resets everything that belongs to a single mission.
 * The opening runs as a chain of callbacks, from badges to leaderboard to bottom pane, and two
 * flags in the shared state decide when the opening hold is released. A video press locks the
 * buttons and fixes the multiplier before OnMultiplied or OnRaidRewarded reads it. Leaving goes
 * through MissionWinUiDismissSignal, fired either by Continue or by the delayed end of the reward
 * sequence.
 */
#include "game/battle/hud/results/WinScreen.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/results/BadgeViewController.h"
#include "game/battle/hud/results/OpeningHold.h"
#include "game/battle/hud/results/ResultBottomPane.h"
#include "game/battle/hud/results/ResultComponent.h"
#include "game/battle/hud/results/RouletteMultiplierComponent.h"
#include "game/battle/hud/tutorials/UpgradesMetaTutorial.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/ui/GenericUITransitionsBase.h"
#include "game/core/ui/TransitionItem.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ads/CustomAdsConfig.h"
#include "game/data/config/sections/events/RaidEventConfiguration.h"
#include "game/data/config/sections/gameplay/RouletteMultiplierConfig.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "game/data/config/sections/ui/UIAndVisualsConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IRankManager.h"
#include "game/data/player/PortData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/TransientData.h"
#include "game/events/leagues/types/ILeagueAssetsProvider.h"
#include "game/events/leagues/types/ILeagueLeaderboardView.h"
#include "game/events/leagues/types/ILeaguesPlayerData.h"
#include "game/events/timed/types/IRaidResultUI.h"
#include "game/events/timed/types/IRaidProgressHandler.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/CurrencyValuesUI.h"
#include "game/online/analytics/ResultAnalytics.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/dotnet/TimeSpan.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

using Data::CurrencyType;
using Lumarth::UIFramework::GenericUITransitionsBase;
using Lumarth::UIFramework::TransitionItem;
using Lumarth::UIFramework::UITransitionType;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::ResultAnalytics;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
namespace Load = Pellan::PellanKeltaIntegration::Load;

namespace {

// Used twice: raw as the placeholder text of the prefab's raid button, and as the format OnOpening
// fills for a raid. A MenuHealPercent of 25 gives "Repair 25%".
constexpr const char* RepairFormat = "Repair {0}%";

// An empty or dead reference is skipped, so callers can pass prefab parts without checking them
// first.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

// Reads the button object's own active flag and not that of its parents, so the answer stays right
// while a pane above it is still hidden. A missing button counts as not shown.
bool IsShown(const engine::Ref<AdsButton>& button) {
    const AdsButton* live = button.Get();
    return live && live->gameObject()->activeSelf();
}

void SetShown(const engine::Ref<AdsButton>& button, bool shown) {
    if (AdsButton* live = button.Get()) {
        live->gameObject()->SetActive(shown);
    }
}

// The inner button is a second reference that can be empty on its own, so null comes back both for
// a missing AdsButton and for one without a button. Callers must check the result.
engine::Button* ButtonOf(const engine::Ref<AdsButton>& ads) {
    AdsButton* live = ads.Get();
    return live ? live->button.Get() : nullptr;
}

// Attaches an opening made of a single scale step with no delay before or after it. The OutBack
// ease overshoots the final size a little before settling. The target is both the animated rect
// and the owner of the component, so it has to exist already.
GenericUITransitionsBase* Opening(engine::RectTransform* target, float seconds) {
    auto* transition = target->gameObject()->AddComponent<GenericUITransitionsBase>();
    transition->_sequenceInitDelay = 0.0f;
    transition->_sequenceFinalDelay = 0.0f;
    transition->_introTransitions = {TransitionItem(target, UITransitionType::scale, 0.0f, seconds, 0.0f,
                                                    kit::Ease::OutBack, false, engine::Vector2(0.0f), 0.0f, false)};
    return transition;
}

// Each section of the bottom pane carries its own canvas group and its own 0.2 second opening,
// which lets ResultBottomPane treat the sections one by one.
ResultComponent* Part(const char* name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    HudViews::Place(rect, position, size);
    auto* part = rect->gameObject()->AddComponent<ResultComponent>();
    part->group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
    part->transition = Opening(rect, 0.2f);
    return part;
}

// Builds a plain button and puts the AdsButton on the same object. That is why showing or hiding
// the AdsButton's game object in SetShown also takes the clickable button with it.
AdsButton* RvButton(const char* name, engine::Transform* parent, engine::Vector2 position, const std::string& label) {
    engine::Button* button = engine::UiFactory::CreateButton(name, parent, label);
    HudViews::Place(button->GetComponent<engine::RectTransform>(), position, engine::Vector2(420.0f, 120.0f));
    auto* ads = button->gameObject()->AddComponent<AdsButton>();
    ads->button = button;
    engine::RectTransform* indicator = engine::UiFactory::CreateRect("adIndicator", button->transform());
    HudViews::Place(indicator, engine::Vector2(-170.0f, 0.0f), engine::Vector2(60.0f, 60.0f));
    ads->adIndicator = indicator->gameObject();
    return ads;
}

} // namespace

Lumarth::UIFramework::ScreenInfo WinScreen::RegisterTemplate(engine::Engine& engine, EventViews views) {
    const std::string name(TemplateName);
    // The views are captured by value: the builder is stored in the registry and must not refer to
    // the parameter once this method has returned.
    engine.Prefabs().Register(name, [views](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* screen = root.AddComponent<WinScreen>();
        // Opened once the badges and the bottom pane have come in.
        screen->transition = root.AddComponent<OpeningHold>();

        engine::Image* dimming = engine::UiFactory::CreateImage("Background", rect);
        dimming->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        dimming->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
        dimming->SetColor(engine::Color(0.02f, 0.06f, 0.12f, 0.85f));

        screen->_defaultVictory = engine::Object::Create<engine::Sprite>("Victory_Default");
        screen->_hardLevelVictory = engine::Object::Create<engine::Sprite>("Victory_Hard");
        // Starts with the normal sprite; SetVictoryTokenType picks between the two on each
        // opening.
        engine::Image* token = engine::UiFactory::CreateImage("_victoryToken", rect, screen->_defaultVictory.Get());
        HudViews::Place(token->rectTransform(), engine::Vector2(0.0f, 760.0f), engine::Vector2(360.0f, 200.0f));
        token->raycastTarget = false;
        screen->_victoryToken = token;
        engine::Text* title = engine::UiFactory::CreateText("Title", token->rectTransform(), "Victory");
        HudViews::Place(title->rectTransform(), engine::Vector2(0.0f), engine::Vector2(340.0f, 90.0f));
        engine::Text* hard = engine::UiFactory::CreateText("_hardLabel", rect, "Hard level");
        HudViews::Place(hard->rectTransform(), engine::Vector2(0.0f, 630.0f), engine::Vector2(360.0f, 60.0f));
        screen->_hardLabel = hard->gameObject();
        engine::Text* subHeader = engine::UiFactory::CreateText("_subHeader", rect, "Mission complete");
        HudViews::Place(subHeader->rectTransform(), engine::Vector2(0.0f, 560.0f), engine::Vector2(600.0f, 70.0f));
        screen->_subHeader = subHeader->gameObject();

        engine::RectTransform* badgeBlock = engine::UiFactory::CreateRect("Badges", rect);
        HudViews::Place(badgeBlock, engine::Vector2(0.0f, 330.0f), engine::Vector2(1000.0f, 360.0f));
        screen->_badges = BadgeViewController::Create(badgeBlock);
        screen->_badgesTransition = Opening(badgeBlock, 0.25f);

        engine::RectTransform* league = engine::UiFactory::CreateRect("_leaderboard", rect);
        HudViews::Place(league, engine::Vector2(0.0f, 60.0f), engine::Vector2(900.0f, 160.0f));
        screen->_leaderboard = league->gameObject();
        screen->_leaguesTransition = Opening(league, 0.25f);
        // The hook attaches the leaderboard view to this object, where Leaderboard() later looks
        // it up by interface. With an empty hook that lookup finds nothing and the screen skips
        // its league steps.
        if (views.leaderboard) {
            views.leaderboard(*league->gameObject());
        }

        engine::RectTransform* pane = engine::UiFactory::CreateRect("_bottomPane", rect);
        HudViews::Place(pane, engine::Vector2(0.0f, -420.0f), engine::Vector2(1000.0f, 760.0f));
        auto* bottom = pane->gameObject()->AddComponent<ResultBottomPane>();
        screen->_bottomPane = bottom;

        ResultComponent* rewards =
            Part("Rewards", pane, engine::Vector2(0.0f, 270.0f), engine::Vector2(1000.0f, 140.0f));
        bottom->rewards = rewards;
        auto* row = rewards->gameObject()->AddComponent<Menus::CurrencyValuesUI>();
        // Boxes 300 wide are set 330 apart, which leaves 30 units between neighbours. Each type
        // listed here matches a SetValue call in OnOpening and an AnimateAddWithDelay call in
        // OnMultiplied, so a new currency needs all three places.
        const struct {
            CurrencyType type;
            const char* name;
            float x;
        } labels[] = {{CurrencyType::RankPoints, "RankPoints", -330.0f},
                      {CurrencyType::UpgradePoints, "UpgradePoints", 0.0f},
                      {CurrencyType::GoldHammers, "GoldHammers", 330.0f}};
        for (const auto& entry : labels) {
            engine::RectTransform* box = engine::UiFactory::CreateRect(entry.name, rewards->transform());
            HudViews::Place(box, engine::Vector2(entry.x, 0.0f), engine::Vector2(300.0f, 120.0f));
            engine::Text* value = engine::UiFactory::CreateText("Value", box, "0");
            HudViews::Place(value->rectTransform(), engine::Vector2(0.0f), engine::Vector2(280.0f, 100.0f));
            Menus::CurrencyValuesUI::CurrencyLabel label;
            label.currencyType = entry.type;
            label.label = value;
            label.container = box->gameObject();
            row->_labels.push_back(label);
        }
        screen->_reward = row;

        // Sits at the same position as the rewards section, because an opening adds only one of
        // the two to the pane: AddReward for regular and FourXMap missions, AddRaid for raids.
        ResultComponent* raid = Part("Raid", pane, engine::Vector2(0.0f, 270.0f), engine::Vector2(1000.0f, 140.0f));
        bottom->raid = raid;
        engine::RectTransform* raidResult = engine::UiFactory::CreateRect("_raidResult", raid->transform());
        HudViews::Place(raidResult, engine::Vector2(0.0f), engine::Vector2(900.0f, 120.0f));
        screen->_raidResult = raidResult->gameObject();
        // Works like the leaderboard hook: whatever it attaches must offer IRaidResultUI, since
        // RaidResult() searches this object for that interface.
        if (views.raidResult) {
            views.raidResult(*raidResult->gameObject());
        }

        ResultComponent* roulette =
            Part("Roulette", pane, engine::Vector2(0.0f, 110.0f), engine::Vector2(1000.0f, 140.0f));
        bottom->roulette = roulette;
        screen->_roulette = RouletteMultiplierComponent::Create(roulette->transform());

        ResultComponent* buttons =
            Part("Buttons", pane, engine::Vector2(0.0f, -160.0f), engine::Vector2(1000.0f, 400.0f));
        bottom->buttons = buttons;
        // Placed exactly where the two video buttons are, but 40 wider and 30 taller (460 by 150
        // against 420 by 120), so it shows around whichever one is visible.
        // UpdateButtonAccentContainer hides it when neither is.
        engine::RectTransform* accent = engine::UiFactory::CreateRect("_buttonAccentContainer", buttons->transform());
        HudViews::Place(accent, engine::Vector2(0.0f, 90.0f), engine::Vector2(460.0f, 150.0f));
        screen->_buttonAccentContainer = accent->gameObject();
        screen->_adsButtonMultiply =
            RvButton("_adsButtonMultiply", buttons->transform(), engine::Vector2(0.0f, 90.0f), "Multiply");
        // Shares its place with the multiply button, so no more than one of them may be shown at a
        // time. The switch in OnOpening keeps to this. Its caption is empty because the repair
        // label below supplies the text.
        screen->_adsButtonRaid = RvButton("_adsButtonRaid", buttons->transform(), engine::Vector2(0.0f, 90.0f), "");
        engine::Text* multiplier = engine::UiFactory::CreateText("_labelMultiplier", buttons->transform(), "");
        HudViews::Place(multiplier->rectTransform(), engine::Vector2(0.0f, 178.0f), engine::Vector2(900.0f, 40.0f));
        screen->_labelMultiplier = multiplier;
        engine::Text* repair =
            engine::UiFactory::CreateText("_labelRepair", screen->_adsButtonRaid->transform(), RepairFormat);
        HudViews::Place(repair->rectTransform(), engine::Vector2(0.0f), engine::Vector2(400.0f, 100.0f));
        screen->_labelRepair = repair;
        engine::Button* continueButton = engine::UiFactory::CreateButton("_buttonContinue", buttons->transform());
        HudViews::Place(continueButton->GetComponent<engine::RectTransform>(), engine::Vector2(0.0f, -90.0f),
                        engine::Vector2(420.0f, 110.0f));
        screen->_buttonContinue = continueButton;
        // The raw key is only a placeholder; SetContinueButtonText replaces it with the localized
        // text on opening.
        engine::Text* continueLabel =
            engine::UiFactory::CreateText("_labelContinue", continueButton->transform(), ContinueKey);
        HudViews::Place(continueLabel->rectTransform(), engine::Vector2(0.0f), engine::Vector2(400.0f, 100.0f));
        screen->_labelContinue = continueLabel;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: only a won mission needs it.
    info.LoadOnDemand = true;
    return info;
}

// Called back through TakeServices for every opening. The pointers are borrowed from the container
// and not owned here, and the methods that use them check for null, so a container may lack some
// of these services.
void WinScreen::Inject(kit::DiContainer& container) {
    State& state = *_state;
    state.signalBus = container.TryResolve<kit::SignalBus>();
    state.dataManager = container.TryResolve<Data::DataManager>();
    state.rankManager = container.TryResolve<Data::IRankManager>();
    state.leaguesPlayerData = container.TryResolve<Leagues::ILeaguesPlayerData>();
    state.leaguesAssets = container.TryResolve<Leagues::ILeagueAssetsProvider>();
    state.raidHandler = container.TryResolve<::Game::Events::IRaidProgressHandler>();
    state.timeProvider = container.TryResolve<Online::ITimeProvider>();
    state.missionManager = container.TryResolve<MissionManager>();
    // A rig without the configuration hands its rules in through the container.
    if (const Rules* rules = container.TryResolve<Rules>()) {
        state.boundRules = *rules;
    }
}

void WinScreen::TakeServices() {
    State& state = *_state;
    // The screen outlives a mission: each opening takes the services of the
    // mission it closes, never those of an earlier one.
    state.boundRules.reset();
    // Cleared by hand because Inject does not run at all when there is no mission container.
    // Without this the screen would keep using pointers borrowed from a mission that has ended.
    state.signalBus = nullptr;
    state.dataManager = nullptr;
    state.rankManager = nullptr;
    state.leaguesPlayerData = nullptr;
    state.leaguesAssets = nullptr;
    state.raidHandler = nullptr;
    state.timeProvider = nullptr;
    state.missionManager = nullptr;
    if (kit::DiContainer* mission = PKSceneContext::GetContainerFor(SceneContextType::Mission)) {
        // The container hands its services over through Inject, so the fields below it can only be
        // derived after this call.
        mission->Inject(*this);
    } else {
        kit::Log::Error("WinScreen opened outside a mission; it runs without the mission's services");
    }
    PKSceneContext::TryResolveUsingDi(SceneContextType::Meta, state.upgradesTutorialController);
    // Both records come out of the data manager that was just injected, so they belong to the same
    // mission. They stay null without one, and the reward code then counts the XP gain as zero.
    state.progressData = state.dataManager ? state.dataManager->Find<Data::ProgressData>() : nullptr;
    state.currencyData = state.dataManager ? state.dataManager->Find<Data::CurrencyData>() : nullptr;
    // Made anew on each opening so that it uses the current mission's time provider, which may be
    // null.
    state.analytics = std::make_unique<ResultAnalytics>(state.timeProvider);
}

// Handlers are attached here, once per instance, and not in OnOpening. The instance is reused
// across missions, so attaching on each opening would make a single press run its handler several
// times.
void WinScreen::OnCreated() {
    State& state = *_state;
    state.multiplyButton = ButtonOf(_adsButtonMultiply);

    if (engine::Button* button = _buttonContinue.Get()) {
        state.subscriptions.push_back(button->onClick.Subscribe([this] { OnContinueSelected(); }));
    }
    // The two video buttons report in two steps: the flow start locks the screen and fixes the
    // multiplier, and the later result unlocks it and pays out. The payout relies on the first
    // step having run when the roulette is on.
    if (AdsButton* multiply = _adsButtonMultiply.Get()) {
        multiply->AddFlowStarted([this] { OnMultiplyPressed(); });
        multiply->AddRvRewarded([this](bool success) { OnMultiplied(success); });
    }
    if (AdsButton* raid = _adsButtonRaid.Get()) {
        raid->AddFlowStarted([this] { OnRaidPressed(); });
        raid->AddRvRewarded([this](bool success) { OnRaidRewarded(success); });
    }
    if (RouletteMultiplierComponent* roulette = _roulette.Get()) {
        state.subscriptions.push_back(
            roulette->OnPressed().AsObservable().Subscribe([this](kit::Unit) { OnRoulettePressed(); }));
    }
    SetButtonsLock(false);
}

void WinScreen::OnClosed() {
    // A closed screen's reward sequence may not dismiss the mission again.
    _state->rewardSequence.KillAll();
    // A badge wait that is still running would otherwise resume after closing, set badgesShown and
    // try to release the opening hold.
    _state->openingTasks.KillAll();
}

void WinScreen::OnDestroyed() {
    State& state = *_state;
    state.rewardSequence.KillAll();
    state.openingTasks.KillAll();
    // The subscribed handlers capture this screen, so they must be gone before it is.
    for (kit::Disposable& subscription : state.subscriptions) {
        subscription.Dispose();
    }
    state.subscriptions.clear();
    // Handlers on the ads buttons were added without keeping a subscription to dispose, so they
    // are removed by clearing the buttons' events instead.
    for (const engine::Ref<AdsButton>* ads : {&_adsButtonMultiply, &_adsButtonRaid}) {
        if (AdsButton* live = ads->Get()) {
            live->ClearEvents();
        }
    }
}

// Picks the first source available: rules given directly to the screen, then rules bound in the
// mission container, then the loaded configuration. The sources are not merged, so given or bound
// rules must be complete in themselves.
WinScreen::Rules WinScreen::ReadRules() const {
    if (_state->givenRules) {
        return *_state->givenRules;
    }
    if (_state->boundRules) {
        return *_state->boundRules;
    }
    Rules rules;
    ConfigManager* config = ConfigManager::Instance();
    // An unfinished configuration is not read at all. The untouched Rules object is returned, so
    // its member defaults decide how the screen behaves.
    if (!config || !config->InitFinished()) {
        kit::Log::Error("WinScreen: no configuration yet; the screen follows the shipped rules");
        return rules;
    }
    const auto& meta = config->Get<Load::MetaGameConfiguration>();
    rules.winScreenPointMultiplier = static_cast<float>(meta.WinScreenPointMultiplier);
    const auto& roulette = config->Get<Load::RouletteMultiplierConfig>();
    rules.rouletteEnabled = roulette.IsEnabled;
    rules.rouletteSpeed = roulette.Speed;
    rules.multipliers = roulette.Multipliers;
    rules.weights.assign(roulette.Weights.begin(), roulette.Weights.end());
    rules.multipliersRaid = roulette.MultipliersRaid;
    rules.weightsRaid.assign(roulette.WeightsRaid.begin(), roulette.WeightsRaid.end());
    rules.freeFirstWinRV = config->Get<Load::CustomAdsConfig>().FreeFirstWinRV;
    const auto& visuals = config->Get<Load::UIAndVisualsConfiguration>();
    rules.goToTitleOnWinReward = visuals.GoToTitleOnWinReward;
    rules.waitLeaguesForWinReward = visuals.WaitLeaguesForWinReward;
    auto& ports = config->Get<Load::PortsConfiguration>();
    rules.portsOn = ports.PortsOn;
    rules.portsStartLevel = ports.PortsStartLevel;
    rules.portsLevelsBetween = ports.PortsLevelsBetween;
    rules.portsMaxLevel = ports.PortsMaxLevel;
    rules.portsButtonShownCooldownMinutes = ports.PortsButtonShownCooldownMinutes;
    rules.portsVisitedButtonCooldownMinutes = ports.PortsVisitedButtonCooldownMinutes;
    auto& leagues = config->Get<Load::LeaguesConfig>();
    rules.leaguesActivated = leagues.LeaguesActivated;
    rules.promoteOnTopEnabled = leagues.IsPromoteOnTopEnabled;
    rules.menuHealPercent = config->Get<Load::RaidEventConfiguration>().MenuHealPercent;
    return rules;
}

// The record's own mission wins over the flow's current one, so the screen keeps describing the
// mission that was won. The pointer is borrowed from whichever object holds it, so use it at once
// and do not store it. Null means that neither knows a mission.
const MissionConfig* WinScreen::Mission() const {
    const WinScreenProperties* record = Properties.get();
    if (record && record->MissionResultData && record->MissionResultData->MissionConfig) {
        return record->MissionResultData->MissionConfig.get();
    }
    const MissionManager* flow = _state->missionManager;
    return flow ? flow->CurrentMissionConfig.get() : nullptr;
}

// An unknown mission counts as Regular, so a screen opened without mission data still takes the
// reward layout and not the empty default case.
MissionProgressType WinScreen::ProgressType() const {
    const MissionConfig* mission = Mission();
    return mission ? mission->MissionProgressType : MissionProgressType::Regular;
}

// Looked up on each call and not cached, since the view is attached to the object by a hook. Null
// is a normal answer, and callers then skip the league display.
Leagues::ILeagueLeaderboardView* WinScreen::Leaderboard() const {
    engine::GameObject* object = _leaderboard.Get();
    return object ? object->GetComponent<Leagues::ILeagueLeaderboardView>() : nullptr;
}

::Game::Events::IRaidResultUI* WinScreen::RaidResult() const {
    engine::GameObject* object = _raidResult.Get();
    return object ? object->GetComponent<::Game::Events::IRaidResultUI>() : nullptr;
}

// Prepares one opening on an instance that may have served an earlier mission. Services come
// first, because ReadRules may need rules bound in the mission container, and everything after
// that depends on the rules. Tasks and flags of the previous opening are cleared before any part
// is set up, and the transitions start last.
void WinScreen::OnOpening() {
    State& state = *_state;
    TakeServices();
    state.rules = ReadRules();
    state.rewardSequence.KillAll();
    state.openingTasks.KillAll();
    state.badgesShown = false;
    state.paneShown = false;
    state.continueHeldForFreeReward = false;
    state.offerTaken = false;
    SetButtonsLock(false);
    const WinScreenProperties* record = Properties.get();
    if (!record) {
        kit::Log::Error("WinScreen opened without its record; it shows nothing to multiply");
    }
    const MissionConfig* mission = Mission();
    const MissionProgressType progress = ProgressType();

    if (state.missionManager && state.missionManager->CurrentMissionConfig) {
        // Asks the mission manager directly and not Mission(). With no current mission there, the
        // sub-header keeps the visibility it had.
        SetShown(_subHeader, !state.missionManager->CurrentMissionConfig->IsBonus());
    }
    if (ResultBottomPane* pane = _bottomPane.Get()) {
        // Sections are added again below to suit this mission, so the selection of the previous
        // opening has to go first.
        pane->Clear();
    }
    // The starting value when the roulette is off. With the roulette on, OnRewardedStarted
    // replaces it with the segment where the cursor stopped.
    state.pointsMultiplier = state.rules.winScreenPointMultiplier;
    if (AdsButton* multiply = _adsButtonMultiply.Get()) {
        multiply->SetRewardType(AdsButton::EAdsPlacementType::AddPoints);
        multiply->SetRewarded();
    }
    if (record && _badges) {
        _badges->ShowWinBadges(*record);
    }
    const MissionResultData* result = record ? record->MissionResultData.get() : nullptr;
    // Positions count from 1, so a value below 1 on either side means there is no movement to
    // show. A change from 7 to 4 is shown; one from 0 to 4 is not.
    if (result && result->OriginLeaderboardPosition >= 1 && result->UpdatedLeaderboardPosition >= 1) {
        if (Leagues::ILeagueLeaderboardView* leaderboard = Leaderboard()) {
            leaderboard->ShowPositionChange(result->OriginLeaderboardPosition, result->UpdatedLeaderboardPosition,
                                            state.leaguesPlayerData, state.leaguesAssets);
        }
    }

    switch (progress) {
    case MissionProgressType::Regular:
    case MissionProgressType::FourXMap: {
        if (_bottomPane) {
            _bottomPane->AddReward();
        }
        if (Menus::CurrencyValuesUI* reward = _reward.Get()) {
            // The XP won is the distance between the current and the previous total: Xp 1250 with
            // LastXp 1200 shows 50. OnMultiplied takes the same difference as its base, so the two
            // must stay in step.
            const int64_t xp = state.progressData ? state.progressData->Xp - state.progressData->LastXp : 0;
            reward->SetValue(static_cast<int32_t>(xp), CurrencyType::RankPoints)
                .SetValue(record ? record->PointsLevelCount : 0, CurrencyType::UpgradePoints)
                .SetValue(record ? record->GoldLevelCount : 0, CurrencyType::GoldHammers);
        }
        SetShown(_adsButtonMultiply, true);
        SetShown(_adsButtonRaid, false);
        // The roulette forwards its presses to this button, so it must always name the video
        // button that is visible.
        state.activeRvButton = _adsButtonMultiply;
        break;
    }
    case MissionProgressType::RaidEvent: {
        if (_bottomPane) {
            _bottomPane->AddRaid();
        }
        if (::Game::Events::IRaidResultUI* raid = RaidResult()) {
            raid->Show(result ? result->GetRaidScore(state.raidHandler) : 0);
        }
        SetShown(_adsButtonMultiply, false);
        SetShown(_adsButtonRaid, true);
        state.activeRvButton = _adsButtonRaid;
        if (engine::Text* repair = _labelRepair.Get()) {
            repair->SetText(kit::StringFormat::Format(RepairFormat, state.rules.menuHealPercent));
        }
        if (_badges) {
            _badges->SetRaid();
        }
        if (_roulette) {
            _roulette->SetPointerVariant(1);
        }
        break;
    }
    // Other progress types have nothing to multiply. Clearing the active button also makes a press
    // on the roulette do nothing.
    default:
        SetShown(_adsButtonMultiply, false);
        SetShown(_adsButtonRaid, false);
        state.activeRvButton = nullptr;
        break;
    }

    // The roulette decides the factor only later, so the text then names no number; otherwise the
    // configured multiplier is put into it.
    if (engine::Text* label = _labelMultiplier.Get()) {
        label->SetText(state.rules.rouletteEnabled ? LocaHelper::GetText(MultiplyKey)
                                                   : LocaHelper::GetText(MultiplyXKey, state.pointsMultiplier));
    }
    if (state.rules.rouletteEnabled && _roulette) {
        InitRouletteMultiplierComponent(progress == MissionProgressType::RaidEvent);
        if (_bottomPane) {
            _bottomPane->AddRoulette();
        }
    } else if (_roulette) {
        _roulette->gameObject()->SetActive(false);
    }

    // Levels count from 0 here, so the first win has Level 0. Without a record it is not treated
    // as a first win.
    const bool firstWin = record && record->Level == 0;
    if (firstWin && state.rules.freeFirstWinRV) {
        // Comes after SetRewarded above, so for this opening the free state is the last one set.
        if (AdsButton* multiply = _adsButtonMultiply.Get()) {
            multiply->SetFree();
        }
        // The free reward is this opening's only way on until its sequence
        // has ended (see OnRewardSequenceEnded).
        state.continueHeldForFreeReward = IsShown(_adsButtonMultiply);
        if (engine::Button* button = _buttonContinue.Get()) {
            button->gameObject()->SetActive(!state.continueHeldForFreeReward);
        }
        if (!state.continueHeldForFreeReward) {
            SetContinueButtonText();
        }
    } else {
        SetContinueButtonText();
        if (engine::Button* button = _buttonContinue.Get()) {
            button->gameObject()->SetActive(true);
        }
    }
    if (firstWin && state.analytics) {
        state.analytics->WinScreenStartedEvent();
    }
    SetVictoryTokenType(mission && mission->HasHardChunk());

    if (ResultBottomPane* pane = _bottomPane.Get()) {
        // Buttons are added after the reward or raid section and the roulette. Prepare must follow
        // the last addition and come before the transitions below start the pane.
        pane->AddButtons();
        pane->Prepare();
    }
    if (GenericUITransitionsBase* badges = _badgesTransition.Get()) {
        // From here two paths run side by side: the wait for the badge pops, and the leaderboard
        // followed by the bottom pane. Each sets its own flag and calls ReleaseOpening, so it does
        // not matter which one ends first.
        badges->AnimateOpen(transform(), [this] {
            const float pops = _badges ? _badges->StartTransitions(true).SeqLength : 0.0f;
            // The lambda captures nothing and takes the screen and the seconds as parameters.
            // Parameters are copied into the coroutine frame, while captures would live in a
            // temporary lambda that is gone by the time the delay ends.
            _state->openingTasks.Run(
                [](WinScreen* self, float seconds) -> kit::Task<> {
                    co_await kit::Delay(seconds);
                    self->_state->badgesShown = true;
                    self->ReleaseOpening();
                }(this, pops),
                "WinScreen.BadgePops");
            GenericUITransitionsBase* leagues = _leaguesTransition.Get();
            // With the wait switched on, the pane opens only when the leaderboard has finished.
            // Otherwise both open together. A missing leaderboard transition must not block the
            // pane, so it takes the second path.
            if (_state->rules.waitLeaguesForWinReward && leagues) {
                leagues->AnimateOpen(transform(), [this] { ShowBottomTransition(); });
                return;
            }
            if (leagues) {
                leagues->AnimateOpen(transform(), nullptr);
            }
            ShowBottomTransition();
        });
    } else {
        // Set before the call below, because without a bottom pane that call finishes at once and
        // checks this flag.
        state.badgesShown = true;
        ShowBottomTransition();
    }
    // Reads the visibility of both video buttons, so it has to run after the switch above has
    // settled it.
    UpdateButtonAccentContainer();
}

// Called from both opening paths. The first caller finds the other flag still false and returns;
// the second lets the hold go. A transition of another type is left alone.
void WinScreen::ReleaseOpening() {
    if (!_state->badgesShown || !_state->paneShown) {
        return;
    }
    if (auto* hold = dynamic_cast<OpeningHold*>(transition.Get())) {
        hold->Release();
    }
}

void WinScreen::ShowBottomTransition() {
    ResultBottomPane* pane = _bottomPane.Get();
    // Runs when the pane has finished opening, or immediately if there is no pane. The record is
    // read inside, at that moment, and the promotion step is called with null when no user was
    // promoted.
    auto opened = [this] {
        const WinScreenProperties* record = Properties.get();
        if (Leagues::ILeagueLeaderboardView* leaderboard = Leaderboard()) {
            leaderboard->HandlePromotion(record && record->MissionResultData ? record->MissionResultData->PromotedUser
                                                                             : nullptr);
        }
        if (AdsButton* multiply = _adsButtonMultiply.Get()) {
            multiply->OnDisplay();
        }
        _state->paneShown = true;
        ReleaseOpening();
    };
    if (pane) {
        pane->AnimateOpen(opened);
    } else {
        opened();
    }
}

// Gives the roulette the tables for the kind of mission. SetUp must come before StartCursor, so
// the cursor runs over the new segments and not those of an earlier opening.
void WinScreen::InitRouletteMultiplierComponent(bool isRaid) {
    RouletteMultiplierComponent* roulette = _roulette.Get();
    if (!roulette) {
        return;
    }
    const Rules& rules = _state->rules;
    roulette->SetUp(rules.rouletteSpeed, isRaid ? rules.multipliersRaid : rules.multipliers,
                    isRaid ? rules.weightsRaid : rules.weights);
    roulette->StartCursor();
    roulette->gameObject()->SetActive(true);
    // The new segments take their widths from the layouts above them.
    for (engine::Transform* up = roulette->transform()->parent(); up; up = up->parent()) {
        if (up->GetComponent<engine::LayoutGroup>()) {
            engine::LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<engine::RectTransform*>(up));
        }
    }
}

// Covers continue and both video buttons together, so that while a video is running the player can
// neither leave nor start another. Missing buttons are skipped, and visibility is left unchanged.
void WinScreen::SetButtonsLock(bool locked) {
    for (engine::Button* button : {_buttonContinue.Get(), _state->multiplyButton.Get(), ButtonOf(_adsButtonRaid)}) {
        if (button) {
            button->SetInteractable(!locked);
        }
    }
}

void WinScreen::SetVictoryTokenType(bool isHardLevel) {
    if (engine::Image* token = _victoryToken.Get()) {
        token->SetSprite(isHardLevel ? _hardLevelVictory.Get() : _defaultVictory.Get());
    }
    SetShown(_hardLabel, isHardLevel);
}

void WinScreen::UpdateButtonAccentContainer() {
    SetShown(_buttonAccentContainer, IsShown(_adsButtonMultiply) || IsShown(_adsButtonRaid));
}

// A press on the roulette counts as a press on the active video button. The check for interactable
// keeps the lock in force here too: while a video runs, the roulette cannot start a second one. An
// AdsButton without an inner button has no lock to ask and is clicked directly.
void WinScreen::OnRoulettePressed() {
    AdsButton* active = _state->activeRvButton.Get();
    engine::Button* button = active ? active->button.Get() : nullptr;
    if (active && (!button || button->IsInteractable())) {
        active->OnClick();
    }
}

void WinScreen::OnRewardedStarted() {
    SetButtonsLock(true);
    if (_state->rules.rouletteEnabled && _roulette) {
        // The cursor has to stand still before the multiplier is read, or the value paid could
        // differ from the segment the player sees. The value is kept for the result, which arrives
        // later.
        _roulette->StopCursor();
        _state->pointsMultiplier = _roulette->GetMultiplier();
    }
}

void WinScreen::OnMultiplyPressed() {
    OnRewardedStarted();
}

void WinScreen::OnRaidPressed() {
    OnRewardedStarted();
}

// Rounds to the nearest whole number, with exact halves going to the even neighbour. For a
// multiplier of 1.5 the first argument is 0.5: an amount of 5 gives 2.5 and becomes 2, an amount
// of 7 gives 3.5 and becomes 4. The remainder is taken from the floor, so it is never negative,
// even for a negative product.
int32_t WinScreen::Extra(float multiplierMinusOne, int64_t amount) {
    const float product = multiplierMinusOne * static_cast<float>(amount);
    const float floor = std::floor(product);
    const float rest = product - floor;
    float rounded = floor;
    if (rest > 0.5f || (rest == 0.5f && std::fmod(floor, 2.0f) != 0.0f)) {
        rounded = floor + 1.0f;
    }
    return static_cast<int32_t>(rounded);
}

void WinScreen::OnMultiplied(bool success) {
    State& state = *_state;
    // Unlocks before looking at the result, so an aborted or failed video leaves the screen usable
    // and the offer can be tried again.
    SetButtonsLock(false);
    // One offer per opening: a second report of a watched video (a late
    // answer of the video service) grants nothing more.
    if (!success || state.offerTaken) {
        return;
    }
    state.offerTaken = true;
    if (state.rules.rouletteEnabled && _roulette) {
        _roulette->DoHighlight();
    }
    SetShown(_adsButtonMultiply, false);
    // With the offer used up, further presses on the roulette find no active button and are
    // dropped.
    state.activeRvButton = nullptr;
    UpdateButtonAccentContainer();

    WinScreenProperties* record = Properties.get();
    // The base amounts are already on display, so only the part above them is added. A multiplier
    // of 3 on 40 points gives 2 times 40, an extra of 80 and a total of 120.
    const float m = state.pointsMultiplier - 1.0f;
    const int32_t pointsLevel = record ? record->PointsLevelCount : 0;
    const int32_t goldLevel = record ? record->GoldLevelCount : 0;
    // Taken before AddProgress is called below, so the base is the XP of this win alone.
    const int32_t xpDiff =
        state.progressData ? static_cast<int32_t>(state.progressData->Xp - state.progressData->LastXp) : 0;
    const int32_t extraPoints = Extra(m, pointsLevel);
    const int32_t extraGold = Extra(m, goldLevel);
    const int32_t extraXp = Extra(m, xpDiff);

    if (Menus::CurrencyValuesUI* reward = _reward.Get()) {
        reward->AnimateAddWithDelay(CurrencyType::UpgradePoints, pointsLevel, extraPoints, CountUpDelaySeconds);
        reward->AnimateAddWithDelay(CurrencyType::GoldHammers, goldLevel, extraGold, CountUpDelaySeconds);
        reward->AnimateAddWithDelay(CurrencyType::RankPoints, xpDiff, extraXp, CountUpDelaySeconds);
    }
    if (state.rankManager) {
        // Extra XP goes through the rank manager, while points and gold are added to the currency
        // data further down.
        state.rankManager->AddProgress(extraXp);
    }
    UpdateLeaguesOnMultiplied();
    // Chosen anew because the XP just added may change the level or leave a rank-up pending, and
    // IsGoToPortsShowing looks at both.
    SetContinueButtonText();

    const MissionConfig* mission = Mission();
    std::optional<Online::LevelIdentifier> level;
    // The level reported comes from the first chunk of the mission. With no mission or no chunks
    // the value stays empty and the placement is built without a level.
    if (mission && mission->ChunkCount() > 0) {
        level = mission->GetChunk(0)->RuntimeConfig->LevelIdentifier;
    }
    const AnalyticsPlacement placement(Placement::rv, level, std::string(AddPointsSubPlacement));
    if (record) {
        // Only the totals grow. The per-level counts keep their base values, which the extras
        // above were worked out from.
        record->PointsAllCount += extraPoints;
        record->TotalGoldCurrency += extraGold;
    }
    if (state.currencyData) {
        state.currencyData->Add(CurrencyType::UpgradePoints, extraPoints, placement);
        state.currencyData->Add(CurrencyType::GoldHammers, extraGold, placement);
    }
    // Only one sequence may be pending, since its end can dismiss the mission. The coroutine again
    // takes the screen as a parameter and not as a capture, so the pointer is still there after
    // the delay.
    state.rewardSequence.KillAll();
    state.rewardSequence.Run(
        [](WinScreen* self) -> kit::Task<> {
            co_await kit::Delay(RewardSequenceSeconds);
            self->OnRewardSequenceEnded();
        }(this),
        "WinScreen.RewardSequence");
}

// Ends a granted reward in one of two ways: the rules either dismiss the mission without another
// press, or leave the player on the screen, in which case a continue button that was held back
// returns with a freshly chosen label.
void WinScreen::OnRewardSequenceEnded() {
    State& state = *_state;
    if (state.rules.goToTitleOnWinReward) {
        if (state.signalBus) {
            state.signalBus->Fire(MissionWinUiDismissSignal{});
        }
        return;
    }
    if (state.continueHeldForFreeReward) {
        // The free first-win reward took the continue button away: without
        // it back the screen would have no way out.
        state.continueHeldForFreeReward = false;
        SetContinueButtonText();
        if (engine::Button* button = _buttonContinue.Get()) {
            button->gameObject()->SetActive(true);
            button->SetInteractable(true);
        }
    }
}

// The raid counterpart of OnMultiplied, sharing its offerTaken flag. It changes only the raid
// score: no currency or XP is added and no reward sequence starts, so the player leaves through
// the continue button.
void WinScreen::OnRaidRewarded(bool success) {
    State& state = *_state;
    SetButtonsLock(false);
    if (!success || state.offerTaken) {
        return;
    }
    state.offerTaken = true;
    if (state.rules.rouletteEnabled && _roulette) {
        _roulette->DoHighlight();
    }
    SetShown(_adsButtonRaid, false);
    state.activeRvButton = nullptr;
    UpdateButtonAccentContainer();
    const WinScreenProperties* record = Properties.get();
    const int32_t from = record && record->MissionResultData ? record->MissionResultData->GetRaidScore(state.raidHandler) : 0;
    // The new total is cut down to a whole number, not rounded as in Extra. A score of 5 at 1.5
    // gives 7.5 and becomes 7, so the handler is told about an extra of 2.
    const auto to = static_cast<int32_t>(state.pointsMultiplier * static_cast<float>(from));
    if (::Game::Events::IRaidResultUI* raid = RaidResult()) {
        raid->AnimateScore(from, to);
    }
    if (state.raidHandler) {
        state.raidHandler->ScoreMultiplied(to - from);
    }
}

void WinScreen::UpdateLeaguesOnMultiplied() {
    State& state = *_state;
    Leagues::ILeaguesPlayerData* leagues = state.leaguesPlayerData;
    if (!state.rules.leaguesActivated || !leagues || !leagues->HasPlayerJoinedLeague()) {
        return;
    }
    int32_t from = 0;
    int32_t to = 0;
    // Fills both positions by reference. It runs before the leaderboard is checked, so the boost
    // is applied even when there is no view to show it.
    leagues->BoostPosition(from, to, 1.0f);
    Leagues::ILeagueLeaderboardView* leaderboard = Leaderboard();
    // Nothing is animated if the position did not change, or while the leaderboard is still busy
    // with an earlier movement.
    if (from == to || !leaderboard || leaderboard->InProgress()) {
        return;
    }
    leaderboard->ShowPositionChange(from, to, leagues, state.leaguesAssets);
    if (state.rules.promoteOnTopEnabled) {
        leagues->CheckPromoteOnTop(
            true, [this](std::shared_ptr<Leagues::UserProfileData> user) { HandlePromotion(std::move(user)); });
    }
    leaderboard->StartTransitions(false);
}

void WinScreen::HandlePromotion(std::shared_ptr<Leagues::UserProfileData> user) {
    if (Leagues::ILeagueLeaderboardView* leaderboard = Leaderboard()) {
        leaderboard->HandlePromotion(std::move(user));
    }
}

// Decides whether continue leads to the ports. Every condition must hold: a regular mission
// without bonus, both cooldowns over, ports switched on with room left, no upgrades tutorial or
// rank-up waiting, and a matching level. It changes nothing itself, so the label and Continue can
// both ask it, but the answer may differ between the two calls as time passes.
bool WinScreen::IsGoToPortsShowing() const {
    const State& state = *_state;
    const Rules& rules = state.rules;
    const MissionConfig* mission = Mission();
    if (ProgressType() != MissionProgressType::Regular || (mission && mission->IsBonus())) {
        return false;
    }
    const Data::PortData* ports = state.dataManager ? state.dataManager->Find<Data::PortData>() : nullptr;
    if (!ports || !state.progressData) {
        return false;
    }
    // Zero or fewer minutes switches the cooldown off, even without a clock. Otherwise the full
    // time must have gone by: with 30 minutes, 29.5 is too early and exactly 30 is enough.
    auto cooledDown = [&state](int32_t minutes, kit::DateTime since) {
        if (minutes <= 0) {
            return true;
        }
        // Without a clock the cooldown cannot be known to have passed.
        return state.timeProvider && (state.timeProvider->Now() - since).TotalMinutes() >= minutes;
    };
    if (!cooledDown(rules.portsButtonShownCooldownMinutes, ports->LastPortsButtonShownTime) ||
        !cooledDown(rules.portsVisitedButtonCooldownMinutes, ports->LastPortsVisitedTime)) {
        return false;
    }
    // A spacing below 1 is refused here because the last line divides by it. The limit is
    // exclusive: with a maximum of 4, diorama indices 0 to 3 pass and 4 does not.
    if (!rules.portsOn || rules.portsStartLevel < 1 || rules.portsLevelsBetween < 1 ||
        ports->CurrentDioramaIndex >= rules.portsMaxLevel) {
        return false;
    }
    if (state.upgradesTutorialController && state.upgradesTutorialController->CanStartUpgradesTutorial()) {
        return false;
    }
    if (state.rankManager && state.rankManager->HasPendingRankUp()) {
        return false;
    }
    const int32_t level = state.progressData->Level();
    // Matches the start level and every further step from it. With a start of 5 and a spacing of
    // 3, levels 5, 8 and 11 match while 6 and 7 do not. The first comparison keeps out lower
    // levels such as 2, whose difference of -3 would also divide evenly.
    return level >= rules.portsStartLevel && (level - rules.portsStartLevel) % rules.portsLevelsBetween == 0;
}

// Must be called again whenever something that IsGoToPortsShowing depends on may have changed.
// FourXMap missions have their own text and are tested first; ports are possible only for regular
// missions.
void WinScreen::SetContinueButtonText() {
    engine::Text* label = _labelContinue.Get();
    if (!label) {
        return;
    }
    const char* key = ContinueKey;
    if (ProgressType() == MissionProgressType::FourXMap) {
        key = FourXContinueKey;
    } else if (IsGoToPortsShowing()) {
        key = PortKey;
    }
    label->SetText(LocaHelper::GetText(key));
}

void WinScreen::OnContinueSelected() {
    // Locked before leaving, so a second press cannot send the dismiss signal again. The next
    // opening unlocks the buttons.
    SetButtonsLock(true);
    Continue();
}

void WinScreen::Continue() {
    State& state = *_state;
    // Leaving now: the reward's sequence may not dismiss a second time.
    state.rewardSequence.KillAll();
    // Asked once, before the shown time is written below. Writing it restarts the cooldown, so
    // asking again afterwards could give the opposite answer.
    const bool ports = IsGoToPortsShowing();
    if (state.dataManager) {
        if (auto* transient = state.dataManager->Find<Data::TransientData>()) {
            // Written in both cases, so that a true left by an earlier mission is cleared when
            // this one does not lead to the ports.
            transient->IsMeta = ports;
        }
        if (ports && state.timeProvider) {
            if (auto* portData = state.dataManager->Find<Data::PortData>()) {
                // The cooldown starts when the player leaves through the ports button, not when
                // its label first appears.
                portData->LastPortsButtonShownTime = state.timeProvider->Now();
            }
        }
    }
    const WinScreenProperties* record = Properties.get();
    if (record && record->Level == 0 && state.analytics) {
        state.analytics->WinScreenClosedEvent();
    }
    // Fired last, so whoever reacts to the dismissal finds the ports choice and its timestamp
    // already stored and the closing event already reported.
    if (state.signalBus) {
        state.signalBus->Fire(MissionWinUiDismissSignal{});
    }
}

} // namespace Game::Core::UI
