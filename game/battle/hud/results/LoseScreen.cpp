/*
 * Builds the lose screen's template in code and runs the screen for one lost mission at a time.
 * Each opening takes the mission's services, reads the rules, and then sets up the buttons, the
 * continue offers, the possible rewards and the one reward variant that fits the lose reason. What
 * the player chooses leaves through the callbacks of the properties record: abort, restart or a
 * granted reward. Click subscriptions and the offers' cancellation source live in the state and
 * are renewed per opening, since the same screen serves several missions.
 */
#include "game/battle/hud/results/LoseScreen.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/hud/loadout/CombinedModePurchaseButton.h"
#include "game/battle/hud/results/BadgeViewController.h"
#include "game/battle/hud/results/EgpButtonConfigurator.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/mission/CoreGameplayLevelStreakController.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/types/CurrencyType.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/economy/EgpEconomyConfiguration.h"
#include "game/data/config/sections/events/RaidEventConfiguration.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "game/core/ui/UIManager.h"
#include "game/events/timed/types/IRaidCancelScreen.h"
#include "game/events/timed/types/IRaidResultUI.h"
#include "game/events/timed/types/IRaidProgressHandler.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/CurrencyValuesUI.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Core::UI {

using ::Game::LoseType;
using Data::CurrencyType;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
namespace Load = Pellan::PellanKeltaIntegration::Load;

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Takes a reference to a component and switches the whole game object that owns it, children
// included. An empty reference is ignored.
template <class T> void SetShown(const engine::Ref<T>& ref, bool shown) {
    if (T* live = ref.Get()) {
        SetShown(live->gameObject(), shown);
    }
}

// For a game object reference the compiler prefers this plain overload to the template above,
// which expects a component with an owner.
void SetShown(const engine::Ref<engine::GameObject>& ref, bool shown) { SetShown(ref.Get(), shown); }

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* live = text.Get()) {
        live->SetText(value);
    }
}

engine::Button* PlainButton(const char* name, engine::Transform* parent, engine::Vector2 position, const char* label) {
    engine::Button* button = engine::UiFactory::CreateButton(name, parent, label);
    HudViews::Place(button->GetComponent<engine::RectTransform>(), position, engine::Vector2(420.0f, 110.0f));
    return button;
}

// Creates a button whose AdsButton component sits on the same object and points back to it. The
// label stays empty here; callers add their own texts as children.
AdsButton* RvButton(const char* name, engine::Transform* parent, engine::Vector2 position, EAdsPlacementType type) {
    engine::Button* button = engine::UiFactory::CreateButton(name, parent, "");
    HudViews::Place(button->GetComponent<engine::RectTransform>(), position, engine::Vector2(420.0f, 120.0f));
    auto* ads = button->gameObject()->AddComponent<AdsButton>();
    ads->button = button;
    ads->SetRewardType(type);
    engine::RectTransform* indicator = engine::UiFactory::CreateRect("adIndicator", button->transform());
    HudViews::Place(indicator, engine::Vector2(-170.0f, 0.0f), engine::Vector2(60.0f, 60.0f));
    ads->adIndicator = indicator->gameObject();
    return ads;
}

