/*
 * Builds the resupply popup's object tree, picks the store packs that make up a currency
 * shortfall, and runs a purchase from the tap to the closing of the screen. On opening, price and
 * balance give the shortfall, the store's products are filtered and cut down to a short list, and
 * that list is spread over four card slots. A card's tap carries only an index into _chosen, so
 * the cards have to be laid out again whenever that list changes. The purchase is a coroutine in
 * the screen's task group: _buying keeps it single, and _blocked records that it holds the UI
 * block. Closing and destroying the screen both release whatever the coroutine still held.
 */
#include "game/meta/shop/CurrencyResupplyScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UITransition.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/menus/common/TextHelper.h"
#include "game/menus/currency/CurrencyUIPanel.h"
#include "game/menus/doobers/RewardReceiver.h"
#include "game/menus/common/RewardReceiverRegistry.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/offervariants/BoosterVariantUi.h"
#include "game/meta/shop/offervariants/ExtraTorpedoVariantUi.h"
#include "game/meta/shop/offervariants/FuelOfferVariantUi.h"
#include "game/meta/shop/offervariants/LootboxVariantUi.h"
#include "game/meta/shop/offervariants/PremiumTorpedoVariantUi.h"
#include "game/meta/shop/offervariants/UpgradeVariantUi.h"
#include "game/meta/shop/offervariants/VehicleVariantUi.h"
#include "game/meta/shop/rewardcards/VehicleRewardCard.h"
#include "game/meta/shop/rewardlists/BundleRewardListView.h"
#include "game/meta/shop/rewardlists/BundleRewardListViewItem.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"
#include "kit/tasks/WhenAny.h"

