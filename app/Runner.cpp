/*
 * Turns the command line into one run of the game and a process exit code. Run first checks the
 * folders, the settings, the level and the log file, so bad input is refused on stderr with
 * ExitCannotRun before a session exists; it then attaches the log sinks and hands over to
 * RunSession. RunSession builds the GameSession and steps it frame by frame while a MissionPlayer
 * plays, and GoalReached decides between success and failure. The checks report through a string
 * that is empty when all is well. Run must come before RunSession, which relies on the level file
 * and the content server kept in the Runner's members.
 */
#include "app/Runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/MenuSceneDump.h"
#include "app/MetaSceneDump.h"
#include "app/MissionPlayer.h"
#include "app/RunnerMissionConfigHandler.h"
#include "app/RunnerMissionInstaller.h"
#include "app/snapshots/SnapshotRecorder.h"
#include "app/snapshots/UiSnapshotRecorder.h"
#include "backends/content/ContentFolderServer.h"
#include "backends/gameserver/GameServerOptions.h"
#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/DiskQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTreeDump.h"
#include "kit/core/Log.h"

namespace app {

namespace {

// Writes to stderr instead of the log, because Run calls it when no sink is attached. It hands
// back the exit code so that a caller can report and leave in one statement.
int CannotRun(const std::string& why) {
    std::fprintf(stderr, "game_runner: %s\n", why.c_str());
    return ExitCannotRun;
}

} // namespace

// Usage goes to stderr with ExitCannotRun after a parse error, but to stdout with success when
// help was asked for. The parse error is tested first, so a bad option next to the help option
// still fails. The temporary Runner lives until Run has returned, and with it the content server
// it owns.
int RunnerMain(const std::vector<std::string>& args) {
    auto parsed = ParseRunnerOptions(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "game_runner: %s\n%s", parsed.error.c_str(), RunnerUsage().c_str());
        return ExitCannotRun;
    }
    if (parsed.options.help) {
        std::fputs(RunnerUsage().c_str(), stdout);
        return ExitGoalReached;
    }
    return Runner(parsed.options).Run();
}

Runner::Runner(RunnerOptions options) : _options(std::move(options)) {}

std::string Runner::CheckDataFolder(const std::string& folder) {
    return CheckFolder(folder, "the data folder '" + folder + "'");
}

// Creates the folder with any missing parents, then proves it writable by really writing a small
// file. Returns an empty string on success, else a message opening with `named`. A folder that
// passes exists from then on, even if a later check refuses the run.
std::string Runner::CheckFolder(const std::string& folder, const std::string& named) {
    namespace fs = std::filesystem;
    // The overloads taking an error code keep a denied or odd path from throwing; it becomes a
    // returned message instead.
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
        return named + " is not a folder";
    }
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        return named + " cannot be created: " + (ec ? ec.message() : std::string("it is not a folder"));
    }
    // Finding out at the first write would lose what it wrote (a save, a
    // picture).
    const fs::path probe = fs::path(folder) / ".game_runner_write_check";
    bool written = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        // The flush pushes the two bytes out of the stream's buffer, so a write the system refuses
        // shows here and not unnoticed in the destructor. The inner scope closes the file before
        // it is removed, which some platforms require.
        written = static_cast<bool>(out << "ok") && static_cast<bool>(out.flush());
    }
    fs::remove(probe, ec);
    return written ? std::string() : named + " cannot be written";
}