// One button object carries three cooperating components: the offer itself, an AdsButton and a
// PurchaseButtonCurrency. They share the same button, and the offer hands its price text and ad
// indicator to the other two, so a change to either child affects two components.
CombinedModePurchaseButton* OfferButton(const char* name, engine::Transform* parent, engine::Vector2 position) {
    engine::Button* button = engine::UiFactory::CreateButton(name, parent, "");
    engine::GameObject* object = button->gameObject();
    HudViews::Place(object->GetComponent<engine::RectTransform>(), position, engine::Vector2(460.0f, 150.0f));
    auto* offer = object->AddComponent<CombinedModePurchaseButton>();
    offer->button = button;
    engine::Text* message = engine::UiFactory::CreateText("messageText", object->transform(), "");
    HudViews::Place(message->rectTransform(), engine::Vector2(0.0f, 20.0f), engine::Vector2(440.0f, 70.0f));
    offer->messageText = message;
    engine::Text* price = engine::UiFactory::CreateText("priceText", object->transform(), "");
    HudViews::Place(price->rectTransform(), engine::Vector2(30.0f, -40.0f), engine::Vector2(200.0f, 50.0f));
    offer->priceText = price;
    engine::RectTransform* icon = engine::UiFactory::CreateRect("priceIcon", object->transform());
    HudViews::Place(icon, engine::Vector2(-60.0f, -40.0f), engine::Vector2(50.0f, 50.0f));
    offer->priceIcon = icon->gameObject();
    // Placed exactly over priceIcon, so the two are meant to stand in for each other and not to be
    // seen together.
    engine::RectTransform* indicator = engine::UiFactory::CreateRect("adButtonIndicator", object->transform());
    HudViews::Place(indicator, engine::Vector2(-60.0f, -40.0f), engine::Vector2(50.0f, 50.0f));
    offer->adButtonIndicator = indicator->gameObject();
    auto* ads = object->AddComponent<AdsButton>();
    ads->button = button;
    ads->adIndicator = indicator->gameObject();
    offer->adsButton = ads;
    auto* points = object->AddComponent<PurchaseButtonCurrency>();
    points->button = button;
    points->priceText = price;
    offer->purchaseButtonPoints = points;
    return offer;
}

} // namespace

