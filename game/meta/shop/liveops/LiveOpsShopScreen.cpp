/*
 * Builds the live-ops shop's screen template and carries each buy click through to the answer
 * given back to the button. Services are looked up when the screen is created and may stay null;
 * currency data is looked up at each opening, after which the window gets the buy callback. A
 * click is sorted by price into a route. The free, ad and soft routes meet in WasPurchased, which
 * grants, reports, opens boxes and syncs in that order, while the store route leaves the grant to
 * the purchase service. A Bought record carries the item, slot and answer along, and the ad steps
 * share a counted input block.
 */
#include "game/meta/shop/liveops/LiveOpsShopScreen.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <variant>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsOffer.h"
#include "backends/liveops/LiveOpsStoreItem.h"
#include "backends/publisher/EnumText.h"
#include "engine/core/Engine.h"
#include "engine/device/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UITransition.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/economy/EconomyConfiguration.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/LiveOpsConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/menus/common/AdsRewardsManager.h"
#include "game/menus/common/CurrencySpendSignals.h"
#include "game/menus/common/IZeradovOfferController.h"
#include "game/meta/shop/liveops/ContentHolder.h"
#include "game/meta/shop/liveops/GameUtils.h"
#include "game/meta/shop/liveops/LiveOpsInitWrapper.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/LiveOpsProductConverter.h"
#include "game/meta/shop/liveops/PageView.h"
#include "game/meta/shop/liveops/PageViewOffers.h"
#include "game/meta/shop/liveops/ShopWindow.h"
#include "game/meta/shop/liveops/TakeSizeFromContent.h"
#include "game/meta/shop/liveops/types/LiveOpsShopSignals.h"
#include "game/meta/shop/categories/ShopCategoryBarLiveOps.h"
#include "game/meta/shop/lootbox/ILootBoxView.h"
#include "game/meta/shop/types/IRewardManager.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/meta/shop/types/OfferVariantData.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/online/ads/AdSignals.h"
#include "game/online/ads/PKAdsManager.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta::Shop {
namespace {

using Pellan::PellanKeltaIntegration::AdResultSignal;
using Pellan::PellanKeltaIntegration::AdRewardGrantedSignal;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::EAdResult;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

constexpr EAdsPlacementType AdPlacement = EAdsPlacementType::ShopAmmoCrate;
// Size of one page template. With the spacing of 48 set in BuildTemplate, neighbouring pages start
// 900 + 48 = 948 units apart, and one page fits inside the 1080 wide scroll view.
constexpr float PageWidth = 900.0f;
constexpr float PageHeight = 1200.0f;

// Looks in the Meta scene's context first and falls back to the project's when that gives nothing,
// so a scene binding wins over a project one. Null when neither has the service, which is why the
// members filled from here are tested before they are dereferenced.
template <class T> T* ScreenService() {
    T* found = nullptr;
    if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, found) || !found) {
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, found);
    }
    return found;
}

std::string AdPlacementText() {
    return backends::EnumText(AdPlacement);
}

// A section of the window: the view, its title and its grid of rows.
template <class T> void BuildSection(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(engine::Vector2(PageWidth, PageHeight));
    auto* element = root.AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(PageWidth);
    element->SetMinHeight(PageHeight);
    auto* section = root.AddComponent<T>();
    section->header = engine::UiFactory::CreateText("header", rect, "");
    engine::RectTransform* grid = engine::UiFactory::CreateRect("Content", rect);
    auto* holder = grid->gameObject()->AddComponent<ContentHolder>();
    // The row is handed to the holder as its element and is not shown itself: it is switched off
    // so that the template's own row takes no place among the rows on the page.
    engine::RectTransform* row = engine::UiFactory::CreateRect("Row", grid);
    row->SetSizeDelta(engine::Vector2(PageWidth, 10.0f));
    row->gameObject()->AddComponent<TakeSizeFromContent>();
    row->gameObject()->SetActive(false);
    holder->element = row->gameObject();
    section->content = holder;
}

