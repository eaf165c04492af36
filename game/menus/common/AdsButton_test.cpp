#include "game/menus/common/AdsButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/online/ads/AdSignals.h"
#include "game/online/ads/PKAdsManager.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Core::UI {
namespace {

using Pellan::PellanKeltaIntegration::AdRewardGrantedSignal;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;

// A rewarded-video button over the latest scene's bus, where the grants are
// heard.
struct AdsRig {
    engine::Engine engine;
    kit::DiContainer project{"Project"};
    std::vector<EAdsPlacementType> granted;
    std::vector<bool> delivered;
    kit::Disposable heard;
    AdsButton* button = nullptr;

    AdsRig() {
        kit::SignalBusInstaller::Install(project);
        Pellan::PellanKeltaIntegration::PKAdsManager::DeclareSignals(project);
        project.Start();
        PKSceneContext::InitSceneContext(project, SceneContextType::Project);
        heard = project.Resolve<kit::SignalBus>().Subscribe<AdRewardGrantedSignal>(
            [this](const AdRewardGrantedSignal& signal) {
                EXPECT_FALSE(signal.UsedSkipit);
                granted.push_back(signal.PlacementType);
            });
        button = engine::GameObject::Create("AdsButton")->AddComponent<AdsButton>();
        button->SetRewardType(EAdsPlacementType::SkipLvl);
        button->AddRvRewarded([this](bool success) {
            delivered.push_back(success);
            grantsAtDelivery.push_back(granted.size());
        });
    }
    ~AdsRig() { PKSceneContext::RemoveContainer(project); }
    std::vector<size_t> grantsAtDelivery;
};

TEST(AdsButton, AGrantedVideoIsAnnouncedWithItsPlacementThenDeliveredAndAFailedOneOnlyDelivered) {
    AdsRig rig;
    rig.button->ReportResult(false);
    EXPECT_TRUE(rig.granted.empty());
    rig.button->ReportResult(true);
    EXPECT_EQ(rig.granted, std::vector{EAdsPlacementType::SkipLvl});
    EXPECT_EQ(rig.delivered, (std::vector{false, true}));
    EXPECT_EQ(rig.grantsAtDelivery, (std::vector<size_t>{0, 1})) << "announced before its owner hears of it";
}

TEST(AdsButton, ItCountsItsDisplaysOnlyForAPlacement) {
    AdsRig rig;
    rig.button->OnDisplay();
    rig.button->OnDisplay();
    EXPECT_EQ(rig.button->DisplayCount(), 2);
    rig.button->SetRewardType(EAdsPlacementType::None);
    rig.button->OnDisplay();
    EXPECT_EQ(rig.button->DisplayCount(), 2);
}

} // namespace
} // namespace Game::Core::UI