Lumarth::UIFramework::ScreenInfo LoseScreen::RegisterTemplate(engine::Engine& engine,
                                                              std::function<void(engine::GameObject&)> raidResult) {
    const std::string name(TemplateName);
    // The builder keeps its own copy of raidResult, because it runs when the template is built and
    // not during this call.
    engine.Prefabs().Register(name, [raidResult](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* screen = root.AddComponent<LoseScreen>();

        engine::Image* dimming = engine::UiFactory::CreateImage("Background", rect);
        dimming->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        dimming->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
        dimming->SetColor(engine::Color(0.12f, 0.03f, 0.03f, 0.85f));

        engine::Text* header = engine::UiFactory::CreateText("_headerText", rect, "Mission failed");
        HudViews::Place(header->rectTransform(), engine::Vector2(0.0f, 760.0f), engine::Vector2(900.0f, 100.0f));
        screen->_headerText = header;

        engine::RectTransform* badgeBlock = engine::UiFactory::CreateRect("_enemiesLeft", rect);
        HudViews::Place(badgeBlock, engine::Vector2(0.0f, 480.0f), engine::Vector2(1000.0f, 300.0f));
        screen->_enemiesLeft = BadgeViewController::Create(badgeBlock);

        engine::RectTransform* possible = engine::UiFactory::CreateRect("_possibleRewards", rect);
        HudViews::Place(possible, engine::Vector2(0.0f, 260.0f), engine::Vector2(1000.0f, 140.0f));
        auto* row = possible->gameObject()->AddComponent<Menus::CurrencyValuesUI>();
        const struct {
            CurrencyType type;
            const char* name;
            float x;
        } labels[] = {{CurrencyType::RankPoints, "RankPoints", -330.0f},
                      {CurrencyType::UpgradePoints, "UpgradePoints", 0.0f},
                      {CurrencyType::GoldHammers, "GoldHammers", 330.0f}};
        // Each box is 300 wide and the centres are 330 apart, which leaves a gap of 30 between
        // neighbours. The container is recorded with the label so that the row can address the
        // whole box.
        for (const auto& entry : labels) {
            engine::RectTransform* box = engine::UiFactory::CreateRect(entry.name, possible);
            HudViews::Place(box, engine::Vector2(entry.x, 0.0f), engine::Vector2(300.0f, 120.0f));
            engine::Text* value = engine::UiFactory::CreateText("Value", box, "0");
            HudViews::Place(value->rectTransform(), engine::Vector2(0.0f), engine::Vector2(280.0f, 100.0f));
            Menus::CurrencyValuesUI::CurrencyLabel label;
            label.currencyType = entry.type;
            label.label = value;
            label.container = box->gameObject();
            row->_labels.push_back(label);
        }
        screen->_possibleRewards = row;
        engine::RectTransform* raid = engine::UiFactory::CreateRect("_raidPossibleRewards", rect);
        // Same place as _possibleRewards: OnOpening shows one of the two and hides the other.
        HudViews::Place(raid, engine::Vector2(0.0f, 260.0f), engine::Vector2(900.0f, 120.0f));
        screen->_raidPossibleRewards = raid->gameObject();
        // The hook is optional. It is the place to add the IRaidResultUI component that OnOpening
        // looks for on this very object; without one, the raid block is shown but gets no score.
        if (raidResult) {
            raidResult(*raid->gameObject());
        }

        // The lose reason's rewarded-video continue: one of three.
        engine::RectTransform* variants = engine::UiFactory::CreateRect("RewardVariants", rect);
        HudViews::Place(variants, engine::Vector2(0.0f, 90.0f), engine::Vector2(1000.0f, 160.0f));
        // All three variants sit at the centre of the row, because ShowRewardVariant leaves at
        // most one of them visible.
        screen->_repair = RvButton("_repair", variants, engine::Vector2(0.0f), EAdsPlacementType::HealthRecovery);
        screen->_friendlyShip =
            RvButton("_friendlyShip", variants, engine::Vector2(0.0f), EAdsPlacementType::HospitalShipHitResume);
        AdsButton* torpedoes =
            RvButton("_bonusTorpedoes", variants, engine::Vector2(0.0f), EAdsPlacementType::BonusTorpedos);
        screen->_bonusTorpedoes = torpedoes;
        // The label and the amount are children of the torpedo button, so they appear and vanish
        // with it. SetState fills them for a loss by spent ammunition.
        engine::Text* bonusLabel = engine::UiFactory::CreateText("_bonusLabel", torpedoes->transform(), "");
        HudViews::Place(bonusLabel->rectTransform(), engine::Vector2(40.0f, 20.0f), engine::Vector2(300.0f, 50.0f));
        screen->_bonusLabel = bonusLabel;
        engine::Text* bonusAmount = engine::UiFactory::CreateText("_bonusTorpedoesText", torpedoes->transform(), "");
        HudViews::Place(bonusAmount->rectTransform(), engine::Vector2(40.0f, -25.0f), engine::Vector2(300.0f, 50.0f));
        screen->_bonusTorpedoesText = bonusAmount;

        // The continue offers.
        engine::RectTransform* offers = engine::UiFactory::CreateRect("egpButtonConfigurator", rect);
        HudViews::Place(offers, engine::Vector2(0.0f, -150.0f), engine::Vector2(1000.0f, 170.0f));
        auto* configurator = offers->gameObject()->AddComponent<EgpButtonConfigurator>();
        // The offers are 460 wide and centred at -250 and 250, so they cover -480 to -20 and 20 to
        // 480, with a gap of 40 in the middle.
        configurator->basicRestartButton = OfferButton("basicRestartButton", offers, engine::Vector2(-250.0f, 0.0f));
        configurator->premiumRestartButton =
            OfferButton("premiumRestartButton", offers, engine::Vector2(250.0f, 0.0f));
        screen->egpButtonConfigurator = configurator;
        screen->egpGiveUpButton = PlainButton("egpGiveUpButton", rect, engine::Vector2(0.0f, -340.0f), "Give up");

        // The layout without continue offers.
        engine::RectTransform* buttons = engine::UiFactory::CreateRect("_buttonsContainer", rect);
        HudViews::Place(buttons, engine::Vector2(0.0f, -300.0f), engine::Vector2(1000.0f, 140.0f));
        screen->_buttonsContainer = buttons->gameObject();
        screen->_buttonRestart = PlainButton("_buttonRestart", buttons, engine::Vector2(0.0f), "Restart");

        screen->_buttonArmory = PlainButton("_buttonArmory", rect, engine::Vector2(-250.0f, -500.0f), "Armory");
        screen->_buttonRaidCancel =
            PlainButton("_buttonRaidCancel", rect, engine::Vector2(250.0f, -500.0f), "Cancel raid");
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: only a lost level needs it.
    info.LoadOnDemand = true;
    return info;
}

// Reached through TakeServices, which has just cleared these fields. Each service may be missing,
// so the code that uses one checks its pointer first.
void LoseScreen::Inject(kit::DiContainer& container) {
    State& state = *_state;
    state.missionManager = container.TryResolve<MissionManager>();
    state.streaks = container.TryResolve<CoreGameplayLevelStreakController>();
    state.raidHandler = container.TryResolve<::Game::Events::IRaidProgressHandler>();
    // A rig without the configuration hands its rules in through the container.
    if (const Rules* rules = container.TryResolve<Rules>()) {
        // Copied into the state, where ReadRules prefers it to the configuration.
        state.boundRules = *rules;
    }
}

void LoseScreen::TakeServices() {
    State& state = *_state;
    // The screen outlives a mission: each opening takes the services of the
    // mission it closes.
    state.boundRules.reset();
    state.missionManager = nullptr;
    state.streaks = nullptr;
    state.raidHandler = nullptr;
    if (kit::DiContainer* mission = PKSceneContext::GetContainerFor(SceneContextType::Mission)) {
        mission->Inject(*this);
    } else {
        kit::Log::Error("LoseScreen opened outside a mission; it runs without the mission's services");
    }
}

// Rules bound in the container win. Otherwise they are read from the configuration, and if that is
// absent or not yet initialised, the result has the offers switched off.
LoseScreen::Rules LoseScreen::ReadRules() const {
    if (_state->boundRules) {
        return *_state->boundRules;
    }
    Rules rules;
    ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        kit::Log::Error("LoseScreen: no configuration yet; the screen offers no continue");
        rules.egpEconomyEnabled = false;
        return rules;
    }
    auto& economy = config->Get<Load::EgpEconomyConfiguration>();
    rules.egpEconomyEnabled = economy.EgpEconomyEnabled;
    // Both option pointers refer to the sections inside the configuration, not to copies, so the
    // rules must not be used beyond the life of those sections.
    rules.regularOptions = &economy;
    rules.raidOptions = &config->Get<Load::RaidEventConfiguration>();
    rules.shellMultiplier = config->Get<Load::CoreGameConfiguration>().ShellMultiplier;
    rules.noAmmoAdsRewards = config->Get<Load::LevelsConfiguration>().NoAmmoAdsRewards;
    return rules;
}

// The record's own mission comes first, then the one the mission manager currently runs. With
// neither the result is null, and the small queries below turn that into Regular or false.
const MissionConfig* LoseScreen::Mission() const {
    const LoseScreenProperties* record = Properties.get();
    if (record && record->MissionConfig) {
        return record->MissionConfig.get();
    }
    const MissionManager* flow = _state->missionManager;
    return flow ? flow->CurrentMissionConfig.get() : nullptr;
}

MissionProgressType LoseScreen::ProgressType() const {
    const MissionConfig* mission = Mission();
    return mission ? mission->MissionProgressType : MissionProgressType::Regular;
}

bool LoseScreen::IsBonusMission() const {
    const MissionConfig* mission = Mission();
    return mission && mission->IsBonus();
}

bool LoseScreen::PrimaryAmmoIsTorpedo() const {
    const MissionConfig* mission = Mission();
    return mission && mission->VehicleData && mission->VehicleData->IsPrimaryAmmoTorpedoType;
}

void LoseScreen::OnCreated() {}

// Subscribes and stores the subscription in the state. OnOpening and OnClosing dispose the whole
// list; without that, a reused screen would run an action once per earlier opening on a single
// click.
void LoseScreen::OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* live = button.Get()) {
        _state->clicks.push_back(live->onClick.Subscribe(std::move(action)));
    }
}

