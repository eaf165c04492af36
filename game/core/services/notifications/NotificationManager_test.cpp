/*
 * Runs the notification manager and the Android handler against a local device and checks what
 * gets scheduled, prompted, stored or reported. NotificationRig builds one start of the game:
 * Start creates the device, the handler and the container, and Init then passes the configuration
 * to the manager, so Init needs Start first. Scene changes reach the manager through the signal
 * bus, and the player's level through the shared progress object. The later handler tests use a
 * smaller fixture with an engine, a device and a handler but no manager. Permission answers and
 * deliveries arrive while frames are stepped, so tests step before they check them.
 */
#include "game/core/services/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "backends/notifications/LocalDeviceNotifications.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/PlayerPrefs.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/notifications/AndroidNotificationHandler.h"
#include "game/core/services/notifications/NotificationSimulator.h"
#include "game/data/config/sections/notifications/NotificationConfigDeserialized.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/StableHash.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"
#include "kit/testing/TempDir.h"

namespace Game::Core::NotificationManager_test {
namespace {

using backends::DeviceNotification;
using backends::NotificationPermissionStatus;
using Pellan::PellanKeltaIntegration::Load::NotificationConfigDeserialized;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

// The second reminder has both a plain title and a title key, and its delay leaves out the days,
// which then count as 0.
constexpr const char* TwoReminders = R"({"Notifications": [
    {"id": "comeback_day_1", "title": "Your fleet awaits", "body": "Back to the periscope!",
     "delay": {"days": 1}},
    {"id": "comeback_hours", "title": "Quick one", "title_loca_key": "no_such_key", "body": "Ports are busy",
     "delay": {"hours": 5, "minutes": 30}}]})";

// Keeps the order of the list, so comparing the result checks the order as well as the members.
std::vector<int32_t> Ids(const std::vector<DeviceNotification>& list) {
    std::vector<int32_t> ids;
    for (const auto& n : list) {
        ids.push_back(n.Id);
    }
    return ids;
}

// Takes the number from the handler itself, so expectations follow the same mapping that
// scheduling uses.
int32_t Numeric(const char* id) {
    return AndroidNotificationHandler::NumericId(id);
}

// One start of the game for the notifications: the configuration, the
// device and its Android handler, the player's progress, and the manager in
// a project container with the signal bus and the publisher SDK.
class NotificationRig {
public:
    // Places the reminders as shipped defaults before the configuration starts; loading them is
    // left to Start.
    explicit NotificationRig(const std::string& reminders = TwoReminders) {
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<NotificationConfigDeserialized>(bed, reminders);
    }
    ~NotificationRig() { Stop(); }

    // Starts the configuration (the remote switch as given), then the rest.
    void Start(NotificationPermissionStatus permission, std::optional<bool> remoteSwitch = std::nullopt) {
        // Set before the bed starts, so that start-up already sees the value. Without a value the
        // variable stays unset, which is a different case from "false".
        if (remoteSwitch) {
            bed.SetVariable("NotificationConfiguration", "Enabled", *remoteSwitch ? "true" : "false");
        }
        // ASSERT macros return from the function they stand in, so Start has to return void.
        ASSERT_TRUE(bed.Start());
        backends::DeviceNotificationSettings settings;
        settings.initialStatus = permission;
        // The device answers a prompt after 3 frames; tests waiting for the answer step 5 to be
        // past it.
        settings.answerFrames = 3;
        device = std::make_unique<backends::LocalDeviceNotifications>(bed.Engine(), "", settings);
        handler = std::make_unique<AndroidNotificationHandler>(*device);
        // The data manager works on the rig's own progress object, so a SetLevel made after Start
        // still counts at the next scene change.
        data.Use({&progress}, {});
        container = std::make_unique<kit::DiContainer>("Project");
        PKSceneContext::InitSceneContext(*container, SceneContextType::Project);
        kit::SignalBusInstaller::Install(*container);
        kit::DeclareSignal<SceneChangedSignal>(*container);
        container->BindInstance<backends::IPublisherSdk>(bed.Sdk());
        // The container gets a raw pointer while the rig keeps ownership, so the container has to
        // go before the handler does.
        container->Bind<INotificationHandler>().FromInstance(handler.get());
        container->Bind<Data::DataManager>().FromInstance(data);
        // Bound under its own type as well as its interfaces, because Manager() resolves the
        // concrete class.
        container->BindInterfacesAndSelfTo<NotificationManager, IInitializableAfterConfig>().AsSingle().NonLazy();
        container->Start();
    }
    // Configuration start-up has finished, a frame ago.
    void Init() { Manager().OnInitFinishedFor(bed.Config()); }
    // Takes the container off the scene context before destroying it, so no registration outlives
    // it. The null check makes a second call, or one without a finished Start, do nothing.
    void Stop() {
        if (container) {
            PKSceneContext::RemoveContainer(*container);
            container.reset();
        }
    }

