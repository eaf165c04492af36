/*
 * Sets up what a test needs to open an infinite offer screen and play through its chain of cards.
 * The constructor writes the card assets, listens for the end of the chain, then resolves the
 * scheduler, analytics and controller that InstallOffer bound. A test fills config, calls
 * StartRun, opens the screen through controller and drives it with Press, Step and Seconds.
 * Results are read back from Card, funnel, contexts and chainsCompleted. Frames and event time are
 * separate: stepping runs frames, while the clock keeps its value until a test assigns it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/services/TimedEventDataContainer.h"
#include "game/core/services/TimedEventScheduler.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UISettings.h"
#include "game/core/ui/UITransition.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/offers/IInfiniteOfferConfig.h"
#include "game/data/config/sections/offers/OfferProductConfig.h"
#include "game/data/player/InfiniteOffersDataContainer.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOffersScreen.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferAnalytics.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferScreenController.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferScreenFactory.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersScreenBase.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersSignals.h"
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferCardBase.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"
#include "kit/signals/SignalBus.h"

namespace Game::Shop::testing {

// An event configuration of the products a test writes.
class OfferConfig final : public Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig {
public:
    using Product = Pellan::PellanKeltaIntegration::Load::OfferProductConfig;

    InfiniteOffersEventType type = InfiniteOffersEventType::regular;
    std::vector<Product> products;

    InfiniteOffersEventType EventType() const override { return type; }
    // Hands out the live vector, so products added later show through the same reference. Add can
    // reallocate it, so a reference to a single element must not be kept across an Add.
    const std::vector<Product>& Products() override { return products; }

    // One product from its configuration JSON.
    void Add(const std::string& json) {
        Product product;
        // EXPECT_TRUE records a failure with the JSON text but does not stop, so a product that
        // failed to parse is still appended and the later ones keep their index.
        EXPECT_TRUE(kit::Json::Populate(json, product)) << json;
        products.push_back(product);
    }
};

// The main menu and the top pane as the navigation stack needs them: panels
// that show nothing.
class MenuStand final : public Lumarth::UIFramework::UIScreen<>, public Core::IMenuScreen {
public:
    // The menu is a NavChild and the top pane below a Panel; apart from the type, both only
    // decline a background.
    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
    bool ShowBackground() const override { return false; }
};
class TopStand final : public Lumarth::UIFramework::UIScreen<>, public Core::ITopPanelHUD {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    // Back button changes are accepted and dropped, so a test cannot read the state from here.
    void SetBackButtonState(Menus::TopPanelButtonState) override {}
};

// The reward corner (RewardRig) with the offer screens in the panel layer, a
// settable trusted clock, the player's offer and timed-event containers, the
// scheduler with a live run, the funnel recorded by step, and the screen's
// factory and controller. Frames of 1/60 s.
class OfferScreenRig {
public:
    static constexpr float Dt = Meta::Shop::testing::RewardRig::Dt;
    static constexpr int32_t EventId = 3;

    struct Clock final : Online::ITimeProvider {
        kit::DateTime UtcNow() const override { return now; }
        // UtcNow returns this field as it is. To let an event run out, a test has to move it
        // forward; running frames alone adds nothing to it.
        kit::DateTime now{2026, 3, 1, 12, 0, 0, kit::DateTimeKind::Utc};
    };

    OfferScreenRig() {
        // The assets are written before any of the offer's services is resolved below, so a
        // service that reads them finds them in place.
        ShipCardAssets(rig.bed);
        // The event's manager's answer: the run ends now.
        _subs.Add(rig.bus->Subscribe<InfiniteOffersSignals::LastItemPurchasedSignal>([this] {
            ++chainsCompleted;
            scheduler->StopEvent(EventId, false);
        }));
        scheduler = &rig.Project().Resolve<Core::TimedEventScheduler>();
        scheduler->OnAllInitFinished();
        analytics = &rig.Project().Resolve<InfiniteOfferAnalytics>();
        analytics->UseSender([this](const std::string&, const std::string& step, int32_t,
                                    const Pellan::PellanKeltaIntegration::AnalyticsDictionary& context) {
            // Step and context are pushed together, so funnel[i] and contexts[i] describe the same
            // event. Clearing one without the other breaks that pairing.
            funnel.push_back(step);
            contexts.push_back(context);
        });
        controller = &rig.Project().Resolve<InfiniteOfferScreenController>();
    }

    // The offer's services in the project container: its signals, the
    // clock, the scheduler over the player data, the funnel, the factory
    // and the screen controller.
    static void InstallOffer(kit::DiContainer& c, Online::ITimeProvider& clock, Data::DataManager& data) {
        InfiniteOffersSignals::Install(c);
        // The clock and the player data are bound as existing objects that the caller owns, so
        // both must outlive the container.
        c.BindInstance<Online::ITimeProvider>(clock);
        c.BindInstance<Data::IDataContainerList>(data);
        c.BindInterfacesAndSelfTo<Core::TimedEventScheduler>().AsSingle();
        c.BindInterfacesAndSelfTo<InfiniteOfferAnalytics>().AsSingle();
        c.Bind<InfiniteOfferScreenFactory>().AsSingle();
        c.BindInterfacesAndSelfTo<InfiniteOfferScreenController, IInfiniteOfferScreenController>().AsSingle();
    }
    // The offer screens, with a menu and a top pane for the navigation stack.
    static void AddOfferScreens(Lumarth::UIFramework::UISettings& settings, engine::Engine& engine) {
        // Registration comes first because the loop below fetches both templates by name. Each
        // prefab gets its RectTransform before the screen component that sits on it.
        engine.Prefabs().Register("MenuStand", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<MenuStand>();
        });
        engine.Prefabs().Register("TopStand", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<TopStand>();
        });
        for (Lumarth::UIFramework::LayerInfo& layer : settings.layers) {
            // Only the panel layer is extended; its existing screens stay, and the two stands and
            // the two offer screens go behind them. With no layer of that name nothing is added.
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                Lumarth::UIFramework::ScreenInfo menu;
                menu.Template = engine.Prefabs().Get("MenuStand");
                layer.Screens.push_back(menu);
                Lumarth::UIFramework::ScreenInfo top;
                top.Template = engine.Prefabs().Get("TopStand");
                layer.Screens.push_back(top);
                layer.Screens.push_back(InfiniteOfferScreenDefault::RegisterTemplate(engine));
                layer.Screens.push_back(InfiniteOfferScreenVeteransDay::RegisterTemplate(engine));
            }
        }
    }
    // Free Zeradov, free torpedoes, a store bundle, free upgrade points last.
    static void FourCards(OfferConfig& config) {
        config.Add(R"({"place": 1, "price_type": "Free", "offer_card_type": "Zeradov",
                       "rewards": [{"combined_id": "Currency-Zeradov", "amount": 3}]})");
        config.Add(R"({"place": 2, "price_type": "Free", "offer_card_type": "Ammo",
                       "rewards": [{"combined_id": "Ammo-BasicTorpedo", "amount": 4}]})");
        // The one card without a rewards list: it names a store bundle instead. Placed third, it
        // makes a chain cross a store purchase between free cards, so cards 1 and 2 can be tested
        // without the store and card 4 only after it.
        config.Add(R"({"place": 3, "price_type": "Iap", "offer_card_type": "IAPBundle",
                       "bundle_id": "com.navalgame.goldhammers.small", "discount": 20})");
        config.Add(R"({"place": 4, "price_type": "Free", "offer_card_type": "UpgradePoints",
                       "rewards": [{"combined_id": "Currency-UpgradePoints", "amount": 1000}]})");
    }
    // The shipped card templates and backgrounds, into the rig's assets.
    static void ShipCardAssets(Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed& bed) {
        for (const char* file : {"InfiniteOfferCardTemplateContainer.json", "InfiniteOfferVehicleBackgroundContainer.json"}) {
            // Binary mode keeps the bytes exactly as they are on disk, with no newline
            // translation. A file that cannot be opened reads as an empty string, and that is what
            // gets written.
            std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / file, std::ios::binary);
            bed.WriteAsset(file, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
    }

    // A new run as the event's manager starts it: card 1 and the intro.
    void StartRun(int32_t minutes = 60) {
        double left = 0.0;
        // The previous run is stopped first, so calling StartRun twice begins a new run instead of
        // continuing the old one. The time left that the check takes is not used here.
        scheduler->StopEvent(EventId, true);
        scheduler->CheckEventStatus(EventId, minutes, 30, left);
        // The player's progress is reset after the run exists: card 1 matches the lowest place in
        // FourCards, and the intro flag makes the next opening play it again.
        offer.SetCurrentCard(1);
        offer.SetPlayIntroAnimation(true);
    }
    void Step(int frames = 1) { rig.Step(frames); }
    // Adding 0.5 before the cast rounds to the nearest frame instead of cutting off. At 1/60 s,
    // 0.3 s is 18 frames even if the float division gives 17.9999.
    void Seconds(double seconds) { rig.Step(static_cast<int>(seconds / Dt + 0.5)); }

    // Null when the controller has no screen or when its screen is of another type, so callers
    // check before use.
    InfiniteOffersScreenBase* Screen() { return dynamic_cast<InfiniteOffersScreenBase*>(controller->Screen()); }
    // Looks the card up by its place, not by its position in the list. Null means either that no
    // screen is open or that the screen has no card at that place.
    Meta::Shop::InfiniteOfferCardBase* Card(int32_t place) {
        InfiniteOffersScreenBase* screen = Screen();
        if (!screen) {
            return nullptr;
        }
        const auto found = screen->Cards().find(place);
        return found == screen->Cards().end() ? nullptr : found->second.Get();
    }
    // A press of the card's button and the quarter second to its call.
    void Press(int32_t place) {
        if (Meta::Shop::InfiniteOfferCardBase* card = Card(place)) {
            card->_button->onClick.Invoke();
        }
        // Runs 18 frames, three more than the 15 of a quarter second, so the call has happened on
        // return. The frames also run when there was no card to press.
        Seconds(0.3);
    }

    Clock clock;
    Data::InfiniteOffersDataContainer offer;
    Core::TimedEventDataContainer events;
    // Declared after clock, offer and events because its arguments refer to them: members are
    // built in declaration order and destroyed in reverse, so those three exist for the rig's
    // whole life. Keep this order.
    Meta::Shop::testing::RewardRig rig{
        {std::make_shared<Weapons::AmmoBlueprint>("BasicTorpedo")},
        {&offer, &events},
        [this](kit::DiContainer& c) { InstallOffer(c, clock, rig.data); },
        AddOfferScreens};
    // These three pointers are borrowed from the project container and set in the constructor; the
    // rig does not delete them.
    Core::TimedEventScheduler* scheduler = nullptr;
    InfiniteOfferAnalytics* analytics = nullptr;
    InfiniteOfferScreenController* controller = nullptr;
    // Not connected to anything by the rig; filling it and handing it to the controller is left to
    // the test.
    OfferConfig config;
    std::vector<std::string> funnel;
    std::vector<Pellan::PellanKeltaIntegration::AnalyticsDictionary> contexts;
    int chainsCompleted = 0;

private:
    // Last member, so it is destroyed first, while the bus it subscribed to and the counter its
    // lambda changes still exist.
    kit::CompositeDisposable _subs;
};

} // namespace Game::Shop::testing
