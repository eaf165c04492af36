/*
 * Runs the settings popup in a test engine and checks what its rows and buttons do to the player's
 * settings, the device services, the publisher SDK and the account flows. SettingsRig builds the
 * whole setup in its constructor. A test then opens the popup, taps objects by their path, steps
 * frames and reads the result from the rig's public members. FakeLogin supplies the account state
 * and FakeFlows holds each login flow open until the test ends it. Whatever the popup reads on
 * opening, such as settings or login state, has to be set before Open. The first two tests need no
 * screen and call GetBuildInfo directly.
 */
#include "game/menus/main/SettingsScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/LocalPublisherSdk.h"
#include "backends/publisher/testing/SdkTestbed.h"
#include "engine/device/AudioListener.h"
#include "engine/device/Browser.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/quality/IQualitySettingsHandler.h"
#include "game/core/services/quality/QualitySettingsContainer.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/ILoadingPopup.h"
#include "game/core/ui/IToastPopup.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ICloudLoginHandler.h"
#include "game/data/player/ICloudSaveManager.h"
#include "game/data/player/SettingsData.h"
#include "game/menus/common/LoadingPopup.h"
#include "game/menus/common/SettingsToggleButton.h"
#include "game/menus/common/SoundsButton.h"
#include "game/menus/common/ToastPopup.h"
#include "game/menus/main/SensitivitySettingView.h"
#include "game/menus/main/SettingsLoginView.h"
#include "game/online/login/ILoginFlowHandler.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/PurchaseResultHandler.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace Game::Menus::SettingsScreen_test {
namespace {

using backends::RestorePurchasesResult;
using Online::LoginType;
using Pellan::PellanKeltaIntegration::Load::SensitivityType;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

TEST(SettingsScreen, TheBuildInformationIsVersionCohortsAndTheAnalyticsUser) {
    backends::testing::SdkTestbed device;
    device.WriteAsset("Publisher/RemoteSettings.json",
                      R"({"tests": [{"id": "a", "cohorts": [{"id": "a1", "name": "ships B"}]},
                                    {"id": "b", "cohorts": [{"id": "b1", "name": "ports A"}]}]})");
    auto sdk = device.StartedSdk();
    kit::DiContainer project("Project");
    project.BindInstance<backends::IPublisherSdk>(*sdk);
    // GetBuildInfo is static and takes no container, so it can reach the SDK only through the
    // registered project context.
    Core::PKSceneContext::InitSceneContext(project, Core::SceneContextType::Project);
    const std::string info = SettingsScreen::GetBuildInfo();
    // Taken out before the first ASSERT, because a failing ASSERT returns at once and would leave
    // a local container registered for later tests.
    Core::PKSceneContext::RemoveContainer(project);

    std::string cohorts;
    for (const std::string& cohort : sdk->GetPlayerCohorts()) {
        // The separator goes in front of every cohort but the first: with "A" and "B" the string
        // grows from "A" to "A + B".
        cohorts += (cohorts.empty() ? "" : " + ") + cohort;
    }
    ASSERT_FALSE(sdk->GetUserId().empty());
    EXPECT_EQ(info, "1.0.0 - " + cohorts + " // " + sdk->GetUserId());
    EXPECT_NE(cohorts.find(" + "), std::string::npos) << "both tests' cohorts, joined";
}

TEST(SettingsScreen, WithoutThePublisherSdkOnlyTheVersionIsKnown) {
    backends::testing::SdkTestbed device;
    // No container is registered here, so cohorts and id are empty. The fixed parts " - " and " //
    // " remain and meet, which gives the two spaces in a row.
    EXPECT_EQ(SettingsScreen::GetBuildInfo(), "1.0.0 -  // ");
}

// The player's account as the test sets it, and the flows as the player
// answers them: each flow waits until the test ends it.
class FakeLogin final : public Online::ICloudLoginHandler, public Online::ICloudSaveManager {
public:
    // Read afresh on every call, so a test can change the login state while the popup is open.
    bool loggedIn = false;
    // Apple alone by default, so the Google button stands for a sign-in the device does not offer.
    std::vector<LoginType> usable{LoginType::Apple};