// Does nothing before the first offers exist. The source stays in place after cancelling, so later
// calls reach the same one until ConfigureEgpButtons replaces it.
void LoseScreen::CancelOffers() {
    if (_state->offers) {
        _state->offers->Cancel();
    }
}

// True comes from the armory button; giving up and cancelling a raid pass false. Without a record
// there is no one to tell and the call does nothing.
void LoseScreen::RaiseAbort(bool toArmory) {
    if (Properties) {
        Properties->OnAbort.SafeInvoke(toArmory);
    }
}

void LoseScreen::RaiseRestart() {
    if (Properties) {
        Properties->OnGameRestarted.SafeInvoke();
    }
}

void LoseScreen::RaiseReward(const EgpReward& reward) {
    if (Properties) {
        Properties->RewardGranted.SafeInvoke(reward);
    }
}

// The order matters. Services come before rules, because the rules may have been bound by the
// mission container; old clicks are disposed before the Configure methods add new ones; and the
// economy flag is set before those methods read it.
void LoseScreen::OnOpening() {
    State& state = *_state;
    TakeServices();
    state.rules = ReadRules();
    for (kit::Disposable& click : state.clicks) {
        click.Dispose();
    }
    state.clicks.clear();
    const LoseScreenProperties* record = Properties.get();
    if (!record) {
        kit::Log::Error("LoseScreen opened without its record; it shows an empty loss");
    }
    // A raid has its continue offers whatever the configuration says: with the setting off, a raid
    // still gives true and a regular mission gives false.
    state.egpEconomyEnabled = IsRaid() || state.rules.egpEconomyEnabled;
    ConfigureArmoryButton();
    ConfigureRestartButtons();
    ConfigureRaidCancelButton();
    // A bonus mission counts as not torpedo type here, even if its vehicle's primary ammunition is
    // one.
    ConfigureEgpButtons(!IsBonusMission() && PrimaryAmmoIsTorpedo());
    if (record && _enemiesLeft) {
        _enemiesLeft->ShowLoseBadges(*record);
    }
    if (IsRaid()) {
        SetShown(_possibleRewards, false);
        SetShown(_raidPossibleRewards, true);
        engine::GameObject* raid = _raidPossibleRewards.Get();
        auto* view = raid ? raid->GetComponent<::Game::Events::IRaidResultUI>() : nullptr;
        const MissionConfig* mission = Mission();
        const ::Game::Events::IRaidProgressHandler* handler = _state->raidHandler;
        if (view && mission) {
            // Without a raid handler the view shows a score of 0.
            view->Show(handler ? handler->GetScore(*mission) : 0);
        }
    } else {
        SetShown(_raidPossibleRewards, false);
        SetShown(_possibleRewards, true);
        if (Menus::CurrencyValuesUI* rewards = _possibleRewards.Get()) {
            // A missing record shows as zeros. The record's meta points go to the GoldHammers
            // label.
            rewards->SetValue(record ? record->PossibleUpgradePoints : 0, CurrencyType::UpgradePoints)
                .SetValue(record ? record->PossibleMetaPoints : 0, CurrencyType::GoldHammers)
                .SetValue(record ? record->PossibleRankPoints : 0, CurrencyType::RankPoints);
        }
    }
    // Without a record the reason is None, which takes the default branch and hides all reward
    // variants.
    SetState(record ? record->LoseType : LoseType::None);
}