// The pages stand side by side in the scroll's content, which is the window
// itself, so the shop's scroll formula reads a page's place directly.
void BuildTemplate(engine::GameObject& root, engine::Engine& engine) {
    engine::PrefabRegistry& prefabs = engine.Prefabs();
    auto* rect = root.AddComponent<engine::RectTransform>();
    auto* screen = root.AddComponent<LiveOpsShopScreen>();
    screen->_closeButton = engine::UiFactory::CreateButton("_closeButton", rect, "X");
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("_scrollRect", rect, false);
    scroll->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({1080.0f, 1400.0f});
    screen->_scrollRect = scroll;
    engine::RectTransform* content = scroll->content.Get();
    auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetPadding({40, 40, 0, 0});
    row->SetSpacing(48.0f);
    auto* fit = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fit->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* window = content->gameObject()->AddComponent<ShopWindow>();
    window->content = content;
    // Both section prefabs are fetched by name, so they have to be registered before this builder
    // runs; RegisterTemplate does that first.
    window->pageTemplate = prefabs.Get(std::string(LiveOpsShopScreen::PageTemplateName));
    window->pageOffersTemplate = prefabs.Get(std::string(LiveOpsShopScreen::OffersTemplateName));
    screen->_shopWindow = window;
    screen->_categoryBar = ShopCategoryBarLiveOps::Build(engine, *rect, scroll);
}

// Names the clicked item for the log and copes with a null in either alternative, since the log
// line that uses it is written just when no store item could be found.
std::string Describe(const BuyButtonInfo& item) {
    if (const auto* storeItem = std::get_if<const backends::LiveOpsStoreItem*>(&item)) {
        return *storeItem ? "store item " + (*storeItem)->Id() : std::string("no store item");
    }
    const auto& offer = std::get<std::shared_ptr<const backends::LiveOpsOfferInstance>>(item);
    return offer ? "offer " + offer->OfferId() : std::string("no offer");
}

} // namespace

// The two section prefabs are registered only when absent, and before the screen's own, because
// building the screen asks the registry for both. The builder holds the engine by reference, so
// the engine has to outlive the registered template.
Lumarth::UIFramework::ScreenInfo LiveOpsShopScreen::RegisterTemplate(engine::Engine& engine) {
    engine::PrefabRegistry& prefabs = engine.Prefabs();
    if (!prefabs.Contains(std::string(PageTemplateName))) {
        prefabs.Register(std::string(PageTemplateName), BuildSection<PageView>);
    }
    if (!prefabs.Contains(std::string(OffersTemplateName))) {
        prefabs.Register(std::string(OffersTemplateName), BuildSection<PageViewOffers>);
    }
    const std::string name(TemplateName);
    prefabs.Register(name, [&engine](engine::GameObject& root) { BuildTemplate(root, engine); });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = prefabs.Get(name);
    info.LoadOnDemand = true;
    return info;
}

// Reads the switch at each call, so a changed setting shows at once. Without a configuration, or
// before its start-up has finished, the answer is false, and the order of the tests keeps Get from
// running too early.
bool LiveOpsShopScreen::TestActive() const {
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished() &&
           config->Get<Pellan::PellanKeltaIntegration::Load::LiveOpsConfiguration>().Enabled;
}

void LiveOpsShopScreen::OnCreated() {
    ShopScreenBase::OnCreated();
    _liveOps = ScreenService<LiveOpsInitWrapper>();
    _converter = ScreenService<LiveOpsProductConverter>();
    _rewardManager = ScreenService<IRewardManager>();
    _zeradovOfferController = ScreenService<Menus::IZeradovOfferController>();
    _adsManager = ScreenService<Pellan::PellanKeltaIntegration::PKAdsManager>();
    _uiManager = ScreenService<Core::UIManager>();
    _bus = ScreenService<kit::SignalBus>();
    // This subscription is dropped in OnDestroyed and not on closing, so page updates reach the
    // screen while it is closed as well. The callback asks its Ref each time, so an update that
    // comes after the screen is gone does nothing.
    if (ShopWindow* window = _shopWindow.Get()) {
        engine::Ref<LiveOpsShopScreen> self(this);
        *_pagesUpdated = window->OnPagesUpdated.Subscribe([self] {
            if (LiveOpsShopScreen* screen = self.Get()) {
                screen->UpdateCategoryBar();
            }
        });
    }
}

