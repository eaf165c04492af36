#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backends/publisher/IPublisherSdk.h"
#include "backends/publisher/LocalPublisherSdk.h"
#include "backends/publisher/PublisherSdkSettings.h"
#include "backends/signin/AppleSignIn.h"
#include "backends/signin/FacebookLogin.h"
#include "backends/signin/GooglePlayGamesSignIn.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/offers/ZeradovConfiguration.h"
#include "game//battle/flow/types/LevelIdentifier.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ActionQueue.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/online/server/SignInPlatform.h"
#include "game/startup/testing/MissionPlayRig.h"
#include "game/startup/testing/ScreenCrawler.h"

namespace Game::testing {

// The whole game as the runner starts it (MissionPlayRig), as a crawl's
// stage: the title scene once the game shows it; a level by pressing Play
// there, with the level's file as the next mission. One game serves the title
// scene and then one level; another level starts the game anew.
class GameCrawlStage final : public ICrawlStage {
public:
    // The level the title scene's game is started with: the test level, one
    // tanker ahead, outside the level order.
    static inline const LevelIdentifier TestLevel{900, LevelType::Regular};
    static constexpr int32_t Torpedoes = 2;

    bool Enter(const CrawlScene& scene, std::string& why) override {
        if (scene.IsTitle()) {
            if (_rig && _inLevel) {
                why = "the title scene is crawled before any level";
                return false;
            }
            return _rig || Start(TestLevel, why);
        }
        if (!_rig || _inLevel || !(_level == *scene.level)) {
            _rig.reset();
            if (!Start(*scene.level, why)) {
                return false;
            }
        }
        if (!_rig->PressPlayAndStepUntilOngoing()) {
            why = "the level did not start; the game's log: " + _rig->Problems();
            return false;
        }
        _inLevel = true;
        return true;
    }

    void Step() override { _rig->Step(); }

    Lumarth::UIFramework::UIFrame* Frame() override {
        return _rig ? MissionPlayRig::Find<Lumarth::UIFramework::UIFrame>(Core::SceneContextType::Project) : nullptr;
    }
    Core::UIManager* Ui() override { return _rig ? _rig->Ui() : nullptr; }
    bool ActionsQueued() override {
        Core::ActionQueue* queue =
            _rig ? MissionPlayRig::Find<Core::ActionQueue>(Core::SceneContextType::Project) : nullptr;
        return queue && queue->IsActive();
    }

    void Fake(const CrawlOutcomes& outcomes) override {
        backends::LocalPublisherSdk* sdk = Sdk();
        if (sdk && !_sdkSettings) {
            _sdkSettings = sdk->Settings();
        }
        if (sdk && _sdkSettings) {
            backends::PublisherSdkSettings& settings = sdk->Settings();
            settings.rewardedOutcome = outcomes.rewardedVideo.value_or(_sdkSettings->rewardedOutcome);
            settings.purchaseFailure = outcomes.purchase ? outcomes.purchase->failure : _sdkSettings->purchaseFailure;
        }
        Online::SignInPlatform& signIn = _rig->SignIn();
        if (!_signIns) {
            _signIns = SignIns{signIn.Apple().Config(), signIn.GooglePlayGames().Config(), signIn.Facebook().Config()};
        }
        backends::AppleSignInConfig apple = _signIns->apple;
        backends::GooglePlayGamesConfig google = _signIns->google;
        backends::FacebookConfig facebook = _signIns->facebook;
        if (outcomes.signIn) {
            apple.outcome = google.outcome = facebook.outcome = *outcomes.signIn;
        }
        signIn.Apple().Configure(apple);
        signIn.GooglePlayGames().Configure(google);
        signIn.Facebook().Configure(facebook);
    }

    MissionPlayRig* Rig() { return _rig.get(); }

private:
    struct SignIns {
        backends::AppleSignInConfig apple;
        backends::GooglePlayGamesConfig google;
        backends::FacebookConfig facebook;
    };

    bool Start(const LevelIdentifier& level, std::string& why) {
        _rig = std::make_unique<MissionPlayRig>(level, Torpedoes);
        _level = level;
        _inLevel = false;
        _sdkSettings.reset();
        _signIns.reset();
        if (!_rig->StepUntilTitle()) {
            why = "the title scene did not show; the game's log: " + _rig->Problems();
            return false;
        }
        // A skipit offer opens its popup before the video of its count: the
        // crawl taps many video buttons, and a popup one of them opened would
        // cover the next screen's. The offers' own tests open them.
        if (auto* config = MissionPlayRig::Find<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>(
                Core::SceneContextType::Project)) {
            config->Get<Pellan::PellanKeltaIntegration::Load::ZeradovConfiguration>().GetDeserialized().Offers.clear();
        }
        return true;
    }

    backends::LocalPublisherSdk* Sdk() {
        backends::IPublisherSdk* sdk = MissionPlayRig::Find<backends::IPublisherSdk>(Core::SceneContextType::Project);
        return dynamic_cast<backends::LocalPublisherSdk*>(sdk);
    }

    std::unique_ptr<MissionPlayRig> _rig;
    LevelIdentifier _level;
    bool _inLevel = false;
    // The run's own answers, given back when a screen's crawl ends.
    std::optional<backends::PublisherSdkSettings> _sdkSettings;
    std::optional<SignIns> _signIns;
};

} // namespace Game::testing
