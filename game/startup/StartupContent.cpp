#include "game/startup/StartupContent.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/camera/CameraSystemInstaller.h"
#include "game/battle/hud/abilities/AimUnitSelectionPanel.h"
#include "game/battle/hud/abilities/PlayerAbilityButtonPanel.h"
#include "game/battle/hud/abilities/TopViewUnitSelectionPanel.h"
#include "game/battle/hud/results/AirStrikeControlPanel.h"
#include "game/battle/hud/results/DebugInformationScreen.h"
#include "game/battle/hud/results/DynamicJoystickPanel.h"
#include "game/battle/hud/results/GiveUpPanel.h"
#include "game/battle/hud/results/PanGesturePanel.h"
#include "game/battle/hud/results/UnitSelectionScreen.h"
#include "game/battle/hud/results/CoreBonusRewardPanel.h"
#include "game/battle/hud/results/GuidedMissileScreen.h"
#include "game/battle/hud/results/LiteMatchResultScreen.h"
#include "game/battle/hud/results/LoseScreen.h"
#include "game/menus/doobers/DooberRewardReceiverComponent.h"
#include "game/battle/hud/results/WinScreen.h"
#include "game/battle/hud/tutorials/MetaTutorialScreen.h"
#include "game/battle/hud/ammo/CoreAmmoPurchaseScreen.h"
#include "game/battle/hud/bonus/PlaneHuntLevelInfoPanel.h"
#include "game/battle/hud/boosters/BoosterPreLevelScreen.h"
#include "game/battle/hud/boosters/BoosterPreLevelScreenV2.h"
#include "game/battle/hud/boosters/HardLevelScreen.h"
#include "game/battle/hud/combo/ComboPanel.h"
#include "game/battle/hud/hints/HintScreen.h"
#include "game/battle/hud/killcam/KillCamPanel.h"
#include "game/battle/hud/loadout/LoadOutScreen.h"
#include "game/battle/hud/panel/BattleUiPanel.h"
#include "game/battle/hud/weapons/GunPanels.h"
#include "game/battle/hud/standins/StandInScreens.h"
#include "game/battle/mission/MissionSystemInstaller.h"
#include "game/battle/player/guidance/ProjectileGuidanceElementsWrapper.h"
#include "game/battle/player/abilities/SkipBombTemplates.h"
#include "game/battle/player/abilities/StrikeTemplates.h"
#include "game/battle/player/vehicle/PlayerVehicleTemplates.h"
#include "game/battle/weapons/blueprints/BlueprintSystemInstaller.h"
#include "game/battle/weapons/enemy/DestroyerBehaviourKinds.h"
#include "game/battle/weapons/enemy/EnemyAttackKinds.h"
#include "game/battle/weapons/enemy/EnemyGunKinds.h"
#include "game/core/containers/InitialSetupHolder.h"
#include "game/core/containers/PellanInstaller.h"
#include "game/core/containers/ProjectContext.h"
#include "game/core/containers/SceneContext.h"
#include "game/core/loading/LoadingBuildInfoCopier.h"
#include "game/core/loading/LoadingController.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/core/services/particles/ParticleTemplates.h"
#include "game/core/services/quality/QualitySettingsContainer.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UISettings.h"
#include "game/events/leagues/CustomizeScreen.h"
#include "game/events/leagues/LeagueLeaderboardView.h"
#include "game/events/timed/RaidCancelScreen.h"
#include "game/events/timed/RaidResultUI.h"
#include "game/menus/common/DooberScreen.h"
#include "game/menus/armory/AmmoInventoryScreen.h"
#include "game/menus/armory/ArmoryScreen.h"
#include "game/menus/armory/ArmoryShardedPurchasePanel.h"
#include "game/menus/armory/ArmoryShardedScreen.h"
#include "game/menus/armory/ArmoryShardedVehicleInfoPanel.h"
#include "game/menus/armory/ArmoryShardedVehicleSelectionPanel.h"
#include "game/menus/armory/ArmoryUpgradePanel.h"
#include "game/meta/armory/ArmoryBoatPreviewPanel.h"
#include "game/meta/armory/BadgePorts.h"
#include "game/menus/main/MenuLeftPanel.h"
#include "game/menus/main/MenuRightPanelRaid.h"
#include "game/menus/main/MenuRightPanelRegular.h"
#include "game/menus/main/MenuScreen.h"
#include "game/menus/main/TopPaneHUD.h"
#include "game/menus/common/FadePanel.h"
#include "game/menus/common/LoadingPopup.h"
#include "game/menus/common/OneButtonPopupV2.h"
#include "game/menus/common/ToastPopup.h"
#include "game/menus/common/TwoButtonPopup.h"
#include "game/menus/main/SettingsScreen.h"
#include "game/meta/progression/ChapterInstaller.h"
#include "game/meta/ports/MetaUI.h"
#include "game/meta/ports/PassiveIncomeStorageScreen.h"
#include "game/meta/progression/ProfileScreen.h"
#include "game/meta/progression/ProgressSystemInstaller.h"
#include "game/meta/progression/trophy/TrophyProgressInstaller.h"
#include "game/meta/progression/trophy/TrophyProgressPanel.h"
#include "game/meta/progression/trophy/TrophyRoadScreen.h"
#include "game/meta/progression/trophy/TrophyWidget.h"
#include "game/meta/shop/CurrencyResupplyScreen.h"
#include "game/meta/shop/badge/BadgeShop.h"
#include "game/meta/shop/bundleoffers/BundleOfferBadgeController.h"
#include "game/meta/shop/bundleoffers/FleetOfferScreen.h"
#include "game/meta/shop/bundleoffers/SupplyOfferScreen.h"
#include "game/meta/shop/screen/ShopScreen.h"
#include "game/meta/shop/liveops/LiveOpsShopScreen.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersScreenBase.h"
#include "game/meta/shop/infiniteoffer/VeteransDayPopup.h"
#include "game/meta/shop/lootbox/AdsLootboxButton.h"
#include "game/meta/shop/lootbox/LootBoxScreen.h"
#include "game/meta/shop/rewardcards/RewardCardsView.h"
#include "game/meta/shop/rewardlists/BundleRewardListView.h"
#include "game/meta/shop/rewardlists/BundleRewardListViewItem.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "game/meta/shop/zeradov/FreeZeradovScreen.h"
#include "game/meta/shop/zeradov/ZeradovDiscountScreen.h"
#include "game/meta/shop/zeradov/ZeradovOfferScreen.h"
#include "game/meta/tutorial/AmmoIntroductionScreen.h"
#include "game/online/cloud/CloudSaveInstaller.h"
#include "game/online/publisher/PublisherSdkInstaller.h"
#include "game/startup/FlowContent.h"
#include "game/startup/LoadingInstaller.h"
#include "game/startup/ProjectInstaller.h"