void LiveOpsShopScreen::OnOpening() {
    ShopScreenBase::OnOpening();
    if (_liveOps) {
        _liveOps->SynchPlayerData();
    }
    // Looked up anew at each opening, and null without a data manager; HaveZeradov and
    // SpendZeradov both take null as no skipit held.
    _currencyData = _dataManager ? _dataManager->Find<Data::CurrencyData>() : nullptr;
    CheckPurchases();
    engine::Ref<LiveOpsShopScreen> self(this);
    if (ShopWindow* window = _shopWindow.Get()) {
        // A click that arrives after the screen is gone still gets its answer, so the button
        // waiting for it is let go. Init comes before SetActive, so the window has its buy
        // callback by the time it is shown.
        window->Init(_purchaseManager, [self](const BuyButtonInfo& item, const backends::LiveOpsSlot* placement,
                                              std::function<void()> answered) {
            if (LiveOpsShopScreen* screen = self.Get()) {
                screen->OnLiveOpsBuyClicked(item, placement, std::move(answered));
            } else if (answered) {
                answered();
            }
        });
        window->SetActive(true);
    }
    if (backends::LiveOpsClient* client = Client()) {
        // Dropped by the base's closing with the other subscriptions.
        _disposables->push_back(client->NewPurchase().Subscribe([self] {
            if (LiveOpsShopScreen* screen = self.Get()) {
                screen->CheckPurchases();
            }
        }));
    }
}

void LiveOpsShopScreen::OnClosing() {
    ShopScreenBase::OnClosing();
}

// A purchase task may still hold the input block when the screen is torn down. Each Unblock takes
// one from the count, so the loop ends, and the last one asks the UI manager to release the input;
// without it the input could stay blocked for a screen that no longer exists.
void LiveOpsShopScreen::OnDestroyed() {
    _pagesUpdated->Dispose();
    while (_blocks > 0) {
        Unblock();
    }
    ShopScreenBase::OnDestroyed();
}

backends::LiveOpsClient* LiveOpsShopScreen::Client() const {
    if (_liveOps && _liveOps->Client()) {
        return _liveOps->Client();
    }
    return GameUtils::Client();
}

bool LiveOpsShopScreen::HaveZeradov() const {
    return _currencyData && _currencyData->Zeradov() > 0;
}

bool LiveOpsShopScreen::RewardedAvailable() const {
    return _adsManager && _adsManager->RewardedAvailable().Value();
}

void LiveOpsShopScreen::UpdateCategoryBar() {
    _layoutSettled = false;
    RunTask(HandleLayoutDelayed(), "LiveOpsShopScreen.HandleLayoutDelayed");
}

kit::Task<> LiveOpsShopScreen::HandleLayoutDelayed() {
    // New pages get their places from the layout, which needs frames to run; scrolling or telling
    // the bar sooner would work from places not yet set. The flag is raised last, after the jump
    // to the start and the call to the bar, so whoever waits on it finds both done.
    co_await kit::NextFrame();
    co_await kit::NextFrame();
    ShopScreenBase::ScrollToSection(engine::Vector2(0.0f, 0.0f), false);
    ShopCategoryBarLiveOps* bar = _categoryBar.Get();
    ShopWindow* window = _shopWindow.Get();
    if (bar && window) {
        bar->OnOpened(*this, *window, _bus);
    }
    _layoutSettled = true;
}

// A missing page, or one without a rect, gives (0, 0), so AnimateToSection then scrolls to the
// start.
engine::Vector2 LiveOpsShopScreen::GetNormalizedPositionOfSection(const PageViewBase* pageView) const {
    const auto* rect = pageView ? pageView->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? ShopScreenBase::GetNormalizedPositionOfSection(*rect) : engine::Vector2(0.0f, 0.0f);
}

void LiveOpsShopScreen::AnimateToSection(const PageViewBase* pageView) {
    ShopScreenBase::ScrollToSection(GetNormalizedPositionOfSection(pageView), true);
}

void LiveOpsShopScreen::CheckPurchases() {
    SynchLockedSubmarinesFromInventory();
}