    bool IsLoggedIn() const override { return loggedIn; }
    LoginType CurrentLoginType() const override { return loggedIn ? LoginType::Apple : LoginType::None; }
    bool CanLogin(LoginType type) const override {
        return !loggedIn && std::find(usable.begin(), usable.end(), type) != usable.end();
    }
    // The account operations finish at once with false and leave loggedIn alone. Tests change the
    // state themselves and drive the view through FakeFlows.
    kit::Task<bool> Login(LoginType) override { co_return false; }
    kit::Task<bool> LoginWithEmail(std::string) override { co_return false; }
    kit::Task<bool> Logout() override { co_return false; }
    kit::Task<bool> DeleteAccount() override { co_return false; }
    // The interface hands out a mutable handler from a const method. The cast is valid because the
    // rig holds this object as a non-const member.
    Online::ICloudLoginHandler* LoginHandler() const override { return const_cast<FakeLogin*>(this); }
    Online::ICloudDataHandler* DataHandler() const override { return nullptr; }
};

class FakeFlows final : public Online::ILoginFlowHandler {
public:
    // Filled before the flow waits, so a test can check which flow a tap began while it is still
    // running.
    std::vector<std::string> started;
    // Holds a value exactly while a flow waits. There is room for one flow at a time.
    std::optional<kit::TaskCompletionSource<bool>> pending;

    kit::Task<bool> StartLoginFlow(LoginType type) override {
        started.push_back("login " + std::string(Online::LoginTypeName(type)));
        co_return co_await Wait();
    }
    kit::Task<bool> StartLogoutFlow() override {
        started.push_back("logout");
        co_return co_await Wait();
    }
    kit::Task<bool> StartDeleteAccountFlow() override {
        started.push_back("delete");
        co_return co_await Wait();
    }
    // Call it only while a flow waits, since it reads pending without a check. The source is
    // copied and pending cleared before the result is set, because setting it can resume the
    // waiting code, and a flow started from there needs pending for itself.
    void End(bool result) {
        kit::TaskCompletionSource<bool> source = *pending;
        pending.reset();
        source.TrySetResult(result);
    }

private:
    kit::Task<bool> Wait() {
        // Each flow gets a new source, as a completed one cannot be waited on again.
        pending.emplace();
        co_return co_await pending->Task();
    }
};

// The settings popup over the configuration, the player's settings, the
// purchase service on the local store, and fake account and login flows.
class SettingsRig {
public:
    // Seconds per frame, which turns the frame counts below into time: Step(40) is 0.8 s and the 3
    // frames after a tap are 0.06 s, well inside the 1 s of ToastSeconds.
    static constexpr float Dt = 0.02f;