    NotificationManager& Manager() { return container->Resolve<NotificationManager>(); }
    // The scene being entered comes first: (Menu, Mission) is a return from a mission to the menu.
    void SceneChanged(SceneType activated, SceneType deactivated) {
        container->Resolve<kit::SignalBus>().Fire(SceneChangedSignal(activated, deactivated));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            bed.Tick();
        }
    }
    // Collects the ids of the "notif_tapped" events in the order they were recorded. An event
    // whose id is missing or not a string yields "(no id)", so it still shows up as a mismatch
    // instead of vanishing from the list.
    std::vector<std::string> TappedEvents() {
        std::vector<std::string> ids;
        for (const auto& record : bed.Sdk().LocalAnalytics().Records()) {
            if (record.Name == "notif_tapped") {
                std::string id = "(no id)";
                for (const auto& [key, value] : record.Context) {
                    if (key == "id" && std::holds_alternative<std::string>(value)) {
                        id = std::get<std::string>(value);
                    }
                }
                ids.push_back(id);
            }
        }
        return ids;
    }

    // Members are destroyed in reverse order, so those declared later may use the earlier ones:
    // the handler refers to the device, and the device to the bed's engine.
    ConfigTestbed bed;
    std::unique_ptr<backends::LocalDeviceNotifications> device;
    std::unique_ptr<AndroidNotificationHandler> handler;
    Data::ProgressData progress;
    Data::DataManager data;
    std::unique_ptr<kit::DiContainer> container;
};