// Compares the game's unlocked vehicles with the service's inventory and changes just the two
// mismatches: unlocked with 0 items adds 1, locked with 2 items removes 2. Other pairs are left as
// they are, so a second call in a row changes nothing more. Without a client or vehicle data
// nothing happens.
void LiveOpsShopScreen::SynchLockedSubmarinesFromInventory() {
    backends::LiveOpsClient* client = Client();
    Data::VehicleData* vehicles = _dataManager ? _dataManager->Find<Data::VehicleData>() : nullptr;
    if (!client || !vehicles) {
        return;
    }
    for (const Ship* ship : client->List<Ship>()) {
        const auto* vehicle = dynamic_cast<const MorskRewardSubmarine*>(ship->Morsk.Get());
        if (!vehicle) {
            continue;
        }
        const int32_t amount = client->InventoryAmount(*ship);
        const bool unlocked = vehicles->IsUnlocked(vehicle->Identifier);
        if (unlocked && amount == 0) {
            client->AddItems(*ship, 1);
        } else if (!unlocked && amount > 0) {
            client->RemoveItems(*ship, amount);
        }
    }
}

void LiveOpsShopScreen::OnLiveOpsBuyClicked(const BuyButtonInfo& item, const backends::LiveOpsSlot* placement,
                                            std::function<void()> answered) {
    // An empty callback becomes one that does nothing, so the routes can call it without a test;
    // calling an empty std::function would throw.
    if (!answered) {
        answered = [] {};
    }
    Bought bought;
    // An offer brings its own store item, so it is looked at first. If the variant holds a null
    // offer, the second branch finds no store item in it either, and the click ends in the error
    // below.
    if (const auto* offer = std::get_if<std::shared_ptr<const backends::LiveOpsOfferInstance>>(&item)) {
        bought.offer = *offer;
    }
    bought.slot = dynamic_cast<const MyCustomSlot*>(placement);
    if (bought.offer) {
        bought.storeItem = bought.offer->StoreItem();
    } else if (const auto* storeItem = std::get_if<const backends::LiveOpsStoreItem*>(&item)) {
        bought.storeItem = *storeItem;
    }
    if (!bought.storeItem) {
        kit::Log::Error("LiveOpsShopScreen: the store item is empty for the click on " + Describe(item));
        answered();
        return;
    }
    bought.answered = std::move(answered);
    // Refers to the store item itself and not to the Bought record, so it can still be used after
    // bought has been moved from.
    const backends::LiveOpsStoreItem& storeItem = *bought.storeItem;
    if (storeItem.IsFree()) {
        engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
        WasPurchased(std::move(bought), Placement::free);
        return;
    }
    if (storeItem.IsAdPrice()) {
        RunTask(AdRoute(std::move(bought)), "LiveOpsShopScreen.AdRoute");
        return;
    }
    if (storeItem.IsSoftPrice()) {
        engine::Ref<LiveOpsShopScreen> self(this);
        // The spend answer comes through a callback that may run after this method has returned,
        // so the record sits behind a shared_ptr, which also keeps a bought offer alive until
        // then. Payment with the screen still there leads to the grant; otherwise the button is
        // just answered.
        auto shared = std::make_shared<Bought>(std::move(bought));
        const MyCustomSlot* slot = shared->slot;
        OnSoftButtonClicked(storeItem, slot, [self, shared](bool paid) {
            LiveOpsShopScreen* screen = self.Get();
            if (paid && screen) {
                screen->WasPurchased(*shared, Placement::shop);
            } else {
                shared->answered();
            }
        });
        return;
    }
    // A store product: the purchase service grants it when the store reports
    // it, and tells the live-ops service.
    const std::string& productId = storeItem.Price.ProductId;
    PurchaseDialogEvent(productId);
    std::optional<LiveOpsPurchaseData> data =
        _converter ? _converter->GetPurchaseData(productId) : std::optional<LiveOpsPurchaseData>();
    if (!data || !data->ConfigMorsk) {
        bought.answered();
        return;
    }
    // Only the callback goes along; the offer, slot and store item are dropped, since this route
    // neither grants nor reports.
    RunTask(StoreRoute(data->ConfigMorsk, std::move(bought.answered)), "LiveOpsShopScreen.StoreRoute");
}