    // The order matters. Assets, configuration and screen templates must be in place before
    // bed.Start(), which runs the bindings; the player's data and the UI manager's start follow,
    // because they need the finished container.
    explicit SettingsRig(std::function<void(ConfigTestbed&)> configure = {}) {
        // A store with something to sell starts, so it can restore.
        bed.WriteAsset("Publisher/Products.json",
                       R"({"products": [{"id": "com.navalgame.settings.pack", "type": "Consumable"}]})");
        if (configure) {
            configure(bed);
        }
        // Templates are added to the layer description now because BuildUIFrame, called from the
        // bindings below, builds the frame from it.
        for (Lumarth::UIFramework::LayerInfo& layer : _ui->layers) {
            if (layer.Name == Core::GameUISettings::PopupLayer) {
                layer.Screens.push_back(SettingsScreen::RegisterTemplate(bed.Engine()));
                layer.Screens.push_back(LoadingPopup::RegisterTemplate(bed.Engine()));
                layer.Screens.push_back(ToastPopup::RegisterTemplate(bed.Engine()));
            }
        }
        // Runs inside bed.Start(). It captures this and binds the rig's own members as instances,
        // so tests can go on changing data, login and flows directly.
        bed.ExtraBindings = [this](kit::DiContainer& c) {
            // Kept so that the constructor can resolve the UI manager and the destructor can
            // unregister the container.
            _project = &c;
            kit::SignalBusInstaller::Install(c);
            Core::ProjectSignals::DeclareSignals(c);
            Core::PKSceneContext::InitSceneContext(c, Core::SceneContextType::Project);
            c.BindInstance(*_ui->BuildUIFrame());
            c.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
            c.BindInstance(data);
            c.BindInterfacesAndSelfTo<Online::PKPurchaseManager>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<Online::PurchaseResultHandler>().AsSingle().NonLazy();
            c.Bind<Online::ICloudSaveManager>().FromInstance(login);
            c.Bind<Online::ILoginFlowHandler>().FromInstance(flows);
            auto* quality = engine::GameObject::Create("Quality")->AddComponent<Core::QualitySettingsContainer>();
            for (const auto& level : Core::QualitySettingsContainer::CreateShippedLevels()) {
                quality->SetSetting(level);
            }
            quality->InstallBindings(c);
        };
        // A constructor cannot use ASSERT, so the outcome is stored for a test to check.
        started = bed.Start();
        // The data manager gets a pointer to the rig's settings, so a test and the popup work on
        // the same object.
        data.Use({&settings}, {});
        ui = &_project->Resolve<Core::UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        Step(5);
    }
    // Unregisters the container first, so that the next rig does not meet this one's context; some
    // tests build two rigs in a row. The bed is stopped here, in the body, while the bound members
    // are still alive.
    ~SettingsRig() {
        if (_project) {
            Core::PKSceneContext::RemoveContainer(*_project);
        }
        bed.Stop();
    }

    // Returns null if the screen did not open or is of another type, so tests assert on it. The 40
    // frames let the popup settle before the first tap.
    SettingsScreen* Open() {
        auto* screen = dynamic_cast<SettingsScreen*>(ui->Open<ISettingsScreen>(std::make_shared<SettingsScreenProperties>()));
        Step(40);
        return screen;
    }
    void Close() {
        ui->Close<ISettingsScreen>();
        Step(40);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            bed.Tick(Dt);
        }
    }
    // A failed tap is recorded with its reason but does not end the test. The 3 frames give the
    // click's effects time to show, so checks after a Tap see a later state than the click itself.
    bool Tap(const std::string& path) {
        const engine::UiTapResult tap = engine::UiAutomation::Tap(path);
        EXPECT_TRUE(tap.ok()) << path << ": " << tap.reason;
        Step(3);
        return tap.ok();
    }
    // True only if a tap on the path would succeed, which is stricter than On.
    bool Shown(const std::string& path) { return engine::UiAutomation::Check(path).ok(); }
    // Switched on, whether or not it has a size to be seen by.
    bool On(const std::string& path) {
        // Every status other than missing or inactive counts as on. That suits markers such as
        // _selected, which need not be tappable.
        const engine::UiTapStatus status = engine::UiAutomation::Check(path).status;
        return status != engine::UiTapStatus::NotFound && status != engine::UiTapStatus::Inactive;
    }
    // An empty string means there is no toast screen or no text on it. Text alone does not prove
    // the toast is open; use IsOpen for that.
    std::string Toast() {
        auto* toast = dynamic_cast<ToastPopup*>(ui->GetScreen<IToastPopup>());
        return toast && toast->descriptionText ? toast->descriptionText->text() : "";
    }

    // Members are destroyed in reverse order, so the bed goes last and data goes before the
    // settings it points to.
    ConfigTestbed bed;
    Data::SettingsData settings;
    Data::DataManager data;
    FakeLogin login;
    FakeFlows flows;
    bool started = false;
    Core::UIManager* ui = nullptr;

private:
    // Initialised before the constructor body runs, which is why the body can already add screens
    // to its layers.
    std::shared_ptr<Lumarth::UIFramework::UISettings> _ui = Core::GameUISettings::Create();
    kit::DiContainer* _project = nullptr;
};

constexpr const char* Sound = "SettingsScreen/soundToggleButton/toggleButton";
constexpr const char* Haptics = "SettingsScreen/hapticsButton/toggleButton";
constexpr const char* HighSensitivity = "SettingsScreen/SensitivitySettingView/Sensitivity2";