namespace Game::Core {

void StartupContent::Register(engine::Engine& engine, StartupServices services) {
    // Before any scene: every object the game makes may go on these layers.
    PhysicsLayers::Apply(engine);
    RegisterProjectContext(engine, std::move(services));
    // The effects the shipped particle container lists.
    ParticleTemplates::Register(engine.Prefabs());
    RegisterLoaderScene(engine);
    // After the loader, which must stay the first scene of the build: a
    // reload of the game loads scene 0.
    FlowContent::Register(engine);
}

void StartupContent::RegisterProjectContext(engine::Engine& engine, StartupServices services) {
    auto configureCloudSave = std::move(services.configureCloudSave);
    auto addProjectInstallers = std::move(services.addProjectInstallers);
    std::shared_ptr<Lumarth::UIFramework::UISettings> ui = BuildUISettings(engine);
    // The engine's quality levels and their assets, as the project ships them.
    auto qualityLevels = QualitySettingsContainer::CreateShippedLevels();
    // The player's vehicle bodies the shipped vehicle blueprints name.
    Game::Player::PlayerVehicleTemplates::Register(engine);
    // The follow camera of guided shots.
    Game::Player::ProjectileGuidanceElementsWrapper::RegisterTemplates(engine);
    // The skip-bombing planes' camera and cinematic the ability data names.
    Game::Player::SkipBombTemplates::Register(engine);
    // The strikes' cinematics and the charm wave the ability data names.
    Game::Player::StrikeTemplates::Register(engine);
    // The destroyers' behaviours and the ships' guns on their unit models,
    // before any is built.
    Weapons::DestroyerBehaviourKinds::Register(engine);
    // The attacks with blueprint guns that unit models list.
    Weapons::EnemyAttackKinds::Register(engine);
    Weapons::EnemyGunKinds::Register(engine);
    engine.Prefabs().Register(std::string(ProjectContext::TemplateName), [configureCloudSave, addProjectInstallers, ui,
                                                                          qualityLevels](engine::GameObject& root) {
        root.AddComponent<ProjectContext>();
        // The blueprint list and its signals, which the project's vehicle
        // handler and arsenal stand on.
        root.AddComponent<Weapons::BlueprintSystemInstaller>();
        // The installers run in this order: the cloud save listens for the
        // configuration, which the project installer binds.
        root.AddComponent<ProjectInstaller>()->UISettings = ui;
        root.AddComponent<PublisherSdkInstaller>();
        root.AddComponent<PellanInstaller>()->SetInitialSetupHolder(std::make_shared<InitialSetupHolder>());
        auto* cloudSave = root.AddComponent<Online::CloudSaveInstaller>();
        if (configureCloudSave) {
            configureCloudSave(*cloudSave);
        }
        // The game flow fires the mission signals from the project container.
        root.AddComponent<MissionSystemInstaller>();
        // Progression answers the unlock questions of the player data.
        root.AddComponent<Meta::ProgressSystemInstaller>();
        // The chapter position, which the mission choice asks for the next mission.
        root.AddComponent<Meta::ChapterInstaller>();
        // The trophy road's rewards along the player level.
        root.AddComponent<Meta::TrophyProgressInstaller>();
        auto* quality = root.AddComponent<QualitySettingsContainer>();
        for (const auto& level : qualityLevels) {
            quality->SetSetting(level);
        }
        // Before the first scene after the loader, whose cameras it takes in.
        root.AddComponent<CameraSystemInstaller>();
        if (addProjectInstallers) {
            addProjectInstallers(root);
        }
    });
}

std::shared_ptr<Lumarth::UIFramework::UISettings> StartupContent::BuildUISettings(engine::Engine& engine) {
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = GameUISettings::Create();
    for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
        if (layer.Name == GameUISettings::OverlayLayer) {
            layer.Screens.push_back(Menus::FadePanel::RegisterTemplate(engine));
        }
        if (layer.Name == GameUISettings::PanelLayer) {
            // The main menu under its side panels, each panel in its two
            // layouts (V35MenuRedesign picks one).
            // The trophy road's badge on the menu, right of its panel and above
            // the right panels' buttons.
            layer.Screens.push_back(Menus::MenuScreen::RegisterTemplate(engine, [](engine::RectTransform& menu) {
                auto* badge = static_cast<engine::RectTransform*>(Meta::TrophyWidget::Create(&menu)->transform());
                badge->SetSizeDelta(engine::Vector2(160.0f, 120.0f));
                badge->SetAnchoredPosition(engine::Vector2(420.0f, 560.0f));
            }));
            const auto portsBadge = [](engine::RectTransform& ports) { Meta::BadgePorts::Build(ports); };
            const auto shopBadge = [](engine::RectTransform& shop) { Meta::Shop::BadgeShop::Build(shop); };
            layer.Screens.push_back(Menus::MenuLeftPanel::RegisterTemplate(engine, portsBadge, shopBadge));
            layer.Screens.push_back(Menus::MenuLeftCompactPanel::RegisterTemplate(engine, portsBadge, shopBadge));
            // The menu's video crate heads the event widgets' column in both
            // layouts, the timed bundle offer's badges below it.
            const auto eventWidgets = [](engine::RectTransform& column) {
                Meta::Shop::AdsLootboxButton::Build(column);
                Meta::Shop::BundleOfferBadgeController::Build(column);
            };
            layer.Screens.push_back(Menus::MenuRightPanelRegular::RegisterTemplate(engine, eventWidgets));
            layer.Screens.push_back(Menus::MenuRightPanelCompactRegular::RegisterTemplate(engine, eventWidgets));
            layer.Screens.push_back(Menus::MenuRightPanelRaid::RegisterTemplate(engine));
            layer.Screens.push_back(Menus::MenuRightPanelCompactRaid::RegisterTemplate(engine));
            // The trophy road's panel over the menu, which its handler opens with the menu.
            layer.Screens.push_back(Meta::TrophyProgressPanel::RegisterTemplate(engine));
            // The legacy armory and its panels.
            layer.Screens.push_back(Menus::ArmoryScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Menus::ArmoryBoatSelectorPanel::RegisterTemplate(engine));
            layer.Screens.push_back(Menus::ArmoryUpgradePanel::RegisterTemplate(engine));
            // The shop, where both armories send a player for shards and vehicles.
            layer.Screens.push_back(Meta::Shop::ShopScreen::RegisterTemplate(engine));
            // The live-ops store's shop, chosen in its place while the live-ops switch is on.
            layer.Screens.push_back(Meta::Shop::LiveOpsShopScreen::RegisterTemplate(engine));
            // The road itself, a section the menu's trophy badge opens.
            layer.Screens.push_back(Meta::TrophyRoadScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Meta::MetaScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Meta::Armory::ArmoryBoatPreviewPanel::RegisterTemplate(engine));
            // The sharded armory's panels (its screen opens them).
            layer.Screens.push_back(Menus::ArmoryShardedVehicleSelectionPanel::RegisterTemplate(engine));
            layer.Screens.push_back(Menus::ArmoryShardedPurchasePanel::RegisterTemplate(engine));
            layer.Screens.push_back(Menus::ArmoryShardedVehicleInfoPanel::RegisterTemplate(
                engine,
                [](engine::GameObject& list, const std::vector<Meta::Shop::AdditionalReward>& extras) {
                    if (auto* rewards = list.GetComponent<Meta::Shop::BundleRewardListView>()) {
                        rewards->Initialize(extras);
                    }
                },
                [](engine::GameObject& list) {
                    auto* rewards = list.AddComponent<Meta::Shop::BundleRewardListView>();
                    engine::RectTransform* itemRect = engine::UiFactory::CreateRect("_item", list.transform());
                    auto* item = itemRect->gameObject()->AddComponent<Meta::Shop::BundleRewardListViewItem>();
                    item->_image = engine::UiFactory::CreateImage("_image", itemRect);
                    item->_text = engine::UiFactory::CreateText("_text", itemRect, "");
                    rewards->_items.emplace_back(item);
                }));
            // The armory of the vehicle upgrades, over its panels' alternative.
            layer.Screens.push_back(Menus::ArmoryShardedScreen::RegisterTemplate(engine));
            // The ammunition section the menu's ammunition button opens.
            layer.Screens.push_back(Menus::AmmoInventoryScreen::RegisterTemplate(engine));
            // The HUD first: the battle's other panels lie over it.
            layer.Screens.push_back(UI::BattleUiPanel::RegisterTemplate(engine));
            layer.Screens.push_back(Leagues::CustomizeScreen::RegisterTemplate(engine));
            layer.Screens.push_back(::ComboPanel::RegisterTemplate(engine));
            layer.Screens.push_back(UI::KillCamPanel::RegisterTemplate(engine));
            layer.Screens.push_back(UI::PlayerAbilityButtonPanel::RegisterTemplate(engine));
            layer.Screens.push_back(UI::AimUnitSelectionPanel::RegisterTemplate(engine));
            layer.Screens.push_back(UI::TopViewUnitSelectionPanel::RegisterTemplate(engine));
            layer.Screens.push_back(UI::PlaneHuntLevelInfoPanel::RegisterTemplate(engine));
            for (Lumarth::UIFramework::ScreenInfo& screen : UI::GunPanels::RegisterTemplates(engine)) {
                layer.Screens.push_back(std::move(screen));
            }
            // The battle's small panels, over the HUD and the weapons.
            layer.Screens.push_back(UI::DynamicJoystickPanel::RegisterTemplate(engine));
            layer.Screens.push_back(UI::PanGesturePanel::RegisterTemplate(engine));
            layer.Screens.push_back(UI::GiveUpPanel::RegisterTemplate(engine));
            layer.Screens.push_back(UI::AirStrikeControlPanel::RegisterTemplate(engine));
            layer.Screens.push_back(UI::UnitSelectionScreen::RegisterTemplate(engine));
            layer.Screens.push_back(UI::DebugInformationScreen::RegisterTemplate(engine));
            layer.Screens.push_back(UI::GuidedMissileScreen::RegisterTemplate(engine));
            // Over the HUD and its panels, which the mission flow closes first.
            layer.Screens.push_back(UI::WinScreen::RegisterTemplate(
                engine, {.leaderboard = [](engine::GameObject& block) { block.AddComponent<Leagues::LeagueLeaderboardView>(); },
                         .raidResult =
                             [](engine::GameObject& block) {
                                 auto* raid = block.AddComponent<Events::RaidResultUI>();
                                 raid->_scoreLabel = engine::UiFactory::CreateText("_scoreLabel", block.transform(), "");
                             }}));
            layer.Screens.push_back(UI::CoreBonusRewardPanel::RegisterTemplate(engine, [](engine::GameObject& target) {
                target.AddComponent<Menus::DooberRewardReceiverComponent>();
            }));
            layer.Screens.push_back(UI::LiteWinScreen::RegisterTemplate(engine));
            layer.Screens.push_back(UI::LiteLoseScreen::RegisterTemplate(engine));
            layer.Screens.push_back(UI::LoseScreen::RegisterTemplate(engine, [](engine::GameObject& block) {
                auto* raid = block.AddComponent<Events::RaidResultUI>();
                raid->_scoreLabel = engine::UiFactory::CreateText("_scoreLabel", block.transform(), "");
            }));
            // Over the HUD and its panels, which its background dims.
            layer.Screens.push_back(UI::HintScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Tutorial::Ammo::UI::AmmoIntroductionScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Menus::DooberScreen::RegisterTemplate(engine));
            // The infinite offer's chains, opened over the menu from its widget or the special popup.
            layer.Screens.push_back(Shop::InfiniteOfferScreenDefault::RegisterTemplate(engine));
            layer.Screens.push_back(Shop::InfiniteOfferScreenVeteransDay::RegisterTemplate(engine));
            // The top pane in its three designs, over the menu and its panels.
            layer.Screens.push_back(Menus::TopPaneHUD::RegisterTemplate(engine));
            layer.Screens.push_back(Menus::MenuTopPane::RegisterTemplate(engine));
            layer.Screens.push_back(Menus::MenuTopPanel::RegisterTemplate(engine));
        }
        if (layer.Name == GameUISettings::PopupLayer) {
            layer.Screens.push_back(Menus::OneButtonPopupV2::RegisterTemplate(engine));
            layer.Screens.push_back(Menus::TwoButtonPopup::RegisterTemplate(engine));
            layer.Screens.push_back(Menus::LoadingPopup::RegisterTemplate(engine));
            layer.Screens.push_back(Menus::ToastPopup::RegisterTemplate(engine));
            layer.Screens.push_back(Menus::SettingsScreen::RegisterTemplate(engine));
            // Opened by the rank view's avatar in the top pane.
            layer.Screens.push_back(Meta::ProfileScreen::RegisterTemplate(engine));
            // Below the reward cards, which open over it.
            layer.Screens.push_back(Meta::Shop::LootBoxScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Meta::Shop::RewardCardsView::RegisterTemplate(engine));
            layer.Screens.push_back(Meta::Shop::CurrencyResupplyScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Meta::Shop::ZeradovOfferScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Meta::Shop::ZeradovDiscountScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Meta::Shop::FreeZeradovScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Meta::Shop::SupplyOfferScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Meta::Shop::FleetOfferScreen::RegisterTemplate(engine));
            layer.Screens.push_back(UI::MetaTutorialScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Shop::VeteransDayPopup::RegisterTemplate(engine));
            layer.Screens.push_back(Meta::PassiveIncomeStorageScreen::RegisterTemplate(engine));
        }
        if (layer.Name == GameUISettings::PopupLayer) {
            layer.Screens.push_back(UI::CoreAmmoPurchaseScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Events::RaidCancelScreen::RegisterTemplate(engine));
            layer.Screens.push_back(UI::LoadOutScreen::RegisterTemplate(engine));
            // The booster choice's two designs, UseV2Screen picking one.
            layer.Screens.push_back(UI::BoosterPreLevelScreen::RegisterTemplate(engine));
            layer.Screens.push_back(UI::BoosterPreLevelScreenV2::RegisterTemplate(engine));
            layer.Screens.push_back(UI::HardLevelScreen::RegisterTemplate(engine));
        }
    }
    UI::StandInScreens::Register(engine, *settings);
    return settings;
}

