/*
 * Exercises the application service both directly, as a host would, and through the static
 * Application facade, as game code would. Each case builds its own Engine, so settings,
 * subscriptions and quit flags start fresh. The screen and system facts that sit beside the
 * service are checked here too, and the data folder tests work inside a temporary directory.
 */
#include "engine/device/ApplicationService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace engine::ApplicationService_test {
namespace {

TEST(ApplicationService, FocusAndPauseAreAnnouncedOnlyWhenTheyChange) {
    Engine engine;
    auto& app = engine.Service<ApplicationService>();
    std::vector<std::string> heard;
    kit::Disposable focus = Application::OnFocusChanged([&](bool f) { heard.push_back(f ? "focus" : "blur"); });
    kit::Disposable pause = Application::OnPauseChanged([&](bool p) { heard.push_back(p ? "pause" : "resume"); });
    EXPECT_TRUE(Application::isFocused());

    app.SetFocus(true); // no change
    app.SetFocus(false);
    app.SetFocus(false);
    app.SetPaused(true);
    app.SetPaused(false);
    app.SetFocus(true);
    // Six calls give four entries: the first SetFocus(true) matches the initial state and the
    // second SetFocus(false) repeats the one before it.
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    focus.Dispose();
    // A real change from true to false, so the unchanged count shows that the disposed handler was
    // skipped.
    app.SetFocus(false);
    EXPECT_EQ(heard.size(), 4u);
}

TEST(ApplicationService, WorkBeforeExitIsHeldWhileAnyHolderIsBusyAndEndsWithItsHandle) {
    Engine engine;
    auto& app = engine.Service<ApplicationService>();
    EXPECT_FALSE(app.HasWorkBeforeExit());
    bool saving = true;
    kit::Disposable save = Application::HoldBeforeExit([&] { return saving; });
    // This hold is never busy, so the answers below depend on `save` alone: one busy hold is
    // enough, and an idle one does not block.
    kit::Disposable idle = app.HoldBeforeExit([] { return false; });
    EXPECT_TRUE(app.HasWorkBeforeExit());
    saving = false;
    EXPECT_FALSE(app.HasWorkBeforeExit());
    // Busy again before the handle is disposed, so only the removal of the hold can explain the
    // false that follows.
    saving = true;
    save.Dispose();
    EXPECT_FALSE(app.HasWorkBeforeExit()) << "a holder that has gone holds nothing";
}

TEST(ApplicationService, AListenerRemovedWhileFocusIsAnnouncedIsNotCalledLaterInIt) {
    Engine engine;
    auto& app = engine.Service<ApplicationService>();
    std::vector<int> calls;
    // Declared before `first` because its handler captures both by reference, disposing one and
    // assigning the other in the middle of an announcement.
    kit::Disposable second;
    kit::Disposable third;
    kit::Disposable first = app.OnFocusChanged([&](bool) {
        calls.push_back(1);
        second.Dispose();
        third = app.OnFocusChanged([&](bool) { calls.push_back(3); }); // hears the next change only
    });
    second = app.OnFocusChanged([&](bool) { calls.push_back(2); });
    app.SetFocus(false);
    // Neither the listener removed during the announcement nor the one added during it was called.
    EXPECT_EQ(calls, std::vector<int>{1});
    // Without this, the first handler would run again on the next change, record another 1 and
    // replace `third`.
    first.Dispose();
    app.SetFocus(true);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(ApplicationService, QuitIsRequestedByTheGameAndAnnouncedOnceByTheRunner) {
    Engine engine;
    auto& app = engine.Service<ApplicationService>();
    int quitting = 0;
    kit::Disposable sub = Application::OnQuitting([&] { ++quitting; });
    EXPECT_FALSE(app.QuitRequested());
    Application::Quit();
    EXPECT_TRUE(app.QuitRequested());
    // The request alone announces nothing; handlers wait for NotifyQuitting, and its second call
    // is ignored.
    EXPECT_EQ(quitting, 0);
    app.NotifyQuitting();
    app.NotifyQuitting();
    EXPECT_EQ(quitting, 1);
}

TEST(ApplicationService, FactsComeFromTheSettings) {
    Engine engine;
    ApplicationSettings settings;
    settings.version = "2.31.0";
    settings.platform = RuntimePlatform::IPhonePlayer;
    settings.isDevelopmentBuild = true;
    settings.systemMemorySize = 3072;
    settings.systemLanguage = SystemLanguage::Turkish;
    engine.Service<ApplicationService>().Configure(settings);
    // The target rate is kept apart from the settings, so it is set through its own call and
    // Configure does not touch it.
    Application::SetTargetFrameRate(60);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);

    EXPECT_EQ(Application::version(), "2.31.0");
    EXPECT_EQ(Application::platform(), RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(Application::isDebugBuild());
    EXPECT_FALSE(Application::isEditor());
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Turkish);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 3072);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    // The test never sets a resolution, so these are the screen's starting values.
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
}