// The restart layout was hidden during OnOpening and appears only now, under the same condition
// that hooked its button. With the economy on, the offers take its place.
void LoseScreen::OnOpened() {
    if (!_state->egpEconomyEnabled) {
        OpenRestartButtons();
    }
}

// Also called by OnDestroyed, possibly after a normal close, so it has to bear a second run: the
// list is then already empty and the offers are merely cancelled again.
void LoseScreen::OnClosing() {
    State& state = *_state;
    for (kit::Disposable& click : state.clicks) {
        click.Dispose();
    }
    state.clicks.clear();
    // A closed screen's offers wait no longer.
    CancelOffers();
}

void LoseScreen::OnDestroyed() {
    OnClosing();
    // The reward listeners capture this screen and are not part of the click list, so they must be
    // removed separately before the screen goes.
    for (const engine::Ref<AdsButton>* ads : {&_repair, &_friendlyShip, &_bonusTorpedoes}) {
        if (AdsButton* live = ads->Get()) {
            live->ClearEvents();
        }
    }
}

void LoseScreen::ConfigureArmoryButton() {
    const MissionProgressType progress = ProgressType();
    // Hidden for other kinds of mission, raids included when they report a progress type of their
    // own.
    SetShown(_buttonArmory, progress == MissionProgressType::Regular || progress == MissionProgressType::FourXMap);
    OnClick(_buttonArmory, [this] { RaiseAbort(true); });
}