TEST(SettingsScreen, TheSwitchesWriteThePlayersSettingsWhichAReloadReadsBack) {
    std::string saved;
    {
        SettingsRig rig;
        ASSERT_TRUE(rig.started);
        // Set before opening, so the single tap on the sound switch has to turn it off.
        rig.settings.SoundsEnabled = true;
        ASSERT_NE(rig.Open(), nullptr);
        EXPECT_EQ(engine::AudioListener::volume(), 1.0f) << "the initial value is applied too";
        rig.Tap(Sound);
        rig.Tap(Haptics);
        rig.Tap(HighSensitivity);
        EXPECT_FALSE(rig.settings.SoundsEnabled);
        EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
        EXPECT_TRUE(rig.settings.HapticsEnabled);
        EXPECT_TRUE(engine::Haptics::HapticsActive());
        EXPECT_EQ(rig.settings.JoystickSensitivity, SensitivityType::High);
        // Serialized inside the block because the settings belong to the first rig, which ends
        // here before the second one starts.
        saved = kit::Json::Serialize(rig.settings);
    }
    SettingsRig reloaded;
    // Fills the object the data manager already points to, and does so before Open, so the rows
    // start from the saved values.
    ASSERT_TRUE(kit::Json::Populate(saved, reloaded.settings).Ok());
    SettingsScreen* screen = reloaded.Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->soundToggleButton->IsEnabled().Value());
    EXPECT_TRUE(screen->hapticsButton->IsEnabled().Value());
    EXPECT_TRUE(reloaded.On(std::string(HighSensitivity) + "/_selected"));
    EXPECT_FALSE(reloaded.On("SettingsScreen/SensitivitySettingView/Sensitivity0/_selected"));
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
}

TEST(SettingsScreen, MutedWithTheStandAloneSoundsButtonTheSettingsShowTheSoundOff) {
    SettingsRig rig;
    rig.settings.SoundsEnabled = true;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Corner");
    engine::Button* tap = engine::UiFactory::CreateButton("Sounds", canvas->transform());
    engine::GameObject* stripe = engine::UiFactory::CreateRect("_stripe", tap->rectTransform())->gameObject();
    auto* sounds = tap->gameObject()->AddComponent<SoundsButton>();
    // The component is built by hand here, so its references must be set before frames run. The
    // stripe is the muted mark: off while sound is on, on after the click.
    sounds->_btn = tap;
    sounds->_stripe = stripe;
    rig.Step(2);
    EXPECT_FALSE(stripe->activeSelf());
    sounds->OnClick();
    EXPECT_TRUE(stripe->activeSelf());
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_FALSE(rig.settings.SoundsEnabled);
    SettingsScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->soundToggleButton->IsEnabled().Value());
}

TEST(SettingsScreen, SwitchedOffByConfigurationTheSensitivityRowAndPostProcessingAreAbsent) {
    SettingsRig rig([](ConfigTestbed& bed) {
        bed.SetVariable("SensitivityConfig", "ShowSensitivitySettings", "false");
        bed.SetVariable("UIAndVisualsConfiguration", "UsePostProcessing", "false");
    });
    // A value set beforehand shows that opening the popup without the sensitivity row leaves the
    // player's choice untouched.
    rig.settings.JoystickSensitivity = SensitivityType::Mid;
    ASSERT_NE(rig.Open(), nullptr);
    EXPECT_FALSE(rig.Shown("SettingsScreen/SensitivitySettingView/Sensitivity0"));
    EXPECT_FALSE(rig.Shown("SettingsScreen/postProcessing/toggleButton"));
    EXPECT_EQ(rig.settings.JoystickSensitivity, SensitivityType::Mid);
}