namespace Game::Meta::Shop {

using Pellan::PellanKeltaIntegration::Load::IAPProductConfig;
using Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3;

namespace {

// Returns the rect it was given, so that creating and placing an object fit in one expression.
engine::RectTransform* Place(engine::RectTransform* rect, engine::Vector2 position, engine::Vector2 size) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Wires the card's fields by hand; its content stays blank until LayOut initializes it with a
// pack. The price text is a child of the button, not of the card's rect, so it follows the
// button's position.
ShopCard* MakeCard(const std::string& name, engine::Transform* parent, engine::Vector2 position) {
    engine::RectTransform* rect = Place(engine::UiFactory::CreateRect(name, parent), position, {460.0f, 360.0f});
    auto* card = rect->gameObject()->AddComponent<ShopCard>();
    card->_icon = engine::UiFactory::CreateImage("_icon", rect);
    card->_countText = engine::UiFactory::CreateText("_countText", rect, "");
    card->_nameText = engine::UiFactory::CreateText("_nameText", rect, "");
    engine::Button* buy = engine::UiFactory::CreateButton("_button", rect);
    card->_button = buy;
    Place(buy->gameObject()->GetComponent<engine::RectTransform>(), {0.0f, -120.0f}, {400.0f, 100.0f});
    card->_priceText = engine::UiFactory::CreateText("_priceText", buy->transform(), "");
    return card;
}

// The view starts hidden and without data; ShowOfferVariant activates it once a request brings
// data it can handle.
template <class TView> TView* AddVariant(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    rect->SetSizeDelta({900.0f, 300.0f});
    rect->gameObject()->SetActive(false);
    return rect->gameObject()->AddComponent<TView>();
}

// The header's views, one per kind of offer variant.
std::vector<engine::Ref<OfferVariantUiBase>> BuildVariants(engine::Transform* parent) {
    auto* booster = AddVariant<BoosterVariantUi>("BoosterVariantUi", parent);
    booster->_icon = engine::UiFactory::CreateImage("_icon", booster->transform());
    booster->_nameText = engine::UiFactory::CreateText("_nameText", booster->transform(), "");

    auto* torpedoes = AddVariant<ExtraTorpedoVariantUi>("ExtraTorpedoVariantUi", parent);
    torpedoes->_countText = engine::UiFactory::CreateText("_countText", torpedoes->transform(), "");
    // Each reason for losing gets its own hidden picture, stored next to that reason in
    // _additional. The loop covers these three values only, so another reason needs an entry here
    // to have a picture.
    for (Game::LoseType reason : {Game::LoseType::TorpedoFinished, Game::LoseType::FriendlyShipHit,
                                  Game::LoseType::NoHealthPoints}) {
        engine::Image* picture = engine::UiFactory::CreateImage(
            "_lost" + kit::EnumOf<Game::LoseType>().ToText(static_cast<uint64_t>(reason)), torpedoes->transform());
        picture->gameObject()->SetActive(false);
        torpedoes->_additional.push_back({reason, {engine::Ref<engine::GameObject>(picture->gameObject())}});
    }

    auto* premium = AddVariant<PremiumTorpedoVariantUi>("PremiumTorpedoVariantUi", parent);
    premium->_countText = engine::UiFactory::CreateText("_countText", premium->transform(), "");
    premium->_nameText = engine::UiFactory::CreateText("_nameText", premium->transform(), "");
    premium->_image = engine::UiFactory::CreateImage("_image", premium->transform());

    auto* upgrade = AddVariant<UpgradeVariantUi>("UpgradeVariantUi", parent);
    upgrade->_name = engine::UiFactory::CreateText("_name", upgrade->transform(), "");
    upgrade->_prevValue = engine::UiFactory::CreateText("_prevValue", upgrade->transform(), "");
    upgrade->_nextValue = engine::UiFactory::CreateText("_nextValue", upgrade->transform(), "");
    upgrade->_icon = engine::UiFactory::CreateImage("_icon", upgrade->transform());

    auto* vehicle = AddVariant<VehicleVariantUi>("VehicleVariantUi", parent);
    engine::RectTransform* cardRect = engine::UiFactory::CreateRect("_rewardCard", vehicle->transform());
    auto* card = cardRect->gameObject()->AddComponent<VehicleRewardCard>();
    card->_rewardImage = engine::UiFactory::CreateImage("_rewardImage", cardRect);
    card->_nameTxt = engine::UiFactory::CreateText("_nameTxt", cardRect, "");
    card->_countTxt = engine::UiFactory::CreateText("_countTxt", cardRect, "");
    // The vehicle view nests three levels: the view holds a reward card, the card holds a list,
    // and the list starts with the one row built here.
    engine::RectTransform* listRect = engine::UiFactory::CreateRect("_bundleRewardList", cardRect);
    auto* list = listRect->gameObject()->AddComponent<BundleRewardListView>();
    engine::RectTransform* itemRect = engine::UiFactory::CreateRect("_item", listRect);
    auto* item = itemRect->gameObject()->AddComponent<BundleRewardListViewItem>();
    item->_image = engine::UiFactory::CreateImage("_image", itemRect);
    item->_text = engine::UiFactory::CreateText("_text", itemRect, "");
    list->_items.emplace_back(item);
    card->_bundleRewardList = list;
    vehicle->_rewardCard = card;

    auto* lootbox = AddVariant<LootboxVariantUi>("LootboxVariantUi", parent);
    lootbox->_silver = engine::UiFactory::CreateImage("_silver", lootbox->transform())->gameObject();
    lootbox->_gold = engine::UiFactory::CreateImage("_gold", lootbox->transform())->gameObject();

    auto* fuel = AddVariant<FuelOfferVariantUi>("FuelOfferVariantUi", parent);
    // The picture is plain decoration: no field of the fuel view refers to it, so the result is
    // not kept.
    engine::UiFactory::CreateImage("_picture", fuel->transform());

    return {engine::Ref<OfferVariantUiBase>(booster), engine::Ref<OfferVariantUiBase>(torpedoes),
            engine::Ref<OfferVariantUiBase>(premium), engine::Ref<OfferVariantUiBase>(upgrade),
            engine::Ref<OfferVariantUiBase>(vehicle), engine::Ref<OfferVariantUiBase>(lootbox),
            engine::Ref<OfferVariantUiBase>(fuel)};
}

// Gives the delay the type kit::Task<>, which the vector that BuySequence hands to WhenAny needs
// for its elements.
kit::Task<> WaitUnscaled(double seconds) {
    co_await kit::Delay(seconds, kit::DelayType::Unscaled);
}

} // namespace

// The registered function fills in the public fields that the other methods read, so a child added
// here stays unknown to them until it is also assigned to a field. Registration has to come before
// the Get below, which looks the template up by the same name.
Lumarth::UIFramework::ScreenInfo CurrencyResupplyScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        auto* screen = root.AddComponent<CurrencyResupplyScreen>();
        screen->_requiredText = engine::UiFactory::CreateText("_requiredText", rect, "");
        Place(screen->_requiredText->rectTransform(), {0.0f, 560.0f}, {900.0f, 120.0f});
        engine::RectTransform* variants =
            Place(engine::UiFactory::CreateRect("_offerVariants", rect), {0.0f, 380.0f}, {900.0f, 300.0f});
        screen->_offerVariants = BuildVariants(variants);
        engine::RectTransform* counter =
            Place(engine::UiFactory::CreateRect("_currencyPanel", rect), {0.0f, 720.0f}, {320.0f, 100.0f});
        auto* panel = counter->gameObject()->AddComponent<Menus::CurrencyUIPanel>();
        panel->_pointsAllText = engine::UiFactory::CreateText("_pointsAllText", counter, "");
        panel->_icon = engine::UiFactory::CreateImage("_icon", counter);
        panel->_rewardReceiver = counter->gameObject()->AddComponent<Menus::RewardReceiver>();
        screen->_currencyPanels.emplace_back(panel);
        engine::RectTransform* cards =
            Place(engine::UiFactory::CreateRect("_cards", rect), {0.0f, -100.0f}, {1000.0f, 900.0f});
        // Hiding this one parent hides all four cards at once. The counter is a sibling and stays
        // visible, since the bought icons fly to it.
        screen->_uiObjectsToHideAfterPurchase.emplace_back(cards->gameObject());
        screen->_smallCards = {engine::Ref<ShopCard>(MakeCard("_smallCard1", cards, {-250.0f, 220.0f})),
                               engine::Ref<ShopCard>(MakeCard("_smallCard2", cards, {250.0f, 220.0f}))};
        screen->_largeCards = {engine::Ref<ShopCard>(MakeCard("_largeCard1", cards, {-250.0f, -220.0f})),
                               engine::Ref<ShopCard>(MakeCard("_largeCard2", cards, {250.0f, -220.0f}))};
        engine::RectTransform* success = engine::UiFactory::CreateRect("_purchaseSuccessfulVfx", rect);
        success->gameObject()->SetActive(false);
        screen->_purchaseSuccessfulVfx = success->gameObject();
        engine::RectTransform* coins = engine::UiFactory::CreateRect("_coinsVfx", rect);
        coins->gameObject()->SetActive(false);
        screen->_coinsVfx = coins->gameObject();
        engine::Button* close = engine::UiFactory::CreateButton("_closeButton", rect, "X");
        Place(close->gameObject()->GetComponent<engine::RectTransform>(), {420.0f, 860.0f}, {120.0f, 120.0f});
        screen->_closeButtons.emplace_back(close);
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

// Takes the list by value because it sorts it; every Reward must be set. With packs of 100, 250,
// 600, 1500 and 4000 and 120 required, four are sufficient and the result is 250, 600 and 4000,
// leaving out 1500. With 5000 required none is, and 4000 alone is returned.
std::vector<CurrencyResupplyScreen::Candidate> CurrencyResupplyScreen::ChooseProducts(std::vector<Candidate> candidates,
                                                                                      int64_t required) {
    // The ascending order carries over to the sufficient list, which is why the first entries
    // below are the smallest and back() is the largest. Stability keeps packs of equal amount in
    // the order of the configuration.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.Reward->Amount < b.Reward->Amount; });
    std::vector<Candidate> sufficient;
    for (const Candidate& candidate : candidates) {
        // Strictly greater: a pack that only equals the required amount does not count as
        // sufficient, so 250 required with packs of 250 and 600 gives 600 alone.
        if (candidate.Reward->Amount > required) {
            sufficient.push_back(candidate);
        }
    }
    if (sufficient.empty()) {
        if (candidates.empty()) {
            return {};
        }
        // No pack covers the amount, so the largest is offered as the nearest the store can do;
        // the player may still be short after buying it.
        return {candidates.back()};
    }
    if (sufficient.size() < 4) {
        return sufficient;
    }
    return {sufficient[0], sufficient[1], sufficient.back()};
}

// The entries are indices into the list from ChooseProducts, whose last pack is the largest, and
// that one takes the last slot. Three packs give {0, 1, -1, 2}: the two smaller ones on the small
// cards, large card 1 hidden, the largest on large card 2. ChooseProducts returns three at most,
// so the default case stands for exactly three.
CurrencyResupplyScreen::Layout CurrencyResupplyScreen::LayoutFor(size_t chosen) {
    switch (chosen) {
    case 0:
        return {-1, -1, -1, -1};
    case 1:
        return {-1, -1, -1, 0};
    case 2:
        return {-1, -1, 0, 1};
    default:
        return {0, 1, -1, 2};
    }
}

int64_t CurrencyResupplyScreen::RequiredAmount(int32_t price, int64_t balance) {
    // A balance beyond the price (or any balance near the 64-bit ends) lacks
    // nothing; the difference is taken in 64 bits, never narrowed.
    if (balance >= static_cast<int64_t>(price)) {
        return 0;
    }
    // A price of 500 against a balance of 499 leaves 1; against 500 the branch above has already
    // returned 0.
    return static_cast<int64_t>(price) - balance;
}

// Any of these services may remain null, so the methods that use them test them first. The task
// group has to exist before the first tap, because Buy refuses to start without it.
void CurrencyResupplyScreen::OnCreated() {
    kit::DiContainer* project = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Project);
    if (project) {
        _uiManager = project->TryResolve<Core::UIManager>();
        _purchases = project->TryResolve<Online::PKPurchaseManager>();
        _config = project->TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
        _data = project->TryResolve<Data::DataManager>();
        _bus = project->TryResolve<kit::SignalBus>();
    }
    *_tasks = std::make_unique<kit::TaskGroup>();
    for (const engine::Ref<engine::Button>& button : _closeButtons) {
        if (button) {
            // The subscriptions last as long as the screen, not one opening, and are dropped in
            // OnDestroyed.
            _closeClicks->push_back(button->onClick.Subscribe([this] { UI_Close(); }));
        }
    }
}