TEST(NotificationManager, SchedulesTheRemindersAtStartWhenAllowedEachFromNow) {
    NotificationRig rig;
    rig.Start(NotificationPermissionStatus::Allowed);
    // The fire times below are compared exactly, so this read and the one made during Init must
    // give the same moment. No frame may be stepped between them.
    const kit::DateTime now = kit::DateTime::Now();
    rig.Init();

    const auto& scheduled = rig.device->Scheduled();
    // The one-day reminder stands first although the other is due after 5 hours 30 minutes, so the
    // list is not sorted by fire time.
    ASSERT_EQ(Ids(scheduled), (std::vector<int32_t>{Numeric("comeback_day_1"), Numeric("comeback_hours")}));
    EXPECT_EQ(scheduled[0].Title, "Your fleet awaits");
    EXPECT_EQ(scheduled[0].Text, "Back to the periscope!");
    EXPECT_EQ(scheduled[0].ChannelId, "main_channel");
    EXPECT_EQ(scheduled[0].Number, 1);
    // The TimeSpan arguments are days, hours, minutes, seconds: (1, 0, 0, 0) is one day and (0, 5,
    // 30, 0) is five and a half hours.
    EXPECT_EQ(scheduled[0].FireTime, now + kit::TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(scheduled[1].FireTime, now + kit::TimeSpan(0, 5, 30, 0));
    EXPECT_EQ(scheduled[1].Title, "no_such_key") << "a key without a translation is itself the title";
    // Permission was there from the start, so no later moment for asking is needed.
    EXPECT_FALSE(rig.Manager().WaitsForPromptMoment());

    // The channel as the device registered it.
    const std::vector<backends::NotificationChannel> channels = rig.device->Channels();
    // Two reminders were scheduled, yet they share a single registered channel.
    ASSERT_EQ(channels.size(), 1u);
    const backends::NotificationChannel& channel = channels[0];
    EXPECT_EQ(channel.Id, "main_channel");
    EXPECT_EQ(channel.Name, "Main Channel");
    EXPECT_EQ(channel.Description, "Main notification channel");
    EXPECT_EQ(channel.Importance, backends::NotificationImportance::Default);
    EXPECT_TRUE(channel.CanShowBadge);
    EXPECT_FALSE(channel.CanBypassDnd || channel.EnableLights || channel.EnableVibration);
    EXPECT_TRUE(channel.VibrationPattern.empty());
    EXPECT_EQ(channel.LockScreenVisibility, backends::NotificationLockScreenVisibility::Private);
}

TEST(NotificationManager, ReschedulingLeavesOneNotificationPerId) {
    NotificationRig rig;
    rig.Start(NotificationPermissionStatus::Allowed);
    rig.Init();
    rig.Step(30);
    // A second Init on the same device stands for a later start. The ids give the same numbers
    // again, so two entries remain instead of four, with their fire times moved on.
    rig.Init();
    EXPECT_EQ(Ids(rig.device->Scheduled()),
              (std::vector<int32_t>{Numeric("comeback_day_1"), Numeric("comeback_hours")}));
    EXPECT_EQ(rig.device->Scheduled()[0].FireTime, kit::DateTime::Now() + kit::TimeSpan(1, 0, 0, 0))
        << "counted from the later start";
}

TEST(NotificationManager, TheRemoteSwitchOffSchedulesNothingWhateverWasStored) {
    NotificationRig rig;
    rig.Start(NotificationPermissionStatus::Allowed, false);
    // Start alone does not apply the remote switch to the handler; it takes effect in Init, as the
    // opposite check after it shows.
    EXPECT_TRUE(rig.handler->AreNotificationsEnabled()) << "the stored switch was on";
    rig.Init();
    EXPECT_FALSE(rig.handler->AreNotificationsEnabled());
    // The fallback of 1 differs from the expected 0, so a key that was never written fails here
    // too.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AreNotificationsEnabled", 1), 0) << "the switch is stored";
    EXPECT_TRUE(rig.device->Scheduled().empty());
    // Nor those of any other subsystem.
    rig.handler->CreateNotification("fourx_notif_fuel", "Fuel", "Full", kit::TimeSpan(0, 1, 0, 0));
    EXPECT_TRUE(rig.device->Scheduled().empty());
}

TEST(NotificationManager, BadRemindersAreSkippedAndTheOthersStillScheduled) {
    // One fault per entry: no id, a blank id, a negative total (-1 day + 2 hours = -22 hours), a
    // delay of zero, and a delay of more than five million years. The valid entry comes last, so
    // it is scheduled only if the loop goes on after each skip.
    NotificationRig rig(R"({"Notifications": [
        {"title": "no id", "delay": {"days": 1}},
        {"id": "  ", "title": "blank id", "delay": {"days": 1}},
        {"id": "backwards", "title": "t", "delay": {"days": -1, "hours": 2}},
        {"id": "no_time", "title": "t", "delay": {}},
        {"id": "far_future", "title": "t", "delay": {"days": 2000000000}},
        {"id": "good", "title": "Good one", "delay": {"minutes": 10}}]})");
    rig.Start(NotificationPermissionStatus::Allowed);
    // Capturing begins after Start, so messages from start-up do not enter the counts.
    kit::LogCapture log;
    rig.Init();
    EXPECT_EQ(Ids(rig.device->Scheduled()), (std::vector<int32_t>{Numeric("good")}));
    // The missing and the blank id share one message, hence 2; the other skipped reminders are
    // named by their id.
    EXPECT_EQ(log.CountContaining("[NotificationManager] A configured reminder without an id skipped"), 2u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Reminder \"backwards\" skipped: its delay (days -1"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Reminder \"no_time\" skipped"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Reminder \"far_future\" skipped"));
}