kit::Task<> LiveOpsShopScreen::StoreRoute(
    std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> product, std::function<void()> answered) {
    // The answer stands after the catch, so a purchase that ends in a std::exception lets go of
    // the button just as a finished one does. The purchase result is not read here.
    try {
        kit::Task<Online::PurchaseResultSignal> purchase = Purchase(std::move(product));
        co_await purchase;
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("LiveOpsShopScreen: the store purchase failed: ") + error.what());
    }
    answered();
}

void LiveOpsShopScreen::WasPurchased(Bought bought, Placement placement) {
    RunTask(OnPurchaseSuccess(std::move(bought), placement), "LiveOpsShopScreen.OnPurchaseSuccess");
}

void LiveOpsShopScreen::OnSoftButtonClicked(const backends::LiveOpsStoreItem& storeItem, const MyCustomSlot* slot,
                                            std::function<void(bool)> onComplete) {
    // Only the first entry of the price counts: its item must lead to a currency reward, and its
    // amount is the sum asked. A price of 500 upgrade points gives that currency and a count of
    // 500; an empty list leaves currency null.
    const MorskRewardCurrency* currency = nullptr;
    int32_t count = 0;
    if (!storeItem.Price.Items.empty()) {
        const backends::LiveOpsItemAmount& first = storeItem.Price.Items.front();
        const auto* item = dynamic_cast<const MyItem*>(first.Item.Get());
        currency = item ? dynamic_cast<const MorskRewardCurrency*>(item->Morsk.Get()) : nullptr;
        count = first.Amount;
    }
    if (!currency) {
        // Nothing to pay with: the buy button takes clicks again after its
        // guard time.
        kit::Log::Warning("LiveOpsShopScreen: the soft price of " + storeItem.Id() + " is not a currency");
        return;
    }
    if (!_bus) {
        kit::Log::Error("LiveOpsShopScreen: no signal bus; the soft price of " + storeItem.Id() + " is not asked");
        onComplete(false);
        return;
    }
    const std::optional<std::string> subPlacement =
        slot ? std::optional<std::string>(slot->SubPlacement) : std::nullopt;
    // The request takes onComplete with it. From here on the answer is up to whoever handles the
    // signal, so this method must not use the callback again.
    CurrencySpendRequestSignal request(LiveOpsProductConverter::MatchCurrencyType(currency->Type), count,
                                       AnalyticsPlacement(Placement::shop, std::nullopt, subPlacement),
                                       std::move(onComplete));
    ConfigManager* config = ConfigManager::Instance();
    request.UseResupply = config && config->InitFinished() &&
                          config->Get<Pellan::PellanKeltaIntegration::Load::EconomyConfiguration>().PointResupplyFlowEnabled;
    request.OfferVariant = std::make_shared<LootboxVariantData>(
        RewardIdentifier(RewardType::LootBox, slot ? std::optional<std::string>(slot->SubPlacement) : std::nullopt));
    _bus->Fire(request);
}

kit::Task<> LiveOpsShopScreen::AdRoute(Bought bought) {
    engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
    std::optional<bool> paid;
    // A held skipit goes before a video, even when one is ready. The result has three states: true
    // leads to the grant, while false and none (no video ready) both just answer the button.
    if (HaveZeradov()) {
        kit::Task<bool> skipit = SpendZeradov();
        paid = co_await skipit;
    } else {
        kit::Task<std::optional<bool>> video = ShowRewarded();
        paid = co_await video;
    }
    if (paid.value_or(false)) {
        WasPurchased(std::move(bought), Placement::rv);
    } else {
        bought.answered();
    }
}

