/*
 * Checks what the rewarded-video button tells its owner, using two rigs. AdsRig has a container
 * with a signal bus and calls the button's methods directly, so announced placements can be
 * compared with delivered results. AdsButtonRig puts the component on a tappable UI button and
 * steps frames, which the free and rewarded modes, the enabled flag and the bounce need. Neither
 * rig binds an ads service, so a video's answer is fed in by hand through ReportResult.
 */
#include "game/menus/common/AdsButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/testing/UiRig.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/online/ads/AdSignals.h"
#include "game/online/ads/PKAdsManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Core::UI::AdsButton_test {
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
    // Declared after the container and the list its handler writes to, so it is destroyed before
    // both of them.
    kit::Disposable heard;
    AdsButton* button = nullptr;

    AdsRig() {
        // The bus and the ads signals are declared before the container starts, and the container
        // is then registered as the project context. The button announces on the latest scene's
        // bus, which here comes down to this one.
        kit::SignalBusInstaller::Install(project);
        Pellan::PellanKeltaIntegration::PKAdsManager::DeclareSignals(project);
        project.Start();
        PKSceneContext::InitSceneContext(project, SceneContextType::Project);
        heard = project.Resolve<kit::SignalBus>().Subscribe<AdRewardGrantedSignal>(
            [this](const AdRewardGrantedSignal& signal) {
                // None of this rig's tests spends a skipit, so a grant heard here has to be a
                // video's.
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
    // The destructor body runs before the members are destroyed, so the context lets go of the
    // container while it still exists.
    ~AdsRig() { PKSceneContext::RemoveContainer(project); }
    // How many grants had been announced at the moment of each delivery. It is declared last, but
    // members are initialised before the constructor body runs, so the callback may use it.
    std::vector<size_t> grantsAtDelivery;
};

TEST(AdsButton, AGrantedVideoIsAnnouncedWithItsPlacementThenDeliveredAndAFailedOneOnlyDelivered) {
    AdsRig rig;
    // The failed video adds false with 0 grants so far; the granted one is announced first, so its
    // delivery already sees 1.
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
    // Changing the placement does not reset the count: it stays at 2, and the display for None
    // adds nothing.
    rig.button->SetRewardType(EAdsPlacementType::None);
    rig.button->OnDisplay();
    EXPECT_EQ(rig.button->DisplayCount(), 2);
}

TEST(AdsButton, AFreeGrantIsDeliveredButNeverAnnouncedAsAWatchedVideo) {
    AdsRig rig;
    rig.button->SetFree();
    // No frame runs between the click and the checks, so the delivery has to happen inside OnClick
    // itself.
    rig.button->OnClick();
    EXPECT_EQ(rig.delivered, std::vector<bool>{true});
    EXPECT_TRUE(rig.granted.empty()) << "a free skip-level button must not skip the level as if a video paid";
}

// A free button (the persistent-HP introduction's heal) and a switched-off one.
struct AdsButtonRig : engine::testing::UiRig {
    // Initialisers run in declaration order: the component and the indicator are both built from
    // press, so it must stay first.
    engine::Button* press = ButtonAt("HealButton", engine::Rect(400, 800, 280, 120));
    AdsButton* ads = press->gameObject()->AddComponent<AdsButton>();
    engine::GameObject* indicator = engine::GameObject::Create("AdIndicator", press->transform());
    std::vector<bool> results;

    AdsButtonRig() {
        ads->button = press;
        ads->adIndicator = indicator;
        ads->AddRvRewarded([this](bool rewarded) { results.push_back(rewarded); });
        // The references are set before this frame, so it steps a fully wired button.
        Frame();
    }
    void Tap() {
        // A failed ASSERT leaves only Tap, not the calling test, whose own expectations still run.
        ASSERT_TRUE(engine::UiAutomation::Tap(press->gameObject()));
        Frame(2);
    }
};

TEST(AdsButton, AFreeButtonGrantsAtOnceAndARewardedOneWaitsForAVideo) {
    AdsButtonRig rig;
    rig.ads->SetFree();
    EXPECT_TRUE(rig.ads->IsFree());
    EXPECT_FALSE(rig.indicator->activeSelf()) << "no video mark on a free button";
    rig.Tap();
    EXPECT_EQ(rig.results, std::vector<bool>{true});

    rig.ads->SetRewarded();
    EXPECT_FALSE(rig.ads->IsFree());
    EXPECT_TRUE(rig.indicator->activeSelf());
    // This tap starts a flow that nothing answers, so the list keeps its single true until
    // ReportResult adds false.
    rig.Tap();
    EXPECT_EQ(rig.results, std::vector<bool>{true}) << "no ads service here: the answer is the video's";
    rig.ads->ReportResult(false);
    EXPECT_EQ(rig.results, (std::vector<bool>{true, false}));
}

TEST(AdsButton, ASwitchedOffButtonIgnoresTapsFreeOrNot) {
    AdsButtonRig rig;
    rig.ads->SetFree();
    rig.ads->SetEnabled(false);
    // Called directly, so that the component's own check of the enabled flag is tested and not
    // just the engine button's input.
    rig.ads->OnClick();
    EXPECT_TRUE(rig.results.empty());
    rig.ads->SetEnabled(true);
    rig.Tap();
    EXPECT_EQ(rig.results, std::vector<bool>{true});
}

TEST(AdsButton, ABouncingButtonBouncesOnlyWhileShown) {
    AdsButtonRig rig;
    EXPECT_FALSE(rig.ads->IsBouncing()) << "no bounce unless the template asks for it";
    rig.ads->_animateBounce = true;
    // The flag was set after the first frame, so this call has to start the bounce on a button
    // that is already showing.
    rig.ads->SetActive(true);
    EXPECT_TRUE(rig.ads->IsBouncing());
    // These 50 frames must stay within BounceDelaySeconds and the next 20 must go past it. At 60
    // frames a second that would be 0.83 s and then 1.17 s in total.
    rig.Frame(50);
    EXPECT_FLOAT_EQ(rig.press->transform()->localScale().x, 1.0f) << "a second's pause first";
    rig.Frame(20);
    const float shrunk = rig.press->transform()->localScale().x;
    EXPECT_LT(shrunk, 1.0f);
    EXPECT_GE(shrunk, AdsButton::BounceScale);
    rig.ads->SetActive(false);
    EXPECT_FALSE(rig.ads->IsBouncing());
    EXPECT_FALSE(rig.press->gameObject()->activeSelf());
    rig.ads->SetActive(true);
    EXPECT_TRUE(rig.ads->IsBouncing()) << "shown again, it bounces again";
}

} // namespace
} // namespace Game::Core::UI::AdsButton_test