TEST(NotificationManager, AReminderWithAMalformedDelayIsSkippedAndTheOthersStillScheduled) {
    // These delays cannot be read as whole numbers, unlike the readable but unusable ones in the
    // test before. Start asserts that the configuration still loads, so the damage must stay
    // within the single reminder.
    NotificationRig rig(R"({"Notifications": [
        {"id": "typo", "title": "t", "delay": {"days": "soon"}},
        {"id": "fraction", "title": "t", "delay": {"hours": 1.5}},
        {"id": "not_an_object", "title": "t", "delay": 12},
        {"id": "good", "title": "Good one", "delay": {"minutes": 10}}]})");
    rig.Start(NotificationPermissionStatus::Allowed);
    kit::LogCapture log;
    rig.Init();
    EXPECT_EQ(Ids(rig.device->Scheduled()), (std::vector<int32_t>{Numeric("good")}));
    // The message quotes the value as the JSON has it, so the faulty entry can be found in the
    // configuration.
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Reminder \"typo\" skipped: its delay has \"days\" \"soon\""));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Reminder \"fraction\" skipped: its delay has \"hours\" 1.5"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Reminder \"not_an_object\" skipped: its delay is not an object"));
}

struct PromptCase {
    // Also becomes part of the gtest name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    int level;
    SceneType activated;
    SceneType deactivated;
    bool prompts;
};

class PermissionPrompt : public ::testing::TestWithParam<PromptCase> {};

// Level five is a minimum, not an exact match: level 9 prompts as well. The scene change must also
// run from Mission to Menu.
TEST_P(PermissionPrompt, ComesOnlyOnAReturnFromBattleToTheMenuAtLevelFive) {
    const PromptCase& c = GetParam();
    NotificationRig rig;
    rig.Start(NotificationPermissionStatus::NotRequested);
    rig.progress.SetLevel(c.level);
    rig.Init();
    EXPECT_TRUE(rig.device->Scheduled().empty()) << "no permission yet";
    EXPECT_TRUE(rig.Manager().WaitsForPromptMoment());
    rig.SceneChanged(c.activated, c.deactivated);
    EXPECT_EQ(rig.device->PermissionPrompts(), c.prompts ? 1 : 0);
    // Waiting ends as soon as the prompt is shown, before the player has answered.
    EXPECT_EQ(rig.Manager().WaitsForPromptMoment(), !c.prompts);
    // Five frames pass the device's 3-frame answer; both configured reminders are then scheduled
    // without another Init.
    rig.Step(5);
    EXPECT_EQ(rig.device->Scheduled().size(), c.prompts ? 2u : 0u) << "scheduled once the player allowed it";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PermissionPrompt,
    ::testing::Values(PromptCase{"BackFromBattleAtLevelFive", 5, SceneType::Menu, SceneType::Mission, true},
                      PromptCase{"BackFromBattleAtLevelNine", 9, SceneType::Menu, SceneType::Mission, true},
                      PromptCase{"BackFromBattleAtLevelFour", 4, SceneType::Menu, SceneType::Mission, false},
                      PromptCase{"FromBattleToTheMeta", 7, SceneType::Meta, SceneType::Mission, false},
                      PromptCase{"FromTheMetaToTheMenu", 7, SceneType::Menu, SceneType::Meta, false}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.name); });

TEST(NotificationManager, ThePromptComesOncePerRunAndARefusalSchedulesNothing) {
    NotificationRig rig;
    rig.Start(NotificationPermissionStatus::NotRequested);
    // Changed on the running device before any prompt, so the coming answer is a refusal.
    rig.device->Settings().answer = NotificationPermissionStatus::Denied;
    rig.progress.SetLevel(4);
    rig.Init();
    rig.SceneChanged(SceneType::Menu, SceneType::Mission);
    EXPECT_EQ(rig.device->PermissionPrompts(), 0) << "level 4 is too early";
    rig.progress.SetLevel(5);
    rig.SceneChanged(SceneType::Menu, SceneType::Mission);
    // Fired before the answer can arrive, so this covers a repeat while the prompt is still open;
    // the one after the steps covers a repeat after the refusal.
    rig.SceneChanged(SceneType::Menu, SceneType::Mission);
    EXPECT_EQ(rig.device->PermissionPrompts(), 1);
    rig.Step(5);
    EXPECT_EQ(rig.device->PermissionStatus(), NotificationPermissionStatus::Denied);
    rig.SceneChanged(SceneType::Menu, SceneType::Mission);
    rig.Step(5);
    EXPECT_EQ(rig.device->PermissionPrompts(), 1) << "not asked again in this run";
    EXPECT_TRUE(rig.device->Scheduled().empty());
}