kit::Task<bool> LiveOpsShopScreen::SpendZeradov() {
    // The input is blocked first so that a second tap cannot get in during the delay, which runs
    // on unscaled time and so passes even while game time is stopped. Each way out has to call
    // Unblock once to keep the count even.
    Block();
    co_await kit::Delay(SkipitDelaySeconds, kit::DelayType::Unscaled);
    // The spend tests the balance again, as the skipit seen by AdRoute may have been used up
    // during the delay.
    const bool spent =
        _currencyData && _currencyData->Spend(Data::CurrencyType::Zeradov, 1,
                                              AnalyticsPlacement(Placement::rv, std::nullopt, AdPlacementText()));
    if (!spent) {
        // Nothing was paid: nothing is granted, and no video is counted.
        kit::Log::Warning("LiveOpsShopScreen: no skipit was spent for " + AdPlacementText() +
                          "; nothing is granted");
        Unblock();
        co_return false;
    }
    if (_bus) {
        _bus->TryFire(AdRewardGrantedSignal{AdPlacement, true});
    }
    Menus::AdsRewardsManager::RewardedSuccessful(AdPlacement);
    Unblock();
    co_return true;
}

kit::Task<std::optional<bool>> LiveOpsShopScreen::ShowRewarded() {
    // Asked before the skipit offer, so with no video ready the offer does not appear either.
    if (!RewardedAvailable()) {
        co_return std::nullopt;
    }
    if (_zeradovOfferController && _zeradovOfferController->ShouldShowSkipitOfferScreen(AdPlacement)) {
        kit::Task<bool> offer = _zeradovOfferController->ShowPurchaseOfferScreen(false);
        const bool holdsSkipits = co_await offer;
        if (holdsSkipits) {
            kit::Task<bool> skipit = SpendZeradov();
            const bool spent = co_await skipit;
            co_return spent;
        }
    }
    Block();
    kit::Task<AdResultSignal> video = _adsManager->ShowRewardedAsync(AdPlacement);
    const AdResultSignal result = co_await video;
    if (_zeradovOfferController) {
        _zeradovOfferController->OnRvResult(AdPlacement, result.Result);
    }
    if (result.Result != EAdResult::Completed) {
        kit::Log::Info("Ad reward not granted for " + AdPlacementText());
        Menus::AdsRewardsManager::RewardUnSuccessful(AdPlacement);
        Unblock();
        co_return false;
    }
    // The gift screen needs the player's taps, so the block is lifted while it is open and taken
    // again for the rest. The reward signal is sent only after that screen has closed.
    if (_zeradovOfferController && _zeradovOfferController->ShouldShowFreeZeradovScreen()) {
        Unblock();
        kit::Task<> gift = _zeradovOfferController->ShowFreeZeradovScreen();
        co_await gift;
        Block();
    }
    kit::Log::Info("Ad reward granted for " + AdPlacementText());
    if (_bus) {
        _bus->TryFire(AdRewardGrantedSignal{AdPlacement, false});
    }
    Menus::AdsRewardsManager::RewardedSuccessful(AdPlacement);
    Unblock();
    co_return true;
}

kit::Task<> LiveOpsShopScreen::OnPurchaseSuccess(Bought bought, Placement placement) {
    const backends::LiveOpsStoreItem& storeItem = *bought.storeItem;
    bool granted = true;
    if (_converter) {
        LiveOpsProductConverter::RewardList rewards = _converter->GetRewardData(storeItem);
        // A store item that turns into no rewards still counts as granted and is reported; a
        // missing reward manager matters only when there is something to give.
        if (!rewards.empty()) {
            if (!_rewardManager) {
                kit::Log::Error("LiveOpsShopScreen: no reward manager; " + storeItem.Id() + " is not granted");
                granted = false;
            } else {
                // A grant that throws is caught here, so the failure still reaches the answer
                // below and the button does not go on waiting.
                try {
                    kit::Task<> grant =
                        _rewardManager->SaveRewardsWithCardView(std::move(rewards), AnalyticsPlacement(placement),
                                                                true, true, true);
                    co_await grant;
                } catch (const std::exception& error) {
                    kit::Log::Error("LiveOpsShopScreen: the grant of " + storeItem.Id() + " failed: " + error.what());
                    granted = false;
                }
            }
        }
    } else {
        kit::Log::Error("LiveOpsShopScreen: no product converter; " + storeItem.Id() + " is not granted");
        granted = false;
    }
    if (!granted) {
        // Whatever was paid, the service hears of no purchase that the
        // player did not get.
        bought.answered();
        co_return;
    }
    // A missing converter leaves granted false, so the pointer needs no test at this point. The
    // report goes out before the boxes open, so it does not wait for the player to tap through
    // them.
    _converter->GrantRankPoints(storeItem);
    Report(bought);
    // Every box the store item gives, each once the one before has closed.
    for (const backends::LiveOpsItemAmount& entry : storeItem.Rewards) {
        const auto* item = dynamic_cast<const MyItem*>(entry.Item.Get());
        const auto* box = item ? dynamic_cast<const MorskRewardLootBox*>(item->Morsk.Get()) : nullptr;
        if (!box) {
            continue;
        }
        // An entry of amount 2 opens two boxes in turn, just as two entries of amount 1 would.
        for (int32_t i = 0; i < entry.Amount; ++i) {
            kit::Task<> opened = OpenLootbox(placement, box->Identifier);
            co_await opened;
        }
    }
    // The slot is null for an offer, and the signal is sent all the same. Vehicles unlocked by the
    // grant are synced after it, and the answer comes last.
    if (_bus) {
        _bus->TryFire(ShopSlotPurchasedSignal{bought.slot});
    }
    CheckPurchases();
    bought.answered();
}