// Undoes what an earlier opening left behind, then works in a fixed order: the shortfall decides
// the packs, and the packs decide the cards. Without Properties it stops once the header views are
// hidden.
void CurrencyResupplyScreen::OnOpening() {
    _buying = false;
    _closingFromSequence = false;
    for (const engine::Ref<engine::GameObject>& object : _uiObjectsToHideAfterPurchase) {
        if (object) {
            // A successful purchase hides these objects and nothing else shows them again, so a
            // reopened screen would otherwise have no cards.
            object->SetActive(true);
        }
    }
    ShowOfferVariant(Properties ? Properties->VariantData.get() : nullptr);
    if (!Properties) {
        return;
    }
    const Data::CurrencyType currency = Properties->CurrencyType;
    Data::CurrencyData* balances = _data ? _data->Find<Data::CurrencyData>() : nullptr;
    // Without balance data the player counts as owning nothing, and the whole price is required.
    const int64_t balance = balances ? balances->GetAmount(currency) : 0;
    const int64_t required = RequiredAmount(Properties->Price, balance);
    if (_requiredText) {
        // The number is formatted with thousands separators and coloured first, then joined to the
        // currency's sprite and passed as the argument of the localized sentence.
        const std::string amount =
            Menus::TextHelper::ColorString(kit::StringFormat::Format("{0:N0}", required), _requiredAmountColor);
        _requiredText->SetText(
            Core::LocaHelper::GetText("resupply_need_more", Menus::TextHelper::GetCurrencySprite(currency) + amount));
    }
    for (const engine::Ref<Menus::CurrencyUIPanel>& panel : _currencyPanels) {
        if (panel) {
            // The counter is built without a currency and is pointed at the requested one on each
            // opening.
            panel->SetCurrencyType(currency);
        }
    }
    _chosen = ChooseProducts(Candidates(), required);
    if (_chosen.empty()) {
        kit::Log::Warning("CurrencyResupplyScreen: the store sells no pack of " +
                          RewardIdentifier(currency).ToString() + "; nothing is offered");
    }
    // Runs for an empty choice too: the layout for 0 hides all four cards, which could otherwise
    // still show the packs of an earlier opening.
    LayOut();
}