TEST(NotificationManager, ATapOnAConfiguredReminderIsReportedOthersAreNot) {
    struct Case {
        const char* name;
        std::optional<int32_t> tapped;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {"a configured reminder", Numeric("comeback_hours"), {"comeback_hours"}},
        {"another subsystem's notification", Numeric("fourx_notif_fuel"), {}},
        {"no tap", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case keeps the events of one case out of the next.
        NotificationRig rig;
        rig.Start(NotificationPermissionStatus::Allowed);
        if (c.tapped) {
            // Posted straight on the device, because the handler refuses a date that is not in the
            // future. One frame shows it, and the tap comes before Init, as when the tap itself
            // starts the game.
            ASSERT_TRUE(rig.device->Schedule({*c.tapped, "main_channel", "t", "b", kit::DateTime::Now(), 1}));
            rig.Step();
            ASSERT_TRUE(rig.device->OpenFrom(*c.tapped));
        }
        rig.Init();
        // The device knows a tap by its number; the text id in the event shows that the number was
        // matched back to a configured reminder.
        EXPECT_EQ(rig.TappedEvents(), c.reported);
        EXPECT_TRUE(rig.device->Shown().empty()) << "the tray is cleared";
    }
}

// The rules every handler shares, on the Android handler and a device.
class NotificationHandlerTest : public ::testing::Test {
protected:
    // The data path has to be set before Make creates a device. gtest builds a new fixture per
    // test, so each test gets its own directory.
    NotificationHandlerTest() {
        engine::ApplicationSettings settings;
        settings.persistentDataPath = dir.Path().string();
        engine.Service<engine::ApplicationService>().Configure(settings);
    }
    // Kept apart from the constructor so that a test can store preferences before the handler
    // reads them.
    void Make(NotificationPermissionStatus permission) {
        backends::DeviceNotificationSettings settings;
        settings.initialStatus = permission;
        settings.answerFrames = 2;
        device = std::make_unique<backends::LocalDeviceNotifications>(engine, "", settings);
        handler = std::make_unique<AndroidNotificationHandler>(*device);
    }
    // Each frame is a sixtieth of a second, so 60 steps make about one second of engine time.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(1.0f / 60.0f);
        }
    }

    // Declared before the engine, so the directory still exists while the engine shuts down.
    kit::testing::TempDir dir;
    engine::Engine engine;
    std::unique_ptr<backends::LocalDeviceNotifications> device;
    std::unique_ptr<AndroidNotificationHandler> handler;
};

TEST_F(NotificationHandlerTest, ADateThatIsNotInTheFutureSchedulesNothing) {
    Make(NotificationPermissionStatus::Allowed);
    const kit::DateTime now = kit::DateTime::Now();
    handler->CreateNotification("past", "t", "b", now - kit::TimeSpan(0, 0, 1, 0));
    // The boundary case: a fire time equal to the present does not count as future, while one
    // second later does.
    handler->CreateNotification("now", "t", "b", now);
    EXPECT_TRUE(device->Scheduled().empty());
    handler->CreateNotification("later", "t", "b", now + kit::TimeSpan(0, 0, 0, 1));
    ASSERT_EQ(Ids(device->Scheduled()), (std::vector<int32_t>{Numeric("later")}));
    EXPECT_EQ(device->Scheduled()[0].FireTime, now + kit::TimeSpan(0, 0, 0, 1));
}

TEST_F(NotificationHandlerTest, WithoutPermissionNothingIsScheduledNorKeptForLater) {
    Make(NotificationPermissionStatus::Denied);
    handler->CreateNotification("fourx_notif_area", "t", "b", kit::TimeSpan(0, 1, 0, 0));
    EXPECT_TRUE(device->Scheduled().empty());
    device->Settings().answer = NotificationPermissionStatus::Allowed;
    int completed = 0;
    handler->RequestAuthorization([&completed] { ++completed; });
    // The answer takes 2 frames here, so 3 are enough for the callback to have run.
    Step(3);
    EXPECT_TRUE(handler->HasAuthorization());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(device->Scheduled().empty()) << "the earlier call was not queued";

    // Cancelling works whatever the switch says.
    handler->CreateNotification("fourx_notif_area", "t", "b", kit::TimeSpan(0, 1, 0, 0));
    handler->SetAreNotificationsEnabled(false);
    handler->AbortNotification("fourx_notif_area");
    EXPECT_TRUE(device->Scheduled().empty());
}

