/*
 * Builds the list a UI crawl works from: each entry ties one screen type to a scene, to a factory
 * for the properties it opens with, and to the controls that must not be pressed, each with its
 * reason. The factories are lambdas, so the container lookups and the mission data they need are
 * reached when a factory is called, not while the list is built. Menu, shop and armory entries
 * open in the title scene and draw on the project's or the menu scene's container; battle entries
 * open in a test level and may also draw on the mission's container. The private helpers do these
 * lookups and throw std::logic_error when something they check for is absent, so an entry stops
 * with a message instead of opening on made-up data.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LoseType.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/hud/abilities/AimUnitSelectionPanel.h"
#include "game/battle/hud/abilities/PlayerAbilityButtonPanel.h"
#include "game/battle/hud/abilities/TopViewUnitSelectionPanel.h"
#include "game/battle/hud/ammo/CoreAmmoPurchaseScreen.h"
#include "game/battle/hud/bonus/PlaneHuntLevelInfoPanel.h"
#include "game/battle/hud/boosters/BoosterPreLevelScreen.h"
#include "game/battle/hud/boosters/BoosterPreLevelScreenV2.h"
#include "game/battle/hud/boosters/HardLevelScreen.h"
#include "game/battle/player/types/BoosterOptionData.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"
#include "game/data/config/sections/boosters/BoostersConfiguration.h"
#include "game/battle/hud/combo/ComboPanel.h"
#include "game/battle/hud/hints/HintScreen.h"
#include "game/battle/hud/killcam/KillCamPanel.h"
#include "game/battle/hud/loadout/LoadOutScreen.h"
#include "game/battle/hud/panel/BattleUiPanel.h"
#include "game/battle/hud/results/AirStrikeControlPanel.h"
#include "game/battle/hud/results/DebugInformationScreen.h"
#include "game/battle/hud/results/DynamicJoystickPanel.h"
#include "game/battle/hud/results/GiveUpPanel.h"
#include "game/battle/hud/results/PanGesturePanel.h"
#include "game/battle/hud/results/UnitSelectionScreen.h"
#include "game/battle/hud/results/CoreBonusRewardPanel.h"
#include "game/battle/hud/results/LoseScreen.h"
#include "game/battle/hud/results/GuidedMissileScreen.h"
#include "game/battle/hud/results/LiteMatchResultScreen.h"
#include "game/battle/hud/results/WinScreen.h"
#include "game/battle/hud/tutorials/MetaTutorialScreen.h"
#include "game/battle/hud/types/MetaTutorialScreenProperties.h"
#include "game/battle/hud/weapons/AmmunitionPanel.h"
#include "game/battle/hud/weapons/CombinedGunPanel.h"
#include "game/battle/hud/weapons/GunFirePanel.h"
#include "game/battle/hud/weapons/LegacyGunPanel.h"
#include "game/battle/hud/weapons/MinimalisticLegacyGunPanel.h"
#include "game/battle/hud/weapons/MinimalisticSeparateVariantOne.h"
#include "game/battle/hud/weapons/MinimalisticSeparateVariantTwo.h"
#include "game/battle/hud/weapons/TwoWayAmmoSwitchCombinedGunPanel.h"
#include "game/battle/hud/weapons/WeaponPanel.h"
#include "game/battle/hud/zoom/MechanicZoomPanel.h"
#include "game/battle/hud/zoom/MinimalisticZoomPanel.h"
#include "game/battle/hud/tutorials/TutorialFingerScreen.h"
#include "game/battle/hud/types/BattleUiPanelProperties.h"
#include "game/battle/hud/types/ILoseScreen.h"
#include "game/battle/hud/types/ICoreBonusRewardPanel.h"
#include "game/battle/hud/types/TimeLimitedBonusLevelInfoPanelProperties.h"
#include "game/battle/hud/types/IResultPropertiesFactory.h"
#include "game/battle/hud/types/IWinScreen.h"
#include "game/battle/hud/types/LoseScreenProperties.h"
#include "game/battle/hud/types/PlayerAbilityPanelProperties.h"
#include "game/battle/hud/types/SkipBombingPanelProperties.h"
#include "game/battle/hud/types/UnitSelectionScreenProperties.h"
#include "game/battle/hud/types/WinScreenProperties.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/events/leagues/CustomizeScreen.h"
#include "game/events/timed/RaidCancelScreen.h"
#include "game/menus/common/DooberScreen.h"
#include "game/battle/hud/standins/StandInScreens.h"
#include "game/menus/main/MenuLeftPanel.h"
#include "game/menus/main/MenuRightPanelRaid.h"
#include "game/menus/main/MenuRightPanelRegular.h"
#include "game/menus/armory/AmmoInventoryScreen.h"
#include "game/menus/armory/ArmoryScreen.h"
#include "game/menus/armory/ArmoryShardedPurchasePanel.h"
#include "game/menus/armory/ArmoryShardedScreen.h"
#include "game/menus/armory/ArmoryShardedVehicleInfoPanel.h"
#include "game/menus/armory/ArmoryShardedVehicleSelectionPanel.h"
#include "game/menus/armory/ArmoryUpgradePanel.h"
#include "game/menus/armory/UpgradeSelector.h"
#include "game/menus/types/IArmoryShardedPanels.h"
#include "game/menus/types/IArmoryUpgradePanel.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "game/meta/armory/ArmoryBoatPreviewPanel.h"
#include "game/meta/progression/ProfileScreen.h"
#include "game/meta/progression/trophy/TrophyProgressPanel.h"
#include "game/meta/progression/trophy/TrophyRoadScreen.h"
#include "game/meta/shop/screen/ShopScreen.h"
#include "game/meta/shop/liveops/LiveOpsShopScreen.h"
#include "game/meta/shop/types/IShopScreen.h"
#include "game/menus/main/MenuScreen.h"
#include "game/menus/main/SettingsScreen.h"
#include "game/menus/main/TopPaneHUD.h"
#include "game/core/ui/IAmmoInventoryScreen.h"
#include "game/core/ui/IArmoryBoatPreviewPanel.h"
#include "game/core/ui/IArmoryScreen.h"
#include "game/core/ui/IMetaScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/UIManager.h"
#include "game/battle/hud/types/ITutorialable.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/MetaTutorialData.h"
#include "game/menus/common/FadePanel.h"
#include "game/menus/common/LoadingPopup.h"
#include "game/menus/common/OneButtonPopupV2.h"
#include "game/menus/common/ToastPopup.h"
#include "game/menus/common/TwoButtonPopup.h"
#include "game/meta/shop/CurrencyResupplyScreen.h"
#include "game/data/config/sections/offers/IInfiniteOfferConfig.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferConfigProvider.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersScreenBase.h"
#include "game/meta/shop/infiniteoffer/VeteransDayPopup.h"
#include "game/meta/shop/lootbox/LootBoxScreen.h"
#include "game/meta/shop/rewardcards/RewardCardsView.h"
#include "game/meta/ports/MetaUI.h"
#include "game/meta/ports/PassiveIncomeStorageScreen.h"
#include "game/meta/shop/zeradov/FreeZeradovScreen.h"
#include "game/meta/shop/bundleoffers/FleetOfferScreen.h"
#include "game/meta/shop/bundleoffers/SupplyOfferScreen.h"
#include "game/meta/shop/zeradov/ZeradovDiscountScreen.h"
#include "game/meta/shop/zeradov/ZeradovOfferScreen.h"
#include "game/meta/tutorial/AmmoIntroductionScreen.h"
#include "game/startup/testing/GameCrawlStage.h"
#include "game/startup/testing/ScreenCrawler.h"
#include "kit/core/TypeName.h"

namespace Game::testing {

// The game's crawl table: one entry for every screen the game registers, in
// the scene it opens in, with the fake properties it opens with. A screen
// that joins the frame adds its entry here; the crawl (CTest ui.crawler)
// fails while one is missing.
class CrawlTable {
public:
    // Shared by the gun panel entries that name a FireButton. The ammunition and weapon panels
    // exclude nothing, so this reason does not appear on them.
    static constexpr const char* FireButtonReason =
        "a press fires and the shot's cooldown takes the button off before the click; the play tests hold it";
    // Shared by both large cards of the currency resupply screen and by the first card of the two
    // Zeradov offer screens, so the wording has to stay true for all of them.
    static constexpr const char* PackReason =
        "buys a store pack, whose reward cards close only when their claim is tapped; the resupply tests buy them";

    // Shared by the three top pane variants. Their badge paths differ only in the root name, which
    // is the pane's own class name, so renaming a pane means changing its path too.
    static constexpr const char* ProfileBadgeAlone =
        "dismisses the profile badge for good, so a fresh pane no longer has it; the badge's tests dismiss it";
    // Used twice on the loot box entry, because the background button opens the box just as the
    // open button does; leaving only one of them alone would still let the crawl open it.
    static constexpr const char* BoxReason =
        "opens the box, whose reward cards close only when their claim is tapped; the loot box tests open it";

    // Used by both the Zeradov offer and the Zeradov discount entries. Each call makes a new
    // object, so the two screens never work on the same properties.
    static std::shared_ptr<Meta::Shop::ZeradovOfferScreenProperties> SkipitOffer() {
        auto props = std::make_shared<Meta::Shop::ZeradovOfferScreenProperties>();
        props->ProductIds = {"com.navalgame.zeradov.pack"};
        return props;
    }

    // The first card of the offer in force, as the shipped configuration has
    // it; a press asks nothing of a controller. The later cards are locked, or
    // off the screen's edge until the row scrolls: the offer screen's tests
    // walk the whole chain.
    static std::shared_ptr<Shop::InfiniteOffersProperties> OfferChain(Shop::InfiniteOffersEventType type) {
        // Stays null unless the lookup below fills it in through its reference argument. The
        // lookup asks the menu scene's container, not the project's, so this helper works only
        // where that scene's container exists.
        Shop::IInfiniteOfferConfigProvider* configs = nullptr;
        // The order of the three tests matters: the provider is used only once it has been
        // resolved, the configuration only once it is known to be non-null, and the empty check
        // comes last because front() further down is undefined on an empty list.
        if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, configs) ||
            !configs->GetCurrentEventConfig() || configs->GetCurrentEventConfig()->Products().empty()) {
            // All three failures end in this one message. A configuration that is present but
            // lists no products is reported the same way as a provider that was not found.
            throw std::logic_error("the menu scene's container has no infinite offer configuration");
        }
        auto props = std::make_shared<Shop::InfiniteOffersProperties>();
        // The whole configuration goes along, while Products is cut to its first item. With a
        // chain of five products, Config still lists five and Products holds one, so code reading
        // the one must not expect the length of the other.
        props->Config = configs->GetCurrentEventConfig();
        props->Products = {props->Config->Products().front()};
        props->CurrentCardPlace = 1;
        // The type comes from the caller, not from the configuration. The default screen passes
        // regular and the Veterans Day screen passes veterans_day, and both are given the same
        // current configuration.
        props->EventType = type;
        return props;
    }

    // Every entry starts from Of with a screen type and a scene, and the chained calls add to it.
    // No lambda here captures anything, so the factories stay valid after this function returns
    // and its locals are gone. They can still call the private helpers because they are written
    // inside a member function. A lookup placed directly in the list, outside a lambda, would run
    // while the table is being built, before a scene is sure to be there.
    static std::vector<CrawlEntry> GameScreens() {
        using namespace Core::UI;
        // Used by every entry down to the tutorial screen's. Those factories look only in the
        // project's container or the menu scene's and never call FromMission or Mission.
        const CrawlScene title = CrawlScene::Title();
        // Used by every entry from the finger tutorial screen on. An entry whose factory calls
        // FromMission, Mission, InGameData, WonResult or BoosterChoice belongs with this scene,
        // since those throw when no mission's container is found.
        const CrawlScene level = CrawlScene::Level(GameCrawlStage::TestLevel);
        // The braces fill the vector through an initializer list, which copies each entry into it.
        // CrawlEntry and whatever it holds must therefore stay copyable; a factory that captured a
        // move-only object would break that.
        return {
            CrawlEntry::Of<Menus::FadePanel>(title).With([] { return std::make_shared<Menus::FadePopupProperties>(); }),
            CrawlEntry::Of<Menus::DooberScreen>(title),
            CrawlEntry::Of<Menus::MenuScreen>(title).LeavingAlone(
                Menus::MenuScreen::PlayButtonPath, "it starts a mission; the runner and the play tests tap it"),
            CrawlEntry::Of<Menus::MenuLeftPanel>(title).LeavingAlone(
                "MenuLeftPanel/InfiniteOfferWidgetSpawner/Regular/container/offerButton",
                "it opens the offer's screen as a section of the navigation; the offer widget's tests press it"),
            CrawlEntry::Of<Menus::MenuLeftCompactPanel>(title),
            CrawlEntry::Of<Menus::MenuRightPanelRegular>(title),
            CrawlEntry::Of<Menus::MenuRightPanelCompactRegular>(title),
            CrawlEntry::Of<Menus::MenuRightPanelRaid>(title),
            CrawlEntry::Of<Menus::MenuRightPanelCompactRaid>(title),
            CrawlEntry::Of<Menus::TopPaneHUD>(title).LeavingAlone("TopPaneHUD/_profileFusedContainer/BadgeProfile",
                                                                  ProfileBadgeAlone),
            CrawlEntry::Of<Menus::MenuTopPane>(title).LeavingAlone("MenuTopPane/_profileFusedContainer/BadgeProfile",
                                                                   ProfileBadgeAlone),
            CrawlEntry::Of<Menus::MenuTopPanel>(title).LeavingAlone(
                "MenuTopPanel/_profileFusedContainer/BadgeProfile", ProfileBadgeAlone),
            CrawlEntry::Of<Menus::ArmoryScreen>(title),
            CrawlEntry::Of<Menus::ArmoryBoatSelectorPanel>(title),
            CrawlEntry::Of<Menus::ArmoryUpgradePanel>(title),
            CrawlEntry::Of<Menus::ArmoryShardedVehicleSelectionPanel>(title),
            CrawlEntry::Of<Menus::ArmoryShardedPurchasePanel>(title),
            CrawlEntry::Of<Menus::ArmoryShardedVehicleInfoPanel>(title),
            CrawlEntry::Of<Menus::ArmoryShardedScreen>(title),
            // A new player's ammunition boxes are locked: their cards show no buttons.
            CrawlEntry::Of<Meta::Shop::ShopScreen>(title)
                .LeavingAlone("ShopScreen/_scrollRect/Viewport/Content/SpecialOfferSection/OfferCard0/_button",
                              "it starts a store purchase; the shop's own tests buy from their cards")
                .LeavingAlone("ShopScreen/_scrollRect/Viewport/Content/CurrencySection/CurrencyCard0Slot/CurrencyCard0/_button", "beyond the view until the row scrolls")
                .LeavingAlone("ShopScreen/_scrollRect/Viewport/Content/CurrencySection/CurrencyCard1Slot/CurrencyCard1/_button", "beyond the view until the row scrolls")
                .LeavingAlone("ShopScreen/_scrollRect/Viewport/Content/ZeradovSection/ZeradovCard0Slot/ZeradovCard0/_button", "beyond the view until the row scrolls"),
            CrawlEntry::Of<Meta::Shop::LiveOpsShopScreen>(title),
            // The road is off as shipped: the panel finds no reward ahead and
            // hides, the road lists its pairs without a box to claim.
            CrawlEntry::Of<Meta::TrophyProgressPanel>(title),
            CrawlEntry::Of<Meta::TrophyRoadScreen>(title),
            CrawlEntry::Of<Meta::Armory::ArmoryBoatPreviewPanel>(title)
                .With([] { return std::make_shared<Core::ArmoryBoatPreviewPanelProps>("VIISubmarine"); })
                .Expecting("Could not find product for VIISubmarine",
                           "the one shipped vehicle is owned from the start, so no store product sells it")
                .LeavingAlone("ArmoryBoatPreviewPanel/_iapArea/_iapButton", "it has no product to buy")
                .LeavingAlone("ArmoryBoatPreviewPanel/_purchaseArea/_purchaseButton",
                              "buying the owned vehicle again has nothing to grant"),
            // Opened as the league reward does, the new ammunition's card lit.
            CrawlEntry::Of<Menus::AmmoInventoryScreen>(title).With(
                [] { return std::make_shared<Core::AmmoInventoryScreenProperties>("HomingTorpedo"); }),
            // A new player's first port visit shows the ports' hint over it,
            // which the tutorial screen's entry crawls; its buttons are crawled
            // as a player sees them once the hint is tapped away.
            CrawlEntry::Of<Meta::MetaScreen>(title)
                .With([] {
                    // This factory is used for its side effect: the step has to be marked before
                    // the screen opens, or the hint would lie over the buttons. The data belongs
                    // to the project and not to this screen, so the mark outlasts the entry. The
                    // tutorial screen's own entry is unaffected, because it names its PortInfo
                    // step directly and TutorialStep does not consult this data.
                    FromProject<Data::DataManager>().Find<Meta::Tutorial::MetaTutorialData>()->SetStepCompleted(
                        EMetaTutorialStep::PortInfo, true);
                    // Default properties, as the screen needs nothing passed to it. The type is
                    // spelled out because a factory has to return something even when it only
                    // prepares data.
                    return CrawlEntry::Properties{};
                })
                .LeavingAlone("MetaScreen/_buildButton", "it is held, not tapped, and only with gold hammers"),
            CrawlEntry::Of<Menus::TwoButtonPopup>(title).With([] {
                auto props = std::make_shared<Menus::TwoButtonPopupProperties>();
                props->Title = "crawl";
                // Asks the popup for its close button in addition to its two answers, so that this
                // control is there for the crawl as well.
                props->ShowCloseButton = true;
                props->Sentiment = Menus::ITwoButtonPopup::Sentiment::Positive;
                return props;
            }),
            CrawlEntry::Of<Menus::SettingsScreen>(title).With(
                [] { return std::make_shared<Menus::SettingsScreenProperties>(); }),
            // The name typed on the keyboard is kept when the screen closes.
            CrawlEntry::Of<Meta::ProfileScreen>(title).Typing("ProfileScreen/_nameInputField", " of the crawl"),
            CrawlEntry::Of<Menus::LoadingPopup>(title),
            CrawlEntry::Of<Menus::ToastPopup>(title).With(
                [] { return std::make_shared<Menus::ToastPopupProperties>("crawl", 0.5f); }),
            CrawlEntry::Of<Menus::OneButtonPopupV2>(title).With([] {
                return std::make_shared<Menus::OneButtonPopupProperties>("shop_purchase_complete_success_title",
                                                                         "shop_purchase_complete_success_content");
            }),
            CrawlEntry::Of<Meta::Shop::LootBoxScreen>(title)
                .With([] {
                    // The reward id and the analytics placement both name the medium ammo box and
                    // should be changed together. Nothing in this call ties one to the other, so a
                    // mismatch would still compile.
                    return std::make_shared<Meta::Shop::LootBoxViewProperties>(
                        Meta::Shop::LootBoxReward("ammo-medium", 1),
                        Pellan::PellanKeltaIntegration::AnalyticsPlacement(
                            Pellan::PellanKeltaIntegration::Placement::ammo_box_medium),
                        nullptr, nullptr, nullptr, true);
                })
                .LeavingAlone("LootBoxScreen/_bgButton", BoxReason)
                .LeavingAlone("LootBoxScreen/_openButton", BoxReason),
            CrawlEntry::Of<Meta::Shop::RewardCardsView>(title).With(
                [] { return std::make_shared<Meta::Shop::RewardCardsViewProperties>(); }),
            CrawlEntry::Of<Meta::Shop::CurrencyResupplyScreen>(title)
                .With([] {
                    auto props = std::make_shared<Meta::Shop::CurrencyResupplyScreenProps>();
                    // Currency and price belong together: the screen is opened for a price of 500
                    // in gold hammers. Both are fixed here and do not depend on what the player
                    // owns.
                    props->CurrencyType = Data::CurrencyType::GoldHammers;
                    props->Price = 500;
                    // Pairs the Resupply source with the free text "crawl", which tells a request
                    // made from this entry apart from one the game itself makes with another text.
                    props->PurchasePlacement = {Online::PurchaseRequestSource::Resupply, "crawl"};
                    return props;
                })
                .LeavingAlone("CurrencyResupplyScreen/_cards/_largeCard1/_button", PackReason)
                .LeavingAlone("CurrencyResupplyScreen/_cards/_largeCard2/_button", PackReason),
            CrawlEntry::Of<Meta::Shop::ZeradovOfferScreen>(title)
                .With([] { return SkipitOffer(); })
                .LeavingAlone("ZeradovOfferScreen/_skipitCard1/_button", PackReason),
            CrawlEntry::Of<Meta::Shop::ZeradovDiscountScreen>(title)
                .With([] { return SkipitOffer(); })
                .LeavingAlone("ZeradovDiscountScreen/_skipitCard1/_button", PackReason),
            CrawlEntry::Of<Meta::Shop::FreeZeradovScreen>(title).With([] {
                auto props = std::make_shared<Meta::Shop::FreeZeradovScreenProperties>();
                props->FreeAmount = 3;
                return props;
            }),
            CrawlEntry::Of<Meta::Shop::SupplyOfferScreen>(title).With(
                [] { return std::make_shared<Meta::Shop::BundleOfferScreenProperties>(); }),
            CrawlEntry::Of<Meta::Shop::FleetOfferScreen>(title).With(
                [] { return std::make_shared<Meta::Shop::BundleOfferScreenProperties>(); }),
            CrawlEntry::Of<Shop::InfiniteOfferScreenDefault>(title).With(
                [] { return OfferChain(Shop::InfiniteOffersEventType::regular); }),
            CrawlEntry::Of<Shop::InfiniteOfferScreenVeteransDay>(title).With(
                [] { return OfferChain(Shop::InfiniteOffersEventType::veterans_day); }),
            CrawlEntry::Of<Shop::VeteransDayPopup>(title).With(
                [] { return std::make_shared<Shop::VeteransDayPopupProperties>(); }),
            CrawlEntry::Of<Meta::PassiveIncomeStorageScreen>(title),
            CrawlEntry::Of<Leagues::CustomizeScreen>(title),
            CrawlEntry::Of<Core::Tutorial::Ammo::UI::AmmoIntroductionScreen>(title).With([] {
                // Both pointers are filled in by the lookups below. They are plain pointers and
                // nothing here frees them; the blueprint is simply passed on to the properties.
                Weapons::AmmoHandler* ammo = nullptr;
                Weapons::AmmoBlueprint* homing = nullptr;
                // The handler must be resolved before it is asked for the blueprint. The || stops
                // at the first failure, so a missing handler is never dereferenced.
                if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, ammo) ||
                    !ammo->TryGetBlueprint("HomingTorpedo", homing)) {
                    // Thrown both when the project has no ammunition handler and when the handler
                    // does not know "HomingTorpedo"; the message alone does not tell the two
                    // apart.
                    throw std::logic_error("the project has no homing torpedo to introduce");
                }
                return std::make_shared<Core::Tutorial::Ammo::UI::AmmoIntroductionScreenProps>(homing, 3);
            }),
            // The hint alone, then over each control a step points at, lifted
            // from its screen for the while; the lifted controls are tapped
            // in their own screens' entries.
            CrawlEntry::Of<MetaTutorialScreen>(title)
                .With([] { return TutorialStep(EMetaTutorialStep::PortInfo, nullptr); })
                .Over("the menu's armory button",
                      [] { return TutorialStep(EMetaTutorialStep::OpenArmory, LeftPanelElement(EMetaTutorialStep::OpenArmory)); })
                .Over("the menu's ports button",
                      [] { return TutorialStep(EMetaTutorialStep::OpenPorts, LeftPanelElement(EMetaTutorialStep::OpenPorts)); })
                .Over("the armory's speed selector",
                      [] {
                          // The step and the upgrade type must name the same upgrade, here torpedo
                          // speed. If no selector of that type is found, ArmorySelector gives null
                          // and TutorialStep throws, since only PortInfo may go without a control.
                          return TutorialStep(EMetaTutorialStep::SelectTorpedoSpeedUpgrade,
                                              ArmorySelector(Pellan::PellanKeltaIntegration::EAdsPlacementType::TorpedoSpeed));
                      })
                .Over("the armory's buy button",
                      [] {
                          // Takes the button from the panel's interface, so unlike the selector
                          // step above it does not depend on which class implements the panel.
                          return TutorialStep(EMetaTutorialStep::DoTorpedoSpeedUpgrade,
                                              FromProject<Core::UIManager>().GetScreen<Menus::IArmoryUpgradePanel>()->UpgradeButton());
                      })
                .Over("the top pane's back button",
                      [] { return TutorialStep(EMetaTutorialStep::BackToMenu, TopPane().BackButton()); })
                .Over("the sharded armory's upgrade button",
                      [] {
                          // This is the sharded armory's purchase panel, a different interface
                          // from the upgrade panel two steps earlier, although both offer an
                          // UpgradeButton.
                          return TutorialStep(EMetaTutorialStep::TapToUpgradeVehicle,
                                              FromProject<Core::UIManager>().GetScreen<Menus::IArmoryShardedPurchasePanel>()->UpgradeButton());
                      })
                .Over("the top pane's leagues entry",
                      [] { return TutorialStep(EMetaTutorialStep::SelectLeaguesButton, TopPane().LeaguesContainer()); }),

            // The battle's own screens.
            CrawlEntry::Of<TutorialFingerScreen>(level).With(
                [] { return std::make_shared<TutorialFingerScreenProps>(engine::Vector3(540.0f, 960.0f, 0.0f)); }),
            CrawlEntry::Of<CoreBonusRewardPanel>(level),
            // Opened without a guidance: no projectile, camera or stick to follow.
            CrawlEntry::Of<GuidedMissileScreen>(level).With([] {
                return std::make_shared<GuidedMissileScreenProperties>(nullptr, engine::Ref<VirtualCamera>(),
                                                                       Weapons::GuidedAmmoParameters{}, nullptr);
            }),
            // Confirming runs the loss screen's give-up, none here.
            CrawlEntry::Of<Events::RaidCancelScreen>(level).With(
                [] { return std::make_shared<Events::RaidCancelScreenProperties>(); }),
            CrawlEntry::Of<LiteWinScreen>(level),
            CrawlEntry::Of<LiteLoseScreen>(level),
            CrawlEntry::Of<LoseScreen>(level).With([] {
                // The properties come from the mission's own factory, fed with the in-game data of
                // the chunk being played. The cause of the loss is fixed to TorpedoFinished,
                // whatever state the level is really in.
                return FromMission<IResultPropertiesFactory>().GetLoseProperties(InGameData(),
                                                                                 LoseType::TorpedoFinished);
            }),
            CrawlEntry::Of<WinScreen>(level)
                .With([] { return FromMission<IResultPropertiesFactory>().GetWinProperties(WonResult()); })
                .LeavingAlone("WinScreen/_bottomPane/Buttons/_buttonContinue",
                              "it ends the mission; the play tests leave the win screen by its signal"),
            CrawlEntry::Of<BattleUiPanel>(level).With([] {
                // Passes the runtime configuration of the chunk in play, so the panel is set up
                // for the test level itself. Mission() has already made sure that a mission
                // configuration exists when it is followed here.
                return std::make_shared<BattleUiPanelProperties>(
                    Mission().CurrentMissionConfig->GetCurrentChunk()->RuntimeConfig);
            }),
            CrawlEntry::Of<::ComboPanel>(level),
            CrawlEntry::Of<PlaneHuntLevelInfoPanel>(level).With(
                [] { return std::make_shared<TimeLimitedBonusLevelInfoPanelProperties>(40.0f); }),
            // Its skip, tapped without a kill camera, asks for nothing.
            CrawlEntry::Of<KillCamPanel>(level),
            CrawlEntry::Of<HintScreen>(level).With([] {
                return std::make_shared<HintScreenProps>("mission_hint_first_shot", true, HintBoxVerticalAlignment::Middle,
                                                         false, ::Game::CharacterType::None);
            }),
            // The weapon panel alternatives, each opened whichever the configuration picks. Their fire
            // buttons are left to the play tests: a press fires, the shot's cooldown takes the button off
            // before the click, and the torpedo may end the level the crawl plays in.
            CrawlEntry::Of<LegacyGunPanel>(level).LeavingAlone("LegacyGunPanel/FireButton", FireButtonReason),
            CrawlEntry::Of<CombinedGunPanel>(level).LeavingAlone("CombinedGunPanel/FireButton", FireButtonReason),
            CrawlEntry::Of<GunFirePanel>(level).LeavingAlone("GunFirePanel/FireButton", FireButtonReason),
            CrawlEntry::Of<AmmunitionPanel>(level),
            CrawlEntry::Of<WeaponPanel>(level),
            CrawlEntry::Of<TwoWayAmmoSwitchCombinedGunPanel>(level).LeavingAlone(
                "TwoWayAmmoSwitchCombinedGunPanel/FireButton", FireButtonReason),
            CrawlEntry::Of<MinimalisticLegacyGunPanel>(level).LeavingAlone("MinimalisticLegacyGunPanel/FireButton",
                                                                           FireButtonReason),
            CrawlEntry::Of<MinimalisticSeparateVariantOne>(level).LeavingAlone(
                "MinimalisticSeparateVariantOne/FireButton", FireButtonReason),
            CrawlEntry::Of<MinimalisticSeparateVariantTwo>(level).LeavingAlone(
                "MinimalisticSeparateVariantTwo/FireButton", FireButtonReason),
            CrawlEntry::Of<::MechanicZoomPanel>(level),
            CrawlEntry::Of<::MinimalisticZoomPanel>(level),
            CrawlEntry::Of<AimUnitSelectionPanel>(level),
            CrawlEntry::Of<PlayerAbilityButtonPanel>(level).With([] {
                // The two abilities are written out here and not read from the mission, so the
                // panel gets Ram and Zeppelin whatever the test level grants.
                return std::make_shared<PlayerAbilityPanelProperties>(
                    std::make_shared<std::vector<AbilityType>>(std::vector{AbilityType::Ram, AbilityType::Zeppelin}));
            }),
            // Over a top-view camera of its own, switched off, as the skip bomb
            // brings one.
            CrawlEntry::Of<TopViewUnitSelectionPanel>(level).With([] {
                // Only a description of a camera, local to this lambda. The position and the
                // enabled flag have to be set before Create is called, because the camera is made
                // from what the setup holds at that moment.
                VirtualCameraSetup topView;
                topView.position = engine::Vector3(0.0f, 120.0f, 0.0f);
                topView.enabled = false;
                return std::make_shared<SkipBombingPanelProperties>(topView.Create("CrawlTopViewCamera"));
            }).LeavingAlone("TopViewUnitSelectionPanel/fireButton",
                            "it waits for a ship picked on the unit selection, which the crawl does not pick"),
            // The small panels.
            CrawlEntry::Of<DynamicJoystickPanel>(level),
            CrawlEntry::Of<PanGesturePanel>(level),
            CrawlEntry::Of<GiveUpPanel>(level).LeavingAlone("GiveUpPanel/giveUpButton",
                                                            "giving up loses the level the crawl stands in"),
            CrawlEntry::Of<AirStrikeControlPanel>(level),
            CrawlEntry::Of<UnitSelectionScreen>(level).With([] {
                return std::make_shared<UnitSelectionScreenProperties>(nullptr, nullptr, nullptr, false, true);
            }),
            CrawlEntry::Of<DebugInformationScreen>(level).With([] {
                // A fixed sample, not values read from the level: two name:value lines inside one
                // pair of brackets, parted by a line break.
                return std::make_shared<DebugInformationScreenProperties>("[difficultyRating:1\nHpScaleRatio:1]");
            }),
            CrawlEntry::Of<CoreAmmoPurchaseScreen>(level).With([] {
                // The blueprint is reached through the mission's arsenal, while the ammunition
                // introduction gets its handler from the project's container. If the mission has
                // no arsenal, FromMission throws before any properties are made.
                return std::make_shared<CoreAmmoPurchaseScreenProps>(
                    FromMission<Weapons::Arsenal>().AmmoHandler().GetBlueprint("BasicTorpedo"), 5, 100);
            }),
            CrawlEntry::Of<LoadOutScreen>(level).With([] {
                // Regular is also the progress type for which BoosterChoice reads its
                // configuration, so the pre-level screens are all opened for the same kind of
                // mission.
                return std::make_shared<LoadOutScreenProperties>(6, 10, false, true, Core::MissionProgressType::Regular);
            }),
            // Both designs of the booster choice, each opened whichever the configuration picks.
            CrawlEntry::Of<BoosterPreLevelScreen>(level).With([] { return BoosterChoice(); }),
            CrawlEntry::Of<BoosterPreLevelScreenV2>(level).With([] { return BoosterChoice(); }),
            CrawlEntry::Of<HardLevelScreen>(level).With([] { return std::make_shared<HardLevelScreenProperties>(5); }),
        };
    }

private:
    // Resolves T from the project's container and throws when it is not there, which lets callers
    // chain straight on from the reference without a null check. Entries of both scenes could use
    // it, as it does not ask for a scene's own container.
    template <class T> static T& FromProject() {
        T* found = nullptr;
        if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, found)) {
            // Names the type that was asked for. For FromProject<Core::UIManager>() the message
            // ends in the readable name of UIManager, which points to the missing registration
            // without a debugger.
            throw std::logic_error("the project's container has no " + kit::ReadableTypeName(typeid(T)));
        }
        return *found;
    }
    // Turns a step and the control it points at into screen properties. A null control is accepted
    // for PortInfo alone, the step that shows just its hint. LeftPanelElement and ArmorySelector
    // rely on this: they return null when they find nothing and leave it to this method to report
    // it.
    static std::shared_ptr<Core::UI::MetaTutorialScreenProperties> TutorialStep(::EMetaTutorialStep step,
                                                                               engine::RectTransform* target) {
        std::vector<engine::Ref<engine::RectTransform>> targets;
        if (target) {
            // One control at most is ever put in the list, so the screen gets either one target
            // or, for PortInfo without a control, an empty list.
            targets.emplace_back(target);
        } else if (step != ::EMetaTutorialStep::PortInfo) {
            // Example: if LeftPanelElement(OpenPorts) returns null, the step is not PortInfo and
            // this throws. Without it the screen would open with no target, and the crawl would
            // pass without having shown the hint over any control.
            throw std::logic_error("the control of the step is not there");
        }
        // The list is moved into the properties, so targets must not be read after this call.
        return std::make_shared<Core::UI::MetaTutorialScreenProperties>(step, nullptr, std::move(targets));
    }
    // Finds the menu control that a step points at by asking the left panel itself, so no path to
    // the button is kept here. The caller passes the same step here and to TutorialStep, which
    // keeps the hint and its control in agreement.
    static engine::RectTransform* LeftPanelElement(::EMetaTutorialStep step) {
        // Casts from one interface to another, which works only if the panel object implements
        // both. dynamic_cast gives null for a null pointer as well as for a panel without
        // ITutorialable, so the single test below covers both cases.
        auto* left = dynamic_cast<Core::UI::ITutorialable*>(FromProject<Core::UIManager>().GetScreen<Menus::IMenuLeftPanel>());
        return left ? left->GetTutorialElement(step) : nullptr;
    }
    // Looks the pane up on every call and keeps no reference, so a step gets the pane the manager
    // holds at that moment. It serves the steps that point at the back button and at the leagues
    // entry.
    static Core::ITopPanelHUD& TopPane() { return *FromProject<Core::UIManager>().GetScreen<Core::ITopPanelHUD>(); }
    // The shipped panel's selector of the type, also while the panel is closed.
    static engine::RectTransform* ArmorySelector(Pellan::PellanKeltaIntegration::EAdsPlacementType type) {
        // Goes from the interface to the concrete panel because the search below needs its
        // component functions. Another class behind IArmoryUpgradePanel would make the cast fail
        // and give null.
        auto* panel = dynamic_cast<Menus::ArmoryUpgradePanel*>(
            FromProject<Core::UIManager>().GetScreen<Menus::IArmoryUpgradePanel>());
        if (!panel) {
            return nullptr;
        }
        // The argument true extends the search to inactive objects. Without it the selectors of a
        // closed panel would be passed over and the step would fail for want of a control.
        for (Menus::UpgradeSelector* selector : panel->GetComponentsInChildren<Menus::UpgradeSelector>(true)) {
            // The first selector that answers to the type is taken; a second one of the same type
            // would never be reached.
            if (selector->IsUpgradeType(type)) {
                return selector->GetComponent<engine::RectTransform>();
            }
        }
        // Reached when the panel exists but has no selector of this type. The result is the same
        // null as for a missing panel, and TutorialStep turns both into its error.
        return nullptr;
    }
    // The counterpart of FromProject for the mission's container. It finds something only while a
    // mission's scene is there, so it belongs in the factories of level entries and not in those
    // of title entries.
    template <class T> static T& FromMission() {
        T* found = nullptr;
        if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Mission, found)) {
            throw std::logic_error("the mission's container has no " + kit::ReadableTypeName(typeid(T)));
        }
        return *found;
    }
    static MissionManager& Mission() {
        MissionManager& mission = FromMission<MissionManager>();
        // The manager can be found while it has no mission configured, so this is a second check
        // after the lookup. It is what lets BattleUiPanel's entry, BoosterChoice, InGameData and
        // WonResult follow CurrentMissionConfig without testing it again.
        if (!mission.CurrentMissionConfig) {
            throw std::logic_error("no mission is being played");
        }
        return mission;
    }
    // The first three configured boosters of the level's mission, taken and
    // continued into nothing.
    static std::shared_ptr<Core::UI::BoostersPreLevelScreenProperties> BoosterChoice() {
        // Fills two lists from the same rows: Boosters gets an option for each of the first three,
        // PossibleBoosters gets every row. With five rows they end up with three and five, with
        // two rows both hold two, and with none both stay empty and no error is raised.
        auto props = std::make_shared<Core::UI::BoostersPreLevelScreenProperties>();
        // The rows are pointers into the booster configuration. The options and PossibleBoosters
        // keep these pointers and not copies of the data, so the configuration has to outlive the
        // properties built here.
        const auto rows = Pellan::PellanKeltaIntegration::Load::BoostersConfiguration::GetBoosterConfigProvider(
                              Core::MissionProgressType::Regular)
                              .GetAvailableBoosterTypes();
        for (const auto* row : rows) {
            // Tested before the push, and each pass adds at most one option, so the list stops at
            // exactly three. The order of the configuration decides which boosters are offered.
            if (props->Boosters.size() < 3) {
                // A new option for each row; one object shared by all passes would leave three
                // pointers to the last row's type and configuration.
                auto option = std::make_shared<Player::BoosterOptionData>();
                option->Type = row->Type;
                option->BoosterConfig = row;
                props->Boosters.push_back(option);
            }
            // Outside the limit on purpose of the two lists: the fourth row and those after it are
            // still possible boosters, though they get no option.
            props->PossibleBoosters.push_back(row);
        }
        // Needs a mission in play; Mission() throws otherwise, and then no half-filled properties
        // leave this method.
        props->MissionChunk = Mission().CurrentMissionConfig->GetCurrentChunk();
        // Both callbacks are set to functions that do nothing, so the screen has something to call
        // when a booster is taken or the player continues. Nothing follows from either, and the
        // level the crawl stands in is not moved on.
        props->OnBoosterActivated = [](const std::shared_ptr<Player::BoosterOptionData>&) {};
        props->OnContinue = [] {};
        return props;
    }
    // Returns a reference to the current chunk's own data, not a copy. Whatever changes it through
    // this reference changes the level being played, which the later entries may still be using.
    static LevelInGameData& InGameData() { return *Mission().CurrentMissionConfig->GetCurrentChunk()->InGameData(); }
    // The level's mission as won with one torpedo of two, its one ship sunk.
    static std::shared_ptr<MissionResultData> WonResult() {
        // Only the configuration comes from the mission; the outcome is written by hand, so the
        // level need not really be won before the win screen opens. Members not set here keep the
        // values that a new MissionResultData starts with.
        auto result = std::make_shared<MissionResultData>();
        result->MissionConfig = Mission().CurrentMissionConfig;
        result->MissionSuccess = true;
        result->ShipsDestroyed = 1;
        // Keep this at least as large as TorpedoesUsed. With two in total and one used, one
        // torpedo is left over, so the result describes a win with ammunition to spare.
        result->TotalTorpedoes = 2;
        result->TorpedoesUsed = 1;
        return result;
    }
};

} // namespace Game::testing