void LiveOpsShopScreen::Report(const Bought& bought) const {
    backends::LiveOpsClient* client = Client();
    if (!client) {
        kit::Log::Error("LiveOpsShopScreen: no live-ops client; the purchase of " + bought.storeItem->Id() +
                        " is not reported");
        return;
    }
    // An offer is reported as the offer instance and not by its store item, so the service can
    // tell which offer was taken; a plain store item goes with its slot, which may be null.
    if (bought.offer) {
        client->ReportPurchase(*bought.offer);
    } else {
        client->ReportPurchase(*bought.storeItem, bought.slot);
    }
}

kit::Task<> LiveOpsShopScreen::OpenLootbox(Placement placement, std::string identifier) {
    if (!_uiManager) {
        kit::Log::Error("LiveOpsShopScreen: no screens; the loot box " + identifier + " is not opened");
        co_return;
    }
    Core::UIManager* ui = _uiManager;
    auto otherBoxOpen = [ui] { return ui->IsOpen<ILootBoxView>(); };
    if (otherBoxOpen()) {
        co_await kit::WaitWhile(otherBoxOpen);
    }
    kit::TaskCompletionSource<void> closed;
    auto props = std::make_shared<LootBoxViewProperties>(
        LootBoxReward(identifier, 1), AnalyticsPlacement(placement, std::nullopt, AdPlacementText()),
        [closed]() mutable { closed.TrySetResult(); }, nullptr, nullptr, true);
    ILootBoxView* screen = nullptr;
    try {
        screen = ui->Open<ILootBoxView>(props);
    } catch (const std::invalid_argument& error) {
        kit::Log::Error(error.what());
    }
    // If the screen that came back shows other properties, closing it would not call the callback
    // given here, and the wait below might never end. Such a box is logged and skipped, and the
    // rest of the purchase goes on.
    if (!screen || screen->PropertiesBase() != props) {
        kit::Log::Error("LiveOpsShopScreen: the loot box " + identifier + " could not be opened");
        co_return;
    }
    if (_bus) {
        _bus->TryFire(Core::OpenLootboxSignal{});
    }
    kit::Task<> closing = closed.Task();
    co_await closing;
}

// The screen manager is looked up at each use, as the project's container
// may be gone by the time the screen is torn down.
void LiveOpsShopScreen::Block() {
    Core::UIManager* ui = nullptr;
    if (Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, ui) && ui) {
        // The count rises only when a manager was found, and just the first Block asks for the
        // input; two Blocks need two Unblocks before it comes back.
        if (_blocks++ == 0) {
            ui->RequestUIInteractionBlock(this);
        }
    }
}

// With a count of 0 this does nothing, so an extra call cannot push the count below zero. The
// count falls even when the manager is gone, which lets the loop in OnDestroyed end.
void LiveOpsShopScreen::Unblock() {
    if (_blocks <= 0) {
        return;
    }
    Core::UIManager* ui = nullptr;
    if (--_blocks == 0 && Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, ui) && ui) {
        ui->RequestUIInteractionUnblock(this);
    }
}

} // namespace Game::Meta::Shop