void LoseScreen::ConfigureRestartButtons() {
    SetShown(_buttonsContainer, false);
    // Must match the condition in OnOpened: the button is hooked exactly when its container will
    // be shown.
    if (!_state->egpEconomyEnabled) {
        OnClick(_buttonRestart, [this] { RaiseRestart(); });
    }
}

void LoseScreen::ConfigureRaidCancelButton() {
    const bool raid = IsRaid();
    SetShown(_buttonRaidCancel, raid);
    if (raid) {
        OnClick(_buttonRaidCancel, [this] { OpenRaidCancelScreen(); });
    }
}

void LoseScreen::OpenRaidCancelScreen() {
    // The raid is given up only once the player confirms it there.
    engine::Ref<LoseScreen> self(this);
    auto props = std::make_shared<::Game::Events::RaidCancelScreenProperties>([self] {
        if (LoseScreen* screen = self.Get()) {
            screen->RaiseAbort(false);
        }
    });
    UIManager* ui = nullptr;
    PKSceneContext::TryResolveUsingDi(SceneContextType::Project, ui);
    // A manager that is missing, a refused opening and a std::invalid_argument all end in the
    // fallback below. Other exceptions pass through.
    try {
        if (ui && ui->TryOpen<::Game::Events::IRaidCancelScreen>(props)) {
            return;
        }
    } catch (const std::invalid_argument&) {
    }
    kit::Log::Error("LoseScreen: the raid cancel confirmation could not be opened; the raid is given up at once");
    // Without this fallback the cancel button would have no effect when the confirmation cannot
    // open.
    RaiseAbort(false);
}

// With the economy off, the offers and the give-up button are hidden and nothing else happens.
// Otherwise it collects the options for this loss and hands them to the configurator with a token
// that ends the offers' waiting.
void LoseScreen::ConfigureEgpButtons(bool isTorpedoType) {
    State& state = *_state;
    EgpButtonConfigurator* configurator = egpButtonConfigurator.Get();
    if (!state.egpEconomyEnabled) {
        if (configurator) {
            configurator->Hide();
        }
        SetShown(egpGiveUpButton, false);
        return;
    }
    // The last opening's offers wait no longer.
    CancelOffers();
    // Replaces the old source with a fresh one, so the old one has to be cancelled first; a
    // cancelled source could not serve this opening.
    state.offers.emplace();
    const LoseScreenProperties* record = Properties.get();
    const bool raid = IsRaid();
    EgpButtonConfiguratorOptions options;
    options.IsTorpedoType = isTorpedoType;
    options.LoseType = record ? record->LoseType : LoseType::None;
    // The streak is at least 1, since this loss counts: no controller or a streak of 0 gives 1,
    // while a streak of 3 stays 3.
    options.LosingStreak = std::max(1, state.streaks ? state.streaks->GetLosingStreak(ProgressType()) : 0);
    options.UseIcons = raid;
    const MissionConfig* mission = Mission();
    // The current chunk is asked for only when there is one; otherwise LevelIdentifier keeps its
    // default.
    if (mission && mission->ChunkCount() > 0) {
        if (std::shared_ptr<MissionChunkData> chunk = mission->GetCurrentChunk()) {
            options.LevelIdentifier = chunk->RuntimeConfig->LevelIdentifier;
        }
    }
    options.OptionProvider = raid ? state.rules.raidOptions : state.rules.regularOptions;
    options.ShellMultiplier = state.rules.shellMultiplier;
    // Set for bonus missions only; elsewhere the option keeps its default value.
    if (IsBonusMission()) {
        options.BonusPlanesLeft = record ? record->PlanesLeft : 0;
    }
    // The reward is raised before the cancel, and the cancel then stops whatever offer is still
    // waiting on the same token.
    options.EgpProcessCompleted = [this](const EgpReward& reward) {
        RaiseReward(reward);
        CancelOffers();
    };
    if (configurator) {
        configurator->Configure(options, state.offers->Token());
    } else {
        kit::Log::Error("LoseScreen: no continue offers in its scene");
    }
    // In a raid _buttonRaidCancel takes over this role, with a confirmation in between.
    SetShown(egpGiveUpButton, !raid);
    if (!raid) {
        OnClick(egpGiveUpButton, [this] {
            RaiseAbort(false);
            CancelOffers();
        });
    }
}