void StartupContent::RegisterLoaderScene(engine::Engine& engine) {
    engine.Scenes().RegisterScene(std::string(LoaderScene), [](engine::Scene) {
        // Inactive until the loading controller switches it on, 0.1 s after
        // the loader has opened: the containers install then, not on the
        // loader's first frame.
        engine::GameObject* context = engine::GameObject::Create("SceneContext");
        context->SetActive(false);
        context->AddComponent<SceneContext>();
        context->AddComponent<LoadingInstaller>();
        engine::GameObject::Create("LoadingController")->AddComponent<LoadingController>()->SetSceneContext(context);
        if (engine::Application::isDebugBuild()) {
            AddBuildInfoCopier();
        }
    });
}

void StartupContent::AddBuildInfoCopier() {
    engine::GameObject* corner = engine::UiFactory::CreateCanvas("LoadingBuildInfoCopier")->gameObject();
    // Set up before it wakes.
    corner->SetActive(false);
    engine::Button* button = engine::UiFactory::CreateButton("BuildInfoButton", corner->transform());
    engine::GameObject* popup = engine::UiFactory::CreateRect("BuildInfoCopiedPopup", corner->transform())->gameObject();
    corner->AddComponent<LoadingBuildInfoCopier>()->Set(button, popup, &Menus::SettingsScreen::GetBuildInfo);
    corner->SetActive(true);
}

} // namespace Game::Core