TEST(ApplicationService, TheEffectiveFrameRateIsTheTargetLessTheDevicesShortfall) {
    struct Case {
        RuntimePlatform platform;
        int shortfall;
        int target;
        int effective;
    };
    // Columns are platform, shortfall, target and expected rate. A target of -1 selects the
    // platform default, 30 on the phones and 60 on Linux, and the last row, 30 - 40, shows the
    // floor of 1.
    const Case cases[] = {
        {RuntimePlatform::Android, 0, 60, 60},      {RuntimePlatform::Android, 1, 60, 59},
        {RuntimePlatform::Android, 1, 61, 60},      {RuntimePlatform::Android, 0, -1, 30},
        {RuntimePlatform::IPhonePlayer, 0, -1, 30}, {RuntimePlatform::LinuxPlayer, 0, -1, 60},
        {RuntimePlatform::Android, 40, 30, 1},
    };
    for (const Case& c : cases) {
        Engine engine;
        ApplicationSettings settings;
        settings.platform = c.platform;
        settings.renderFrameRateShortfall = c.shortfall;
        engine.Service<ApplicationService>().Configure(settings);
        Application::SetTargetFrameRate(c.target);
        EXPECT_EQ(Application::effectiveRenderFrameRate(), c.effective)
            << "shortfall " << c.shortfall << ", target " << c.target;
    }
}

TEST(ApplicationService, ScreenChangesAreCheckedAndTheSafeAreaFollowsTheResolution) {
    Engine engine;
    auto& screen = engine.Service<ScreenService>();
    kit::LogCapture log;
    // An area inset by 80 at the top and bottom of a 1080 by 1920 screen: 1920 - 80 - 80 = 1760.
    // The resolution change below replaces it with the full new screen.
    screen.SetSafeArea({0, 80, 1080, 1760});
    screen.SetResolution(2400, 1080);
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 2400, 1080}));
    // A zero width is refused and logged, so the earlier 2400 remains.
    screen.SetResolution(0, 1080);
    EXPECT_EQ(Screen::width(), 2400);
    // A negative density is logged and reads back as 0, which makes the second of the two errors
    // counted below.
    screen.SetDpi(-3.0f);
    EXPECT_EQ(Screen::dpi(), 0.0f);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 2u);
}

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string because the pointer from getenv may stop being valid once the
            // variable is changed.
            _old = old;
        }
        // A null value removes the variable for the scope, which differs from setting it to an
        // empty string.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
    // Borrowed, not copied: the name must outlive this object, as the string literals used below
    // do.
    const char* _name;
    // Empty when the variable was not set before, in which case the destructor unsets it again.
    std::optional<std::string> _old;
};

TEST(ApplicationService, TheDataFolderDefaultsToTheUsersDataHome) {
    kit::testing::TempDir dir;
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    const Case cases[] = {
        {dir / "xdg", dir / "xdg/NavalGame"},
        {"relative/ignored", dir / "home/.local/share/NavalGame"},
        {std::nullopt, dir / "home/.local/share/NavalGame"},
    };
    const std::string homePath = dir / "home";
    // Points the home folder into the temporary directory, so the fallback cases do not create
    // folders in the real one.
    ScopedEnv home("HOME", homePath.c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("unset"));
        // Must be in place before the path is first requested, since the service reads the
        // environment then and caches the result.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
        Engine engine;
        // This request also creates the folder, so the existence check has to come after it.
        EXPECT_EQ(Application::persistentDataPath(), c.expected);
        EXPECT_TRUE(Files::DirectoryExists(c.expected));
    }
}

TEST(ApplicationService, AConfiguredDataFolderIsMadeAbsoluteAndCreated) {
    kit::testing::TempDir dir;
    Engine engine;
    ApplicationSettings settings;
    // Contains a "." step and a trailing slash on purpose; both must be gone from the reported
    // path.
    settings.persistentDataPath = dir / "player/./data/";
    engine.Service<ApplicationService>().Configure(settings);
    EXPECT_EQ(Application::persistentDataPath(), dir / "player/data");
    EXPECT_TRUE(Files::DirectoryExists(dir / "player/data"));
}

} // namespace
} // namespace engine::ApplicationService_test