// Picks the header and the reward variant for the lose reason. The two numbers given to
// ShowRewardVariant are the rounds and the heal percentage that a watched video will grant.
void LoseScreen::SetState(LoseType loseType) {
    switch (loseType) {
    case LoseType::NoHealthPoints:
        SetText(_headerText, LocaHelper::GetText(DestroyedKey));
        // No rounds, but healing of 100 percent.
        ShowRewardVariant(_repair, 0, 100);
        break;
    case LoseType::FriendlyShipHit:
        SetText(_headerText, LocaHelper::GetText(HospitalKey));
        // Both amounts are zero: the reward raised here only reports that the video was watched to
        // success.
        ShowRewardVariant(_friendlyShip, 0, 0);
        break;
    case LoseType::TorpedoFinished: {
        int32_t rounds = 0;
        const char* key = nullptr;
        if (IsBonusMission()) {
            const LoseScreenProperties* record = Properties.get();
            // The count grows with the planes left; with none left, or without a record, it is 0.
            rounds = EgpButtonConfigurator::BonusRoundsPerPlane * (record ? record->PlanesLeft : 0);
            key = GunAmmoKey;
        } else {
            const bool torpedo = PrimaryAmmoIsTorpedo();
            // Shells are granted at twice the torpedo amount: a setting of 5 gives 5 torpedoes or
            // 10 shells, and the text below then reads "+5" or "+10".
            rounds = _state->rules.noAmmoAdsRewards * (torpedo ? 1 : 2);
            key = torpedo ? TorpedoesKey : ShellsKey;
        }
        SetText(_headerText, LocaHelper::GetText(AmmoKey));
        SetText(_bonusLabel, LocaHelper::GetText(key));
        SetText(_bonusTorpedoesText, kit::StringFormat::Format("+{0}", rounds));
        // Passes on the same number the text shows, so the promised and the granted amount agree.
        ShowRewardVariant(_bonusTorpedoes, rounds, 0);
        break;
    }
    default:
        ShowRewardVariant(engine::Ref<AdsButton>(), 0, 0);
        break;
    }
}

void LoseScreen::OpenRestartButtons() { SetShown(_buttonsContainer, true); }

// Shows the target and hides the other variants; an empty target hides all three and leaves their
// listeners alone.
void LoseScreen::ShowRewardVariant(const engine::Ref<AdsButton>& target, int32_t rewardedTorpedoes,
                                   int32_t healPercent) {
    for (const engine::Ref<AdsButton>* variant : {&_repair, &_friendlyShip, &_bonusTorpedoes}) {
        SetShown(*variant, target && variant->Get() == target.Get());
    }
    AdsButton* live = target.Get();
    if (!live) {
        return;
    }
    live->OnDisplay();
    // The buttons are reused between openings. An older listener left in place would grant its own
    // reward on top of the new one.
    live->ClearEvents();
    // The amounts are captured by value, so the grant is fixed when the variant is shown. An
    // unsuccessful video raises nothing, and the screen stays as it is.
    live->AddRvRewarded([this, rewardedTorpedoes, healPercent](bool success) {
        if (success) {
            RaiseReward(EgpReward(rewardedTorpedoes, healPercent));
        }
    });
}

} // namespace Game::Core::UI