// Each view decides for itself through CanHandle, so no mapping from data to view is kept here; if
// several accept the data, several are shown. A null pointer matches none and hides them all.
void CurrencyResupplyScreen::ShowOfferVariant(const OfferVariantData* data) {
    for (const engine::Ref<OfferVariantUiBase>& view : _offerVariants) {
        if (!view) {
            continue;
        }
        const bool shown = data && view->CanHandle(*data);
        view->gameObject()->SetActive(shown);
        if (shown) {
            view->Initialize(*data);
        }
    }
}

// Returns the store products that give the requested currency, in the configuration's order.
// Missing configuration or Properties gives an empty list, which the caller treats like a store
// without such packs.
std::vector<CurrencyResupplyScreen::Candidate> CurrencyResupplyScreen::Candidates() const {
    std::vector<Candidate> candidates;
    if (!_config || !Properties) {
        return candidates;
    }
    PurchaseConfigurationV3* section = nullptr;
    // Get throws while the section cannot be read; catching it here lets the popup open with
    // nothing to offer instead of failing in the middle of OnOpening.
    try {
        section = &_config->Get<PurchaseConfigurationV3>();
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("CurrencyResupplyScreen: the store's products are not known yet: ") + error.what());
        return candidates;
    }
    const RewardIdentifier id(Properties->CurrencyType);
    for (const auto& product : section->GetDeserialized().GetFilteredByReward(1, id)) {
        // A product may hold several rewards of this currency. The first one stands for the pack,
        // both in the choice by amount and on the card; a product whose list comes back empty is
        // skipped.
        std::vector<std::shared_ptr<CurrencyReward>> rewards = product->GetRewards<CurrencyReward>(id);
        if (!rewards.empty()) {
            candidates.push_back({product, rewards.front()});
        }
    }
    return candidates;
}