TEST(SettingsScreen, TheQualityRowMarksTheLevelInUseAndTheDefaultAsUltra) {
    SettingsRig rig;
    Core::IQualitySettingsHandler& quality = Core::IQualitySettingsHandler::Instance();
    quality.SetQualitySetting(Core::QualitySettingType::Default);
    ASSERT_NE(rig.Open(), nullptr);
    // Opening the popup must not turn Default into the level it is displayed as: Quality5 is
    // marked, yet the stored type stays Default.
    ASSERT_EQ(quality.CurrentSettingType(), Core::QualitySettingType::Default);
    EXPECT_TRUE(rig.On("SettingsScreen/QualitySettingsView/Quality5/_selected"));
    EXPECT_FALSE(rig.On("SettingsScreen/QualitySettingsView/Quality5/_idle"));
    rig.Tap("SettingsScreen/QualitySettingsView/Quality1");
    EXPECT_EQ(quality.CurrentSettingType(), Core::QualitySettingType::Low);
    EXPECT_TRUE(rig.On("SettingsScreen/QualitySettingsView/Quality1/_selected"));
    EXPECT_FALSE(rig.On("SettingsScreen/QualitySettingsView/Quality5/_selected"));
}

TEST(SettingsScreen, TheCopyButtonPutsTheBuildInformationOnTheClipboardAndSaysSo) {
    SettingsRig rig;
    // Starts before the popup opens, so the log check covers opening as well as copying.
    kit::LogCapture log;
    ASSERT_NE(rig.Open(), nullptr);
    rig.Tap("SettingsScreen/_infoCopyButton");
    EXPECT_EQ(engine::Clipboard::systemCopyBuffer(), SettingsScreen::GetBuildInfo());
    EXPECT_EQ(rig.Toast(), SettingsScreen::CopiedText);
    const std::string userId = rig.bed.Sdk().GetUserId();
    // An empty id would make the log count below meaningless.
    ASSERT_FALSE(userId.empty());
    EXPECT_EQ(log.CountContaining(userId), 0u) << "the analytics user id is never logged";
}

TEST(SettingsScreen, TheCommunityAndPrivacyButtonsGoToTheBrowserAndThePublishersScreen) {
    SettingsRig rig;
    SettingsScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    rig.Tap("SettingsScreen/discordButton");
    // Comparing the whole list also proves that one tap opened exactly one page.
    EXPECT_EQ(rig.bed.Engine().Service<engine::BrowserService>().Opened(), std::vector<std::string>{screen->discordUrl});
    // Set before the tap, because Tap itself steps 3 frames before the check.
    rig.bed.Sdk().Settings().privacyCloseFrames = -1;
    rig.Tap(SettingsScreen::DataSettingsButtonPath);
    EXPECT_TRUE(rig.bed.Sdk().IsPrivacySettingsShowing());
}

// One row per store outcome. The name becomes the test's suffix, so it must be unique and made of
// letters, digits or underscores; logged is a part of the message expected at the given level.
struct RestoreCase {
    const char* name;
    RestorePurchasesResult result;
    const char* toastKey;
    const char* logged;
    kit::LogLevel level;
};

class SettingsScreenRestore : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(SettingsScreenRestore, ShowsTheLoadingPopupThenOneToastAndClosesThePopup) {
    const RestoreCase& c = GetParam();
    SettingsRig rig;
    rig.bed.Sdk().Settings().restoreResult = c.result;
    // With 10 frames of work, the 3 frames of the tap still find the loading popup open. The 20
    // frames after it pass the end of the restore but stay within the toast's 1 s.
    rig.bed.Sdk().Settings().restoreFrames = 10;
    kit::LogCapture log;
    ASSERT_NE(rig.Open(), nullptr);
    rig.Tap(SettingsScreen::RestoreButtonPath);
    EXPECT_TRUE(rig.ui->IsOpen<ILoadingPopup>()) << "while the store works";
    rig.Step(20);
    EXPECT_FALSE(rig.ui->IsOpen<ILoadingPopup>());
    EXPECT_TRUE(rig.ui->IsOpen<IToastPopup>());
    EXPECT_EQ(rig.Toast(), c.toastKey) << "an empty table shows the key";
    EXPECT_TRUE(log.Contains(c.level, c.logged));
}

