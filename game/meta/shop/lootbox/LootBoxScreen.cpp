/*
 * Builds the loot box popup and drives one opening at a time through it. RegisterTemplate
 * registers the box looks and the builder of the screen; OnCreated resolves the services. For each
 * showing, OnOpening resets the flags, checks the box id and prepares buttons, box view and
 * header, and OnOpened sets the resting look. The button handlers lead into StartOpening, which
 * runs OpeningFlow in _tasks. The flow ends in UI_Close, then OnClosing drops the listeners and
 * OnClosed discards the box view. _refused and _closingFromFlow carry a decision from one of these
 * steps to a later one.
 */
#include "game/meta/shop/lootbox/LootBoxScreen.h"

#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backends/publisher/IPublisherSdk.h"
#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaConstants.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UITransition.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/config/sections/lootbox/LootBoxConfigData.h"
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/RankBadge.h"
#include "game/meta/shop/RandomRewardHandler.h"
#include "game/meta/shop/lootbox/AmmoLootBoxView.h"
#include "game/meta/shop/lootbox/LootBoxView.h"
#include "game/meta/shop/lootbox/ShardLootBoxView.h"
#include "game/meta/shop/rewardables/LootBoxRewardable.h"
#include "game/meta/shop/types/IRewardManager.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RandomReward.h"
#include "game/meta/shop/types/RewardData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta::Shop {