void CurrencyResupplyScreen::LayOut() {
    const Layout layout = LayoutFor(_chosen.size());
    // The order has to match the slots of Layout: small 1, small 2, large 1, large 2.
    const std::array<ShopCard*, 4> cards = {_smallCards[0].Get(), _smallCards[1].Get(), _largeCards[0].Get(),
                                            _largeCards[1].Get()};
    _cardClicks->clear();
    for (size_t slot = 0; slot < cards.size(); ++slot) {
        ShopCard* card = cards[slot];
        if (!card) {
            continue;
        }
        const int index = layout[slot];
        card->gameObject()->SetActive(index >= 0);
        // Handlers of an earlier opening have to go before a new one is added; otherwise one tap
        // would also run the old handler, whose index may now stand for a different pack.
        card->Clicked().Clear();
        if (index < 0 || !_purchases) {
            continue;
        }
        const Candidate& chosen = _chosen[static_cast<size_t>(index)];
        card->Initialize(*_purchases, chosen.Product, chosen.Reward, false);
        // Capturing the index is enough because _chosen is replaced only in OnOpening, which lays
        // the cards out again right after.
        card->Clicked() += [this, index](ShopCard*) { Buy(static_cast<size_t>(index)); };
    }
}

void CurrencyResupplyScreen::Buy(size_t chosenIndex) {
    // One purchase at a time: a tap while one runs is not a second purchase.
    if (_buying || chosenIndex >= _chosen.size() || !_purchases || !_bus || !*_tasks) {
        return;
    }
    // Set before the sequence starts, so that the next tap already finds it. BuySequence clears it
    // after a failed purchase, and OnClosed clears it when the screen goes.
    _buying = true;
    (*_tasks)->Run(BuySequence(_chosen[chosenIndex].Product), "CurrencyResupplyScreen.Buy");
}

// Looked up at the moment of asking rather than at opening, because the counter can be hidden in
// between.
bool CurrencyResupplyScreen::ReceiverActive() const {
    if (!Properties) {
        return false;
    }
    return Menus::RewardReceiverRegistry::Of(*this).GetReceiver(RewardIdentifier(Properties->CurrencyType)) != nullptr;
}