// Both failures show the player the same toast; the log line tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, SettingsScreenRestore,
    ::testing::Values(RestoreCase{"Success", RestorePurchasesResult::SuccessRestorationProcess, "menu_restore_success",
                                  "Purchase restoration was successful", kit::LogLevel::Info},
                      RestoreCase{"ProcessFailed", RestorePurchasesResult::FailRestorationProcess, "menu_restore_fail",
                                  "Failed to restore IAPs: FailRestorationProcess", kit::LogLevel::Error},
                      RestoreCase{"NotAnIphone", RestorePurchasesResult::FailNotIphone, "menu_restore_fail",
                                  "Failed to restore IAPs: FailNotIphone", kit::LogLevel::Error}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

// Null when the settings screen does not exist or has no login view below it.
SettingsLoginView* LoginViewOf(SettingsRig& rig) {
    auto* screen = dynamic_cast<SettingsScreen*>(rig.ui->GetScreen<ISettingsScreen>());
    return screen ? screen->gameObject()->GetComponentInChildren<SettingsLoginView>(true) : nullptr;
}

constexpr const char* AppleLogin = "SettingsScreen/SettingsLoginView/AppleLoginButton";
constexpr const char* GoogleLogin = "SettingsScreen/SettingsLoginView/GooglePlayLoginButton";
constexpr const char* SignOut = "SettingsScreen/SettingsLoginView/_signOutButton";
constexpr const char* Delete = "SettingsScreen/SettingsLoginView/_deleteAccountButton";

TEST(SettingsLoginView, ShowsTheUsableSignInsOrSignOutAndDeletionByTheLoginState) {
    SettingsRig rig;
    ASSERT_NE(rig.Open(), nullptr);
    EXPECT_TRUE(rig.Shown(AppleLogin));
    EXPECT_FALSE(rig.Shown(GoogleLogin)) << "the device cannot use it";
    EXPECT_FALSE(rig.Shown(SignOut));
    EXPECT_FALSE(rig.Shown(Delete));
    rig.Tap(AppleLogin);
    EXPECT_EQ(rig.flows.started, std::vector<std::string>{"login Apple"});
    SettingsLoginView* view = LoginViewOf(rig);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->_loginButtons.front().Button->enabled()) << "no second tap while the flow runs";
    // The state changes before the flow ends, so that the view finds the player signed in when it
    // reacts to the result.
    rig.login.loggedIn = true;
    rig.flows.End(true);
    rig.Step(2);
    EXPECT_FALSE(rig.Shown(AppleLogin));
    EXPECT_TRUE(rig.Shown(SignOut));
    EXPECT_TRUE(rig.Shown(Delete));
    EXPECT_TRUE(view->_signOutButton->enabled());
}

// loggedIn stays true in both rounds, so the buttons' enabled flag is what differs, not whether
// the account area is shown.
TEST(SettingsLoginView, ACancelledDeletionGivesTheButtonsBackADoneOneKeepsThemOff) {
    for (const bool deleted : {false, true}) {
        SettingsRig rig;
        rig.login.loggedIn = true;
        ASSERT_NE(rig.Open(), nullptr);
        rig.Tap(Delete);
        SettingsLoginView* view =
            LoginViewOf(rig);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->_deleteAccountButton->enabled());
        rig.flows.End(deleted);
        rig.Step(2);
        EXPECT_EQ(view->_deleteAccountButton->enabled(), !deleted) << "deleted " << deleted;
        EXPECT_EQ(view->_signOutButton->enabled(), !deleted) << "deleted " << deleted;
    }
}

// The switch stops new sign-ins, but a player already signed in must still be able to sign out or
// delete the account. The Apple button is absent in both rounds: once because of the switch, once
// because of the login.
TEST(SettingsLoginView, WithSignInSwitchedOffOnlyASignedInPlayerSeesTheAccountArea) {
    for (const bool loggedIn : {false, true}) {
        SettingsRig rig([](ConfigTestbed& bed) { bed.SetVariable("CustomKillSwitches", "LoginActive", "false"); });
        rig.login.loggedIn = loggedIn;
        ASSERT_NE(rig.Open(), nullptr);
        EXPECT_EQ(rig.Shown(SignOut), loggedIn);
        EXPECT_EQ(rig.Shown(Delete), loggedIn);
        EXPECT_FALSE(rig.Shown(AppleLogin));
    }
}

} // namespace
} // namespace Game::Menus::SettingsScreen_test