namespace {

using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::Load::LootBoxConfigData;
using Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration;

// Hands the rect back so that creating and placing a part fit in one expression.
engine::RectTransform* Place(engine::RectTransform* rect, engine::Vector2 position, engine::Vector2 size) {
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// A null component is skipped, so callers can pass a part the template may lack without testing it
// first.
void SetShown(engine::Component* component, bool shown) {
    if (component) {
        component->gameObject()->SetActive(shown);
    }
}

// Ends a running tween before setting the scale; a shrink still in progress would otherwise
// overwrite the new value on its next step.
void ScaleTo(engine::Component* component, float scale) {
    if (component) {
        kit::Tweens::Kill(component->transform());
        component->transform()->SetLocalScale({scale, scale, scale});
    }
}

// Starts the tween and returns at once. The part stays active at scale 0 afterwards, and ScaleTo
// in OnOpened brings it back to 1 for the next showing.
void Shrink(engine::Component* component) {
    if (component) {
        engine::TransformTweens::DOScale(component->transform(), 0.0f, LootBoxScreen::ButtonShrinkSeconds)
            .SetEase(kit::Ease::InQuad);
    }
}

// Builds the closed and the open crate as two images in one 600 by 600 root. Only the closed one
// starts active, which matches the state a waiting box should have before its view is told
// anything.
void BuildAmmoBox(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({600.0f, 600.0f});
    auto* view = root.AddComponent<AmmoLootBoxView>();
    view->_lootboxIdle = engine::UiFactory::CreateImage("_lootboxIdle", rect)->gameObject();
    engine::Image* opening = engine::UiFactory::CreateImage("_lootBoxOpening", rect);
    opening->gameObject()->SetActive(false);
    view->_lootBoxOpening = opening->gameObject();
}

void BuildShardBox(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({600.0f, 600.0f});
    auto* view = root.AddComponent<ShardLootBoxView>();
    auto* animation = root.AddComponent<engine::Animation>();
    // The clips are left for the view to start; with automatic play the box could move before
    // SetIdle or Open asks for it.
    animation->playAutomatically = false;
    view->_animationCtrl = animation;
    // The waiting clip loops for as long as the player hesitates, while the opening clip runs once
    // and holds its last pose, so the box does not fall back to its first frame while the rewards
    // are shown.
    view->_start = engine::AnimationClip::Create("ShardBox_Start", 1.0f, engine::WrapMode::Loop);
    view->_open = engine::AnimationClip::Create("ShardBox_Open", 1.0f, engine::WrapMode::ClampForever);
    engine::RectTransform* particle = engine::UiFactory::CreateRect("_openParticle", rect);
    particle->gameObject()->SetActive(false);
    view->_openParticle = particle->gameObject();
}

// A name that is already registered keeps its builder, so a look registered earlier wins over the
// plain one built here, and calling this again changes nothing.
void RegisterOnce(engine::Engine& engine, std::string_view name, void (*build)(engine::GameObject&)) {
    if (!engine.Prefabs().Contains(name)) {
        engine.Prefabs().Register(std::string(name), build);
    }
}

Menus::RankBadge* BuildBadge(engine::RectTransform* parent) {
    engine::RectTransform* rect = Place(engine::UiFactory::CreateRect("_rankBadge", parent), {-300.0f, 0.0f},
                                        {120.0f, 120.0f});
    auto* badge = rect->gameObject()->AddComponent<Menus::RankBadge>();
    badge->backgrounds.target = engine::UiFactory::CreateImage("Background", rect);
    badge->stripes.target = engine::UiFactory::CreateImage("Stripe", rect);
    // Backgrounds, stripes and stars are filled in step, three of each, so index i means the same
    // level in all three lists. Adding a level means extending them together.
    for (int i = 0; i < 3; ++i) {
        badge->backgrounds.views.emplace_back(
            engine::Object::Create<engine::Sprite>("RankBadge_Background" + std::to_string(i)));
        badge->stripes.views.emplace_back(
            engine::Object::Create<engine::Sprite>("RankBadge_Stripe" + std::to_string(i)));
        badge->stars.emplace_back(engine::UiFactory::CreateImage("Star" + std::to_string(i), rect)->gameObject());
    }
    return badge;
}

Core::UI::AdsButton* BuildAdsButton(const std::string& name, engine::RectTransform* parent, const std::string& label,
                                    engine::Vector2 position) {
    engine::Button* button = engine::UiFactory::CreateButton(name, parent, label);
    Place(button->rectTransform(), position, {420.0f, 120.0f});
    auto* ads = button->gameObject()->AddComponent<Core::UI::AdsButton>();
    ads->button = button;
    engine::Image* mark = engine::UiFactory::CreateImage("adIndicator", button->transform());
    Place(mark->rectTransform(), {-160.0f, 0.0f}, {56.0f, 56.0f});
    // The mark lies on top of its button; as a raycast target it would catch taps meant for the
    // button below.
    mark->raycastTarget = false;
    ads->adIndicator = mark->gameObject();
    return ads;
}

} // namespace

// Registers the looks first, so that a box view can be instantiated by name once the screen is
// used. The three ammo names share one builder and differ only in name. The screen's own builder
// fills the public Refs that the rest of the class reads.
Lumarth::UIFramework::ScreenInfo LootBoxScreen::RegisterTemplate(engine::Engine& engine) {
    for (std::string_view ammo : {"LootBoxes/Ammo_small", "LootBoxes/Ammo_medium", "LootBoxes/Ammo_big"}) {
        RegisterOnce(engine, ammo, BuildAmmoBox);
    }
    RegisterOnce(engine, ShardViewTemplate, BuildShardBox);
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        auto* screen = root.AddComponent<LootBoxScreen>();
        engine::Button* background = engine::UiFactory::CreateButton("_bgButton", rect);
        // Far larger than the other parts, so that a tap well away from the box still lands on
        // this button.
        background->rectTransform()->SetSizeDelta({4000.0f, 4000.0f});
        screen->_bgButton = background;
        screen->_container = engine::UiFactory::CreateRect("_container", rect);
        engine::RectTransform* header = Place(engine::UiFactory::CreateRect("_infoHeader", rect), {0.0f, 620.0f},
                                              {900.0f, 200.0f});
        // Starts hidden; SetupHeader decides for each opening whether the header is used.
        header->gameObject()->SetActive(false);
        screen->_infoHeader = header->gameObject();
        screen->_infoTxtRank = engine::UiFactory::CreateText("_infoTxtRank", header, "");
        screen->_infoTxtRewarded = engine::UiFactory::CreateText("_infoTxtRewarded", header, "Watch a video to open");
        screen->_rankBadge = BuildBadge(header);
        engine::Button* open = engine::UiFactory::CreateButton("_openButton", rect, "Open");
        Place(open->rectTransform(), {0.0f, -560.0f}, {400.0f, 120.0f});
        screen->_openButton = open;
        screen->_rewardedOpenButton = BuildAdsButton("_rewardedOpenButton", rect, "Open", {0.0f, -700.0f});
        screen->_bigRewardButton = BuildAdsButton("_bigRewardButton", rect, "Upgrade", {0.0f, -840.0f});
        screen->_bigRewardButton->gameObject()->SetActive(false);
        engine::Button* close = engine::UiFactory::CreateButton("_closeButton", rect, "Close");
        Place(close->rectTransform(), {440.0f, 860.0f}, {120.0f, 120.0f});
        screen->_closeButton = close;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

void LootBoxScreen::OnCreated() {
    *_tasks = std::make_unique<kit::TaskGroup>();
    ResolveServices();
}

// Each service may come back null, and without a scene container they all stay null. The users
// check for this: no config refuses the box, no reward manager fails the opening, no SDK only
// skips the report.
void LootBoxScreen::ResolveServices() {
    kit::DiContainer* scene = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Latest);
    if (!scene) {
        return;
    }
    _dataManager = scene->TryResolve<Data::DataManager>();
    _rewardManager = scene->TryResolve<IRewardManager>();
    _rewardables = scene->TryResolve<IRewardableContainer>();
    _randomRewards = scene->TryResolve<RandomRewardHandler>();
    _config = scene->TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
    _sdk = scene->TryResolve<backends::IPublisherSdk>();
}

// Prefers the reward handler's generator, so that box contents and that handler draw from one
// random sequence; the shared generator serves when there is no handler.
kit::EngineRandom& LootBoxScreen::Random() const {
    return _randomRewards ? _randomRewards->Random() : kit::EngineRandom::Shared();
}

// Leaves the background and the close button alone. OnOpening sets the background's state right
// after calling this, and the flow cuts both off by removing their listeners.
void LootBoxScreen::SetButtonsEnabled(bool enabled) {
    if (_openButton) {
        _openButton->SetInteractable(enabled);
    }
    for (const engine::Ref<Core::UI::AdsButton>& ads : {_rewardedOpenButton, _bigRewardButton}) {
        if (ads) {
            ads->SetEnabled(enabled);
        }
    }
}

void LootBoxScreen::OnOpening() {
    // The screen can be shown more than once, so what the last opening left behind has to go
    // first. A stale _openingStarted would make StartOpening ignore every tap, and stale callback
    // flags would keep the new opener from being told.
    _openingStarted = false;
    _rewardsSavedCalled = false;
    _claimCalled = false;
    _closingFromFlow = false;
    const std::string id = Properties ? Properties->LootBox.Identifier() : std::string();
    // Opening the first configured box in its place would grant (and the
    // shop charge for) a box the player never chose.
    const LootBoxConfigData* config =
        _config && Properties ? _config->Get<LootBoxConfiguration>().FindConfigFor(id) : nullptr;
    // Only remembered here; OnOpened does the closing, once the screen has finished opening. The
    // returns below skip WireButtons and MakeBoxView, so a refused box has no handlers and no new
    // view.
    _refused = config == nullptr;
    if (_refused) {
        kit::Log::Error("LootBoxScreen: no loot box \"" + id + "\" is configured; nothing is opened");
        for (engine::Component* part : std::initializer_list<engine::Component*>{
                 _openButton.Get(), _rewardedOpenButton.Get(), _bigRewardButton.Get(), _closeButton.Get()}) {
            SetShown(part, false);
        }
        ShowHeader(false);
        return;
    }
    const LootBoxViewProperties& props = *Properties;
    WireButtons();
    MakeBoxView();
    SetupHeader();
    // Undoes the disabling done by the previous opening's flow.
    SetButtonsEnabled(true);
    if (_bgButton) {
        // A tap on the background opens the box only if opening it plainly is the sole choice. A
        // bought box qualifies. A video-only box does not, nor does a rank-up box with an upgrade
        // on offer, where a stray tap would take the choice away.
        _bgButton->SetInteractable(!props.RewardedOnly && !props.IsUpgradeable());
    }
    if (Core::UI::AdsButton* upgrade = _bigRewardButton.Get()) {
        upgrade->SetActive(props.IsUpgradeable());
        if (props.IsUpgradeable()) {
            upgrade->OnDisplay();
        }
    }
    SetShown(_openButton.Get(), !props.RewardedOnly);
    if (Core::UI::AdsButton* rewarded = _rewardedOpenButton.Get()) {
        rewarded->SetActive(props.RewardedOnly);
        // The reward type is set before OnDisplay, so the button already has it when it is told
        // that it is on show.
        rewarded->SetRewardType(Core::UI::AdsButton::EAdsPlacementType::NewRankBigAmmoCrate);
        if (props.RewardedOnly) {
            rewarded->OnDisplay();
        }
    }
    // Only a video-only box gets a close button, since its video may be declined; other boxes are
    // left by opening them.
    SetShown(_closeButton.Get(), props.RewardedOnly);
}

void LootBoxScreen::WireButtons() {
    // Without this, a second showing would add a second set of handlers to the same buttons.
    RemoveListeners();
    if (_bgButton) {
        _clicks->push_back(_bgButton->onClick.Subscribe([this] {
            // The same condition as in OnOpening, tested again at the tap, so the rule holds even
            // if something else makes the background interactable.
            if (Properties && !Properties->RewardedOnly && !Properties->IsUpgradeable()) {
                StartOpening();
            }
        }));
    }
    if (_openButton) {
        _clicks->push_back(_openButton->onClick.Subscribe([this] {
            // A video-only box has no plain way open, whatever shows it.
            if (Properties && !Properties->RewardedOnly) {
                StartOpening();
            }
        }));
    }
    if (_rewardedOpenButton) {
        _rewardedOpenButton->AddRvRewarded([this](bool rewarded) {
            // A false value means the reward was not earned: the box stays closed and the handler
            // stays in place for another try.
            if (rewarded) {
                StartOpening();
            }
        });
    }
    if (_bigRewardButton) {
        _bigRewardButton->ClearEvents();
        _bigRewardButton->AddRvRewarded([](bool) { kit::Log::Error(UpgradeError); });
    }
    if (_closeButton) {
        _clicks->push_back(_closeButton->onClick.Subscribe([this] { UI_Close(); }));
    }
}

// Plain clicks end when their Disposable handles are dropped. The ad buttons' handlers were added
// without keeping a handle, so they are cleared on the button itself.
void LootBoxScreen::RemoveListeners() {
    _clicks->clear();
    for (const engine::Ref<Core::UI::AdsButton>& ads : {_rewardedOpenButton, _bigRewardButton}) {
        if (ads) {
            ads->ClearEvents();
        }
    }
}

// Finds the look in steps: the view name of the box's own rewardable, then that of the medium ammo
// box's rewardable, then FallbackViewTemplate. Only the last step logs an error. An id without a
// rewardable quietly takes the medium box's look, while an empty or unregistered view name is
// logged and replaced. Needs Properties to be set, which OnOpening has checked.
void LootBoxScreen::MakeBoxView() {
    if (LootBoxView* old = _lootBoxView->Get()) {
        engine::Object::Destroy(old->gameObject());
    }
    *_lootBoxView = engine::Ref<LootBoxView>();
    const std::string id = Properties->LootBox.Identifier();
    const IRewardable* found =
        _rewardables ? _rewardables->GetByIdentifier(RewardIdentifier(RewardType::LootBox, id)) : nullptr;
    // The cast also covers a failed lookup, because a null pointer stays null; a rewardable of
    // another type counts as not found too.
    const auto* rewardable = dynamic_cast<const LootBoxRewardable*>(found);
    if (!rewardable && _rewardables) {
        rewardable = dynamic_cast<const LootBoxRewardable*>(_rewardables->GetByIdentifier(LootBoxReward::AmmoMedium()));
    }
    engine::PrefabRegistry& prefabs = gameObject()->engine().Prefabs();
    std::string name = rewardable ? rewardable->LootBoxView : std::string();
    if (name.empty() || !prefabs.Contains(name)) {
        kit::Log::Error("LootBoxScreen: the loot box " + id + " has no box view" +
                        (name.empty() ? std::string() : " \"" + name + "\"") + "; the medium ammo box stands in");
        name = FallbackViewTemplate;
    }
    engine::InstantiateParams params;
    // As a child of the container, the view is switched off and on together with it in OnOpened.
    params.parent = _container.Get();
    *_lootBoxView = prefabs.Instantiate<LootBoxView>(name, params);
}

// Works on the header in use, not on _infoHeader, so calls for an opening without a header do
// nothing. OnOpened can therefore ask for the header without checking whether this box has one.
void LootBoxScreen::ShowHeader(bool shown) {
    if (engine::GameObject* header = _headerUsed->Get()) {
        header->SetActive(shown);
    }
}

void LootBoxScreen::SetupHeader() {
    *_headerUsed = engine::Ref<engine::GameObject>();
    const LootBoxViewProperties& props = *Properties;
    const Placement type = props.Placement.PlacementType;
    // Both the opener's wish and the placement count. LootBoxOpener passes UseHeader as true with
    // the iap placement, so its boxes still show no header; rv and new_rank boxes do.
    const bool used = props.UseHeader && (type == Placement::rv || type == Placement::new_rank);
    if (engine::GameObject* header = _infoHeader.Get()) {
        header->SetActive(used);
    }
    if (!used || !_infoHeader) {
        return;
    }
    *_headerUsed = _infoHeader;
    const bool rankUp = type == Placement::new_rank;
    // The two texts share the header, so exactly one is switched on; which one follows from the
    // placement.
    SetShown(_infoTxtRewarded.Get(), !rankUp);
    SetShown(_infoTxtRank.Get(), rankUp);
    if (!rankUp) {
        SetShown(_rankBadge.Get(), false);
        return;
    }
    // Without a config the leagues count as fused, which hides the badge rather than showing one
    // that may not apply.
    const bool fused = !_config || _config->Get<Pellan::PellanKeltaIntegration::Load::LeaguesConfig>().IsFused;
    SetShown(_rankBadge.Get(), !fused);
    const Data::ProgressData* progress = _dataManager ? _dataManager->Find<Data::ProgressData>() : nullptr;
    // Missing progress data gives rank 0, so the header still gets a text.
    const int32_t rank = progress ? progress->GetCurrentRank() : 0;
    if (engine::Text* text = _infoTxtRank.Get()) {
        // Localised in two steps: the rank number goes into the shared rank text, and that result
        // then fills the rank-up line. Each language can thus word and place the rank in its own
        // way.
        const std::string rankText = Core::LocaHelper::GetText(Core::LocaConstants::SharedContentRankLevel(), rank);
        text->SetText(Core::LocaHelper::GetText(RankUpKey, rankText));
    }
    if (Menus::RankBadge* badge = _rankBadge.Get(); badge && !fused) {
        badge->SetRank(rank);
    }
}

void LootBoxScreen::OnOpened() {
    // The refusal from OnOpening takes effect here. The normal close path still runs, so an opener
    // waiting for the screen to close is released.
    if (_refused) {
        UI_Close();
        return;
    }
    const bool plainWay = Properties && !Properties->RewardedOnly;
    // Reset, then idle: a video-only box keeps its plain open button hidden.
    if (engine::Transform* container = _container.Get()) {
        container->gameObject()->SetActive(false);
    }
    ShowHeader(true);
    for (engine::Component* button : std::initializer_list<engine::Component*>{
             _openButton.Get(), _bigRewardButton.Get(), _rewardedOpenButton.Get()}) {
        // The last opening shrank these buttons to scale 0; without the reset they would be active
        // but invisible.
        ScaleTo(button, 1.0f);
    }
    if (engine::Transform* container = _container.Get()) {
        container->gameObject()->SetActive(true);
    }
    // Comes after the container is active again, so the view starts its idle state on an active
    // object.
    if (LootBoxView* view = _lootBoxView->Get()) {
        view->SetIdle();
    }
    SetShown(_openButton.Get(), plainWay);
    ShowHeader(true);
}

// The background, the open button and the video all end up here, and the first one wins. The
// closing check catches a tap or a video result that arrives while the screen is already on its
// way out.
void LootBoxScreen::StartOpening() {
    if (_openingStarted || !Properties || GetState() == Lumarth::UIFramework::ScreenState::Closing) {
        return;
    }
    // Set before the flow starts, so a second call made while the flow is starting already finds
    // it.
    _openingStarted = true;
    (*_tasks)->Run(OpeningFlow(Properties), "LootBoxScreen.OpeningFlow");
}

void LootBoxScreen::RewardsSaved(const LootBoxViewProperties& properties) {
    if (!_rewardsSavedCalled) {
        // Set before the call, so a callback that throws is not run again. If OnRewardsSaved
        // throws inside the flow, the failure branch calls this method a second time, finds the
        // flag set and goes on to ClaimAnimationsAreDone.
        _rewardsSavedCalled = true;
        if (properties.OnRewardsSaved) {
            properties.OnRewardsSaved();
        }
    }
}

void LootBoxScreen::ClaimAnimationsAreDone(const LootBoxViewProperties& properties) {
    if (!_claimCalled) {
        // Marked before the call for the same reason as in RewardsSaved.
        _claimCalled = true;
        if (properties.OnRewardClaimAnimationsAreDone) {
            properties.OnRewardClaimAnimationsAreDone();
        }
    }
}

// Takes the properties as a shared pointer by value, so they live in the coroutine's frame and
// stay valid across its waits even if the screen is given others.
kit::Task<> LootBoxScreen::OpeningFlow(std::shared_ptr<LootBoxViewProperties> properties) {
    // Everything up to the first wait closes the ways in: buttons disabled, handlers gone, close
    // button hidden. The player can then neither start a second opening nor leave halfway through
    // this one.
    SetButtonsEnabled(false);
    RemoveListeners();
    SetShown(_closeButton.Get(), false);
    for (engine::Component* button : std::initializer_list<engine::Component*>{
             _openButton.Get(), _bigRewardButton.Get(), _rewardedOpenButton.Get()}) {
        Shrink(button);
    }
    ShowHeader(false);
    const std::string id = properties->LootBox.Identifier();
    bool failed = false;
    std::string fault;
    try {
        const LootBoxConfigData* config = _config ? _config->Get<LootBoxConfiguration>().FindConfigFor(id) : nullptr;
        // Looked up again because OnOpening keeps only the verdict, not the config. Throwing sends
        // a missing box down the same path as any other failure.
        if (!config) {
            throw std::runtime_error("no loot box \"" + id + "\" is configured");
        }
        IRewardManager::RewardList rewards;
        for (std::shared_ptr<RandomReward>& drawn : config->GetRandomRewards(Random())) {
            rewards.push_back(std::move(drawn));
        }
        // The contents are settled before the box moves, drawn rewards first. Two drawn and one
        // guaranteed reward give a list of three with the guaranteed one last.
        rewards.insert(rewards.end(), properties->GuaranteedRewards.begin(), properties->GuaranteedRewards.end());
        // The view is read from its Ref again after each wait instead of being held in a local,
        // because it may have been destroyed meanwhile. Without a view the opening goes straight
        // on to the grant.
        if (LootBoxView* view = _lootBoxView->Get()) {
            kit::Task<> opening = view->Open();
            co_await opening;
        }
        if (!_rewardManager) {
            throw std::runtime_error("no reward manager");
        }
        kit::Task<> granting =
            _rewardManager->SaveRewardsWithCardView(std::move(rewards), properties->Placement, false, true, true);
        // Resumes once the manager has finished with the rewards. The steps after it depend on
        // that order: the opener hears of the save before the box plays its claim.
        co_await granting;
        RewardsSaved(*properties);
        if (LootBoxView* view = _lootBoxView->Get()) {
            view->RewardClaimed();
        }
        ClaimAnimationsAreDone(*properties);
        // Gives the claim animation time to be seen: 0.2 seconds against the ammo crate's shrink
        // of 0.1. A longer claim animation needs a longer delay, as OnClosed destroys the view.
        co_await kit::Delay(CloseDelaySeconds);
    } catch (const std::exception& error) {
        // Only notes the failure; the text is copied because the exception object does not outlive
        // the handler. Logging, callbacks and closing follow outside it.
        failed = true;
        fault = error.what();
    }
    if (failed) {
        // The box is not offered again: a second opening could grant twice.
        kit::Log::Error("LootBoxScreen: the opening of the loot box " + id + " failed (" + fault +
                        "); the screen closes");
        if (_sdk) {
            _sdk->ReportException("LootBoxScreen.OpeningFlow: " + fault);
        }
        // Has its own try block, so an exception from an opener's callback is logged and the close
        // below is still reached.
        try {
            RewardsSaved(*properties);
            ClaimAnimationsAreDone(*properties);
        } catch (const std::exception& error) {
            kit::Log::Error(std::string("LootBoxScreen: an opener's callback failed: ") + error.what());
        }
    }
    // Opening counts as well, because the buttons are wired in OnOpening and the flow can be over
    // before the screen reports that it is open. In other states something else is already closing
    // it.
    if (GetState() == Lumarth::UIFramework::ScreenState::Opened ||
        GetState() == Lumarth::UIFramework::ScreenState::Opening) {
        // Must be set before UI_Close, since OnClosed reads it to decide whether the running tasks
        // may be killed.
        _closingFromFlow = true;
        UI_Close();
    }
}

void LootBoxScreen::OnClosing() {
    RemoveListeners();
    if (*_onLootBoxClosed) {
        // Runs a copy, so a callback that calls SetOnLootBoxClosed does not replace the function
        // object while it is executing.
        const std::function<void()> callback = *_onLootBoxClosed;
        callback();
    }
}

void LootBoxScreen::OnClosed() {
    // The flow closes the screen as its last step and must not be killed
    // from inside; any other close ends it.
    if (*_tasks && !_closingFromFlow) {
        (*_tasks)->KillAll();
    }
    // Cleared so that a later close from outside does end its tasks.
    _closingFromFlow = false;
    if (LootBoxView* view = _lootBoxView->Get()) {
        // Tweens go before the object they move, so that none is left acting on a destroyed
        // transform.
        kit::Tweens::Kill(view->transform());
        engine::Object::Destroy(view->gameObject());
    }
    *_lootBoxView = engine::Ref<LootBoxView>();
}

// Here the tasks are killed without looking at _closingFromFlow, because the flow uses members of
// this screen and must not outlive it. The group is null if OnCreated has not run.
void LootBoxScreen::OnDestroyed() {
    if (*_tasks) {
        (*_tasks)->KillAll();
    }
    RemoveListeners();
}

} // namespace Game::Meta::Shop