// Writes the settings override into the data folder before the session starts. Without a content
// server the file's text is copied byte for byte and not parsed; with one it is parsed, given the
// server's base URL and written out again. An empty `file` starts from an empty JSON object, so a
// content folder alone is enough.
std::string Runner::LayRemoteSettings(const std::string& file, const std::string& dataFolder,
                                      const std::string& contentServer) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string text = "{}";
    if (!file.empty()) {
        const uintmax_t size = fs::file_size(file, ec);
        // `ec` still holds the result of file_size here; it has to be tested before
        // is_regular_file overwrites it. The size is checked before anything is read into memory.
        if (ec || !fs::is_regular_file(file, ec)) {
            return "no settings file '" + file + "'";
        }
        if (size > MaxRemoteSettingsBytes) {
            return "'" + file + "' is " + std::to_string(size) + " bytes, more than the " +
                   std::to_string(MaxRemoteSettingsBytes) + " a settings file may have";
        }
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in && !in.eof()) {
            return "'" + file + "' could not be read";
        }
    }
    if (!contentServer.empty()) {
        // With exceptions turned off, broken JSON comes back as a discarded value. The ordered
        // type keeps the keys in the order of the file.
        nlohmann::ordered_json catalogue = nlohmann::ordered_json::parse(text, nullptr, false);
        if (catalogue.is_discarded() || !catalogue.is_object()) {
            return "'" + file + "' is not a JSON object";
        }
        // Indexing creates a missing key as null, which is not an object, so an absent entry and
        // one of the wrong type are both replaced by an empty object. From {} the result is
        // {"variables":{"CdnConfiguration":{"BaseUrl":...}}}; other variables keep their values.
        nlohmann::ordered_json& variables = catalogue["variables"];
        if (!variables.is_object()) {
            variables = nlohmann::ordered_json::object();
        }
        variables["CdnConfiguration"]["BaseUrl"] = contentServer;
        text = catalogue.dump(2);
    }
    // The publisher's own override file: the A/B layer reads it over the
    // shipped catalogue, field by field, and assigns its cohorts.
    const fs::path target = fs::path(dataFolder) / backends::LocalPublisherSdk::RemoteSettingsOverrideFile;
    // The error code is not looked at: if the folder could not be made, the open below fails and
    // the stream test reports it.
    fs::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test, since buffered text may fail to reach the disk only at this point.
    out.close();
    if (!out) {
        return "'" + file + "' could not be laid into the data folder";
    }
    return {};
}

// Defined where ContentFolderServer is a complete type, which deleting `_content` needs.
Runner::~Runner() = default;

// Refuses the run at the first check that fails. The settings are laid only after the data folder
// is known to be writable and the content server has started, because they need the folder and the
// server's URL.
int Runner::Run() {
    std::error_code ec;
    if (!std::filesystem::is_directory(_options.assetsDir, ec)) {
        return CannotRun("the assets folder '" + _options.assetsDir + "' does not exist");
    }
    const std::string dataFolder =
        _options.dataDir.empty()
            ? engine::ApplicationService::DefaultPersistentDataPath(engine::ApplicationSettings().productName)
            : _options.dataDir;
    if (const std::string why = CheckDataFolder(dataFolder); !why.empty()) {
        return CannotRun(why);
    }
    std::string contentServer;
    if (!_options.contentFolder.empty()) {
        if (!std::filesystem::is_directory(_options.contentFolder, ec)) {
            return CannotRun("the content folder '" + _options.contentFolder + "' does not exist");
        }
        // Kept in a member, not a local, so that the server goes on answering throughout
        // RunSession.
        _content = std::make_unique<backends::ContentFolderServer>(_options.contentFolder);
        if (!_content->Start()) {
            return CannotRun("--content-folder: " + _content->Error());
        }
        // Its port is the system's pick: it stays out of the log.
        contentServer = _content->BaseUrl();
    }
    if (!_options.remoteSettings.empty() || !contentServer.empty()) {
        if (const std::string why = LayRemoteSettings(_options.remoteSettings, dataFolder, contentServer);
            !why.empty()) {
            return CannotRun("--remote-settings: " + why);
        }
    }
    if (!_options.levelsDir.empty() && !std::filesystem::is_directory(_options.levelsDir, ec)) {
        return CannotRun("the levels folder '" + _options.levelsDir + "' does not exist");
    }
    if (!_options.mission.empty()) {
        // CheckLevelName comes first: it is handed `_levelFile`, which CheckLevelReads and later
        // the mission installer use.
        if (const std::string why = RunnerMissionConfigHandler::CheckLevelName(_options.assetsDir, _options.levelsDir,
                                                                               _options.mission, _levelFile);
            !why.empty()) {
            return CannotRun("--mission: " + why);
        }
        if (const std::string why = RunnerMissionConfigHandler::CheckLevelReads(_options.assetsDir, _options.mission,
                                                                                _levelFile);
            !why.empty()) {
            return CannotRun("--mission: " + why);
        }
    }
    if (!_options.snapshotsDir.empty()) {
        if (const std::string why =
                CheckFolder(_options.snapshotsDir, "the snapshot folder '" + _options.snapshotsDir + "'");
            !why.empty()) {
            return CannotRun(why);
        }
    }
    if (!_options.uiSnapshotsDir.empty()) {
        if (const std::string why =
                CheckFolder(_options.uiSnapshotsDir, "the UI snapshot folder '" + _options.uiSnapshotsDir + "'");
            !why.empty()) {
            return CannotRun(why);
        }
    }

    // The log keeps plain pointers to the sinks, so each one added must be removed before it is
    // destroyed, on the early return below as well.
    kit::StreamLogSink console(stdout);
    kit::Log::AddSink(&console);
    std::unique_ptr<kit::StreamLogSink> file;
    if (!_options.logFile.empty()) {
        file = std::make_unique<kit::StreamLogSink>(_options.logFile);
        if (!file->Ok()) {
            kit::Log::RemoveSink(&console);
            return CannotRun("cannot write the log file '" + _options.logFile + "'");
        }
        kit::Log::AddSink(file.get());
    }
    const int status = RunSession();
    if (file) {
        kit::Log::RemoveSink(file.get());
    }
    kit::Log::RemoveSink(&console);
    return status;
}