TEST_F(NotificationHandlerTest, AskingWhenAlreadyAllowedDoesNotCallBack) {
    Make(NotificationPermissionStatus::Allowed);
    kit::LogCapture log;
    int completed = 0;
    // A caller cannot wait for this callback to carry on: with permission already given it never
    // runs, so HasAuthorization has to be checked first.
    handler->RequestAuthorization([&completed] { ++completed; });
    Step(5);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(device->PermissionPrompts(), 0);
    // The first message marks the attempt and the second a request that is really made, so only
    // the first may appear here.
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[NotificationHandler] Try requesting auth!"));
    EXPECT_FALSE(log.Contains("[NotificationHandler] Requesting auth!"));
}

TEST_F(NotificationHandlerTest, TheStoredSwitchIsReadAtCreation) {
    // Only 1 means on. Creating the handler also writes the switch back in clean form, so a stored
    // 7 reads as off and becomes 0.
    for (const int stored : {1, 0, 7}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetInt("AreNotificationsEnabled", stored);
        Make(NotificationPermissionStatus::Allowed);
        EXPECT_EQ(handler->AreNotificationsEnabled(), stored == 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("AreNotificationsEnabled", -1), stored == 1 ? 1 : 0);
    }
}

TEST_F(NotificationHandlerTest, TheTappedNotificationComesBackAsItsNumberAndTheTrayIsCleared) {
    Make(NotificationPermissionStatus::Allowed);
    EXPECT_EQ(handler->GetLastRespondedNotification(), "");
    handler->CreateNotification("league_finished", "t", "b", kit::TimeSpan(0, 0, 0, 1));
    handler->CreateNotification("other", "t", "b", kit::TimeSpan(0, 0, 0, 1));
    // 70 frames at 60 per second are about 1.17 seconds, just past the one-second delay of both
    // notifications.
    Step(70);
    ASSERT_EQ(device->Shown().size(), 2u);
    ASSERT_TRUE(device->OpenFrom(Numeric("league_finished")));
    // The hash cannot be turned back into the text id, so the handler returns the number as
    // decimal text; matching it to an id is left to the caller.
    EXPECT_EQ(handler->GetLastRespondedNotification(), std::to_string(Numeric("league_finished")));
    EXPECT_TRUE(device->Shown().empty());
}

TEST(NotificationIds, AreTheStableHashOfTheStringId) {
    // Fixed numbers: a later build must cancel what an earlier one scheduled.
    EXPECT_EQ(AndroidNotificationHandler::NumericId("comeback_day_1"), kit::StableHash::Of("comeback_day_1"));
    // A literal and a std::string must give the same number, or cancelling could miss what was
    // scheduled.
    EXPECT_EQ(AndroidNotificationHandler::NumericId("a"), AndroidNotificationHandler::NumericId(std::string("a")));
    EXPECT_NE(AndroidNotificationHandler::NumericId("fourx_notif_fuel"),
              AndroidNotificationHandler::NumericId("fourx_notif_area"));
}

TEST(NotificationSimulator, IsAlwaysAllowedAndAnswersAtOnce) {
    kit::testing::TempDir dir;
    engine::Engine engine;
    engine::ApplicationSettings settings;
    settings.persistentDataPath = dir.Path().string();
    engine.Service<engine::ApplicationService>().Configure(settings);
    NotificationSimulator simulator;
    EXPECT_TRUE(simulator.HasAuthorization());
    EXPECT_EQ(simulator.GetLastRespondedNotification(), "");
    int completed = 0;
    simulator.RequestAuthorization([&completed] { ++completed; });
    // The simulator's RequestAuth would call back at once, so a count of 0 shows that the shared
    // request stops before it when permission is already there.
    EXPECT_EQ(completed, 0) << "already allowed: no call back";
    // The simulator keeps no state to inspect; these calls only have to return normally.
    simulator.CreateNotification("x", "t", "b", kit::TimeSpan(0, 1, 0, 0));
    simulator.AbortNotification("x");
    simulator.ClearAll();
}

} // namespace
} // namespace Game::Core::NotificationManager_test