// Waits for the purchase flow to end, then, on success, blocks input until the icons have landed
// or the wait runs out, and finally reports the purchase and closes the screen. The product is
// taken by value, so the coroutine keeps it alive across its waits.
kit::Task<> CurrencyResupplyScreen::BuySequence(std::shared_ptr<IAPProductConfig> product) {
    const RewardIdentifier id(Properties->CurrencyType);
    // The handlers below hold copies of these sources; completing a copy completes the task that
    // is awaited here.
    kit::TaskCompletionSource<bool> ended;
    kit::TaskCompletionSource<void> arrived;
    // The icons may land before the flow has ended; they count from the start.
    kit::Disposable onEnded = _bus->Subscribe<Online::PurchaseFlowEndedSignal>(
        [ended](const Online::PurchaseFlowEndedSignal& signal) mutable { ended.TrySetResult(signal.Success); });
    kit::Disposable onArrived =
        _bus->Subscribe<Core::DoobersReceivedSignal>([arrived, id](const Core::DoobersReceivedSignal& signal) mutable {
            // Icons of other currencies are ignored, since a pack can bring further rewards whose
            // icons land at another time.
            if (signal.Reward && signal.Reward->RewardIdentifier() == id) {
                arrived.TrySetResult();
            }
        });
    // Comes after both subscriptions, so that a flow ending within this very call is still heard.
    _purchases->Purchase(product, Properties->PurchasePlacement);
    kit::Task<bool> flow = ended.Task();
    const bool success = co_await flow;
    onEnded.Dispose();
    if (!success) {
        // Only the guard is reset: the screen stays open, the cards keep their handlers, and the
        // player can tap again. No input block has been taken at this point.
        _buying = false;
        co_return;
    }
    for (const engine::Ref<engine::GameObject>& object : _uiObjectsToHideAfterPurchase) {
        if (object) {
            object->SetActive(false);
        }
    }
    if (_purchaseSuccessfulVfx) {
        // Switching off first makes the activation a fresh one. Nothing here hides the effect
        // after a purchase, so it may still be active from an earlier opening.
        _purchaseSuccessfulVfx->SetActive(false);
        _purchaseSuccessfulVfx->SetActive(true);
    }
    if (_coinsVfx) {
        // The coins belong to upgrade points; for any other currency this line hides them.
        _coinsVfx->SetActive(Properties->CurrencyType == Data::CurrencyType::UpgradePoints);
    }
    if (_uiManager) {
        // The request and _blocked go together: LiftBlock acts only if the flag is set, so a block
        // taken without it would stay.
        _uiManager->RequestUIInteractionBlock(this);
        _blocked = true;
    }
    // Without a receiver of the currency no icon flies and none arrives; with
    // one, a flight that never lands must not hold the input for ever.
    if (ReceiverActive()) {
        // Ends with whichever comes first, the icon's arrival or the limit of 3 seconds. The
        // winner's index is not used, as both continue the same way. If the icon landed before the
        // flow ended, its task is already complete and the race is over at once.
        std::vector<kit::Task<>> race;
        race.push_back(arrived.Task());
        race.push_back(WaitUnscaled(DooberWaitLimit));
        kit::Task<int> first = kit::WhenAny(std::move(race));
        co_await first;
    }
    onArrived.Dispose();
    // Runs in every successful case, so even without a receiver the screen stays up for 0.8
    // seconds after the purchase.
    co_await kit::Delay(AfterDoobersDelay, kit::DelayType::Unscaled);
    // Input is released before the callback, so whatever the callback does starts with the
    // screen's block already gone.
    LiftBlock();
    // A copy is called, so the function stays alive even if the callback changes or replaces
    // Properties.
    std::function<void()> bought = Properties->OnAnyOptionBought;
    if (bought) {
        bought();
    }
    // The close ends this sequence; it must not be killed from inside.
    _closingFromSequence = true;
    // OnClosed finds the flag set, leaves the task group alone, and clears the flag for the next
    // opening.
    UI_Close();
}

// Can be called repeatedly: the first call after a block clears the flag and the others return at
// once. The sequence, OnClosed and OnDestroyed therefore all call it without knowing who came
// first.
void CurrencyResupplyScreen::LiftBlock() {
    if (!_blocked) {
        return;
    }
    _blocked = false;
    // Asked again rather than remembered: when the game ends while the screen
    // waits, the project container and its UI manager go before the screen.
    Core::UIManager* ui = nullptr;
    if (Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, ui)) {
        ui->RequestUIInteractionUnblock(this);
    }
}

// A close from outside the sequence, such as the close button, stops a running purchase sequence.
// A killed sequence no longer reaches its own LiftBlock, so the call here is what gives the input
// back.
void CurrencyResupplyScreen::OnClosed() {
    if (*_tasks && !_closingFromSequence) {
        (*_tasks)->KillAll();
    }
    _closingFromSequence = false;
    LiftBlock();
    _buying = false;
}

// Kills the tasks first, so that no sequence can take the block again after it is lifted. Unlike
// OnClosed it makes no exception for a close that came from the sequence.
void CurrencyResupplyScreen::OnDestroyed() {
    if (*_tasks) {
        (*_tasks)->KillAll();
    }
    LiftBlock();
    // The handlers capture this screen, so their subscriptions must not outlive it.
    _closeClicks->clear();
    _cardClicks->clear();
}

} // namespace Game::Meta::Shop