// Returns ExitGoalReached or ExitGoalNotReached, except for an unreadable secret, which ends in
// ExitCannotRun before the session is built.
int Runner::RunSession() {
    GameSessionSettings settings;
    settings.dataDir = _options.dataDir;
    settings.assetsDir = _options.assetsDir;
    settings.seed = _options.seed;
    settings.serverUrl = _options.serverUrl;
    settings.waitForNetwork = !_options.realtime;
    if (!_options.secretFile.empty()) {
        // Read the way the standalone server reads it, so one file serves both.
        backends::GameServerOptions secret;
        secret.secretFile = _options.secretFile;
        std::string error;
        if (!backends::GameServerCommandLine::LoadSecret(secret, error)) {
            return CannotRun(error);
        }
        settings.signInSecret = secret.settings.signInSecret;
    }

    // Asked for a number of frames, the run takes exactly that many; else it
    // ends with the session, or at the cap.
    const bool fixedLength = _options.frames || _options.seconds;
    // An explicit frame count wins over seconds when both are given.
    int64_t frames = MaxSessionFrames;
    if (_options.frames) {
        frames = *_options.frames;
    } else if (_options.seconds) {
        // Rounded, not truncated: a product of 29.9999 gives 30 frames, where a plain cast would
        // drop one.
        frames = static_cast<int64_t>(std::llround(*_options.seconds * RunnerFramesPerSecond));
    }

    if (!_options.mission.empty()) {
        const std::string level = _options.mission;
        const std::string levelFile = _levelFile;
        // The names are captured by value, so the installer callback does not depend on these
        // locals still existing.
        settings.addProjectInstallers = [level, levelFile](engine::GameObject& root) {
            auto* installer = root.AddComponent<RunnerMissionInstaller>();
            installer->LevelName = level;
            installer->LevelFile = levelFile;
        };
    }
    GameSession session(settings);
    engine::SteadyClock wall;
    if (_options.realtime) {
        session.SetClock(&wall);
        // Played as a player would: a frame never waits for the disk. The
        // fast-forward waits at each frame's end, so that one seed logs the
        // same lines on the same frames however fast the disk is.
        session.Engine().Service<engine::DiskQueue>().SetWaitAtFrameEnd(false);
    }
    if (!session.Start()) {
        return ExitGoalNotReached;
    }
    // The player and the recorders below use this engine. Declared after the session, they are
    // destroyed before it.
    engine::Engine& engine = session.Engine();
    // A picture or a dump of the UI after the mission shows the rank view's gain.
    MissionPlayer player(engine, _options.veteran, _options.dumpUi || !_options.uiSnapshotsDir.empty());
    std::unique_ptr<UiSnapshotRecorder> uiSnapshots;
    if (!_options.uiSnapshotsDir.empty()) {
        uiSnapshots = std::make_unique<UiSnapshotRecorder>(engine, _options.uiSnapshotsDir);
    }
    std::unique_ptr<SnapshotRecorder> snapshots;
    if (!_options.snapshotsDir.empty()) {
        snapshots = std::make_unique<SnapshotRecorder>(engine, _options.snapshotsDir, _options.snapshotEvery,
                                                       SnapshotRecorder::LiveBattle(player.View()));
        // The callback holds a plain pointer to the UI recorder; `snapshots` is declared later and
        // therefore destroyed first. Each battle picture gets a UI picture labelled with its name.
        if (UiSnapshotRecorder* ui = uiSnapshots.get()) {
            snapshots->OnPicture([ui](const std::string& picture) { ui->TakeWholeUi("at " + picture); });
        }
    }
    const auto started = std::chrono::steady_clock::now();
    auto last = started;
    // Gives the time step of the next frame. Fast-forward returns the fixed step at once, so
    // frames run as fast as the machine allows; in real time it sleeps until one frame after the
    // last and returns the time that really passed.
    const auto nextFrame = [&]() -> float {
        if (!_options.realtime) {
            return FrameTime;
        }
        auto next = last + std::chrono::duration<double>(FrameTime);
        std::this_thread::sleep_until(next);
        auto now = std::chrono::steady_clock::now();
        // A stall (debugger, suspended terminal) must not turn into a burst
        // of hundreds of fixed steps.
        const float dt = std::min(0.25f, std::chrono::duration<float>(now - last).count());
        last = now;
        return dt;
    };
    bool quit = false;
    for (int64_t i = 0; i < frames; ++i) {
        session.Step(nextFrame());
        // Tested after the step, so the frame that finishes the mission is complete. A
        // fixed-length run plays on past that point, but a quit request ends either kind.
        if (!fixedLength && player.Done()) {
            break;
        }
        if (session.QuitRequested()) {
            quit = true;
            break;
        }
    }
    // A save that went out on the session's last frames (the one after the
    // mission) gets its answer recorded before the process ends, or a copy
    // of the folder would later count it as a change of its own.
    if (UiSnapshotRecorder* ui = uiSnapshots.get(); ui && player.Done()) {
        ui->TakeWholeUi("after the mission");
    }
    // Gets the same frame source as the loop, so its frames keep the run's pace. It precedes the
    // quit notice, and the wall time below includes it.
    session.FinishWorkBeforeExit(quit ? "quit" : "end of the session", nextFrame);
    session.NotifyQuitting();
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const bool reached = GoalReached(session, player);
    if (!reached) {
        kit::Log::Error(fixedLength && _options.mission.empty()
                            ? "The title scene was not reached in " + std::to_string(frames) + " frames"
                            : "The mission was not played to its end and back to the title scene in " +
                                  std::to_string(frames) + " frames");
    }
    char summary[160];
    std::snprintf(summary, sizeof summary, "Session ended: %lld frames, %.2f simulated seconds, %.3f wall seconds",
                  static_cast<long long>(engine.GetTime().frameCount), engine.GetTime().unscaledTime, wallSeconds);
    kit::Log::Info(summary);
    // Printed straight to stdout and not through the log, so the dump does not appear in the log
    // file.
    if (_options.dumpUi) {
        const std::string tree = engine::UiTreeDump::Dump();
        std::fputs("UI tree at exit:\n", stdout);
        std::fputs(tree.empty() ? "(no open canvas)\n" : tree.c_str(), stdout);
        std::fputs(MenuSceneDump::Describe(engine).c_str(), stdout);
        std::fputs(MetaSceneDump::Describe(engine).c_str(), stdout);
        std::fflush(stdout);
    }
    return reached ? ExitGoalReached : ExitGoalNotReached;
}

// A run of fixed length without a named mission only has to reach the title scene. Any other run
// needs the player to be done: one with a mission must finish it within its frames, and one
// without a limit must finish before the cap.
bool Runner::GoalReached(const GameSession& session, const MissionPlayer& player) const {
    const bool fixedLength = _options.frames || _options.seconds;
    if (fixedLength && _options.mission.empty()) {
        return session.ReachedTitleScene();
    }
    return player.Done();
}

} // namespace app
