/*
 * Turns the runner's command line into a RunnerOptions value and holds the help text that
 * describes it. ParseRunnerOptions walks the arguments once, from left to right, and an option
 * that takes a value consumes the next argument as well. Numbers pass through two helpers that
 * accept a text only when the whole of it is a number. The first problem ends the walk and its
 * message goes into the result's error, so a caller looks at Ok() before using the options. Only
 * the text of the arguments is checked here; no file or folder is opened.
 */
#include "app/RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {

// from_chars skips no spaces and reads a minus sign only for signed types, so "-1" fails for a
// uint32_t. It stops at the first character that does not fit: "12x" yields 12 with ptr at the x,
// and the comparison with last refuses it. A number too large for T gives an error code and leaves
// out untouched.
template <typename T> bool ParseInteger(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

// strtod also reads "nan" and "inf", and turns an overflow such as "1e999" into infinity; isfinite
// refuses them all. out is overwritten even when the result is false.
bool ParseDouble(const std::string& text, double& out) {
    // With nothing to convert, strtod leaves end at the start, which for an empty text is also its
    // end, so without this check "" would pass as 0.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

} // namespace

// The defaults quoted here are plain text, not taken from RunnerOptions, so a changed default has
// to be written in both places.
std::string RunnerUsage() {
    return "Usage: game_runner [options]\n"
           "  --frames N       run N frames, then stop (default: until the session is over)\n"
           "  --seconds S      run S simulated seconds, then stop\n"
           "  --realtime       pace frames by the wall clock (default: fast-forward at 60 fps)\n"
           "  --log FILE       write the engine log to FILE\n"
           "  --seed N         seed of the random sources (default 1)\n"
           "  --data-dir DIR   the persistent data folder\n"
           "  --assets DIR     the shipped assets folder (default: assets)\n"
           "  --server URL     play against this game server (default: one embedded in the process,\n"
           "                   its database in the data folder)\n"
           "  --secret-file F  the sign-in secret shared with the game server (default with the\n"
           "                   embedded server: a fresh one per run)\n"
           "  --dump-ui        print the UI tree (open layers and screens) at exit\n"
           "  --mission NAME   play the level file Levels/NAME.json (\"Level_2\") as the session's\n"
           "                   mission instead of the one the progression picks (a bonus file as\n"
           "                   its kind); or a bonus kind (\"TimeLimitedPlaneHunt\"): the level the\n"
           "                   configuration forces for it\n"
           "  --remote-settings FILE\n"
           "                   lay this A/B catalogue over the shipped remote settings, as the\n"
           "                   publisher's live settings would (features the shipped file keeps off)\n"
           "  --content-folder DIR\n"
           "                   serve DIR as the game's content server for the run (the configuration\n"
           "                   files the settings name by CdnFileName, as morsk_config/prod/NAME.json)\n"
           "  --veteran        play as a veteran: player level 20, the vehicle's guns and every\n"
           "                   ammunition unlocked, a stock of each ammunition owned\n"
           "  --levels DIR     a folder of level files --mission may also name, besides the\n"
           "                   shipped ones (the test levels: testdata/Levels)\n"
           "  --snapshots DIR  while a battle runs, write a top-down PNG of it into DIR (made if\n"
           "                   missing) at fixed game times, named by the time (t00012.000.png)\n"
           "  --snapshot-every S\n"
           "                   game seconds between two pictures (default 1)\n"
           "  --ui-snapshots DIR\n"
           "                   write a box-and-label PNG of each screen as it opens into DIR (made if\n"
           "                   missing), named by frame and screen (f000734-BattleUiPanel.png), its\n"
           "                   UI tree as text beside it; with --snapshots, also the whole UI at each\n"
           "                   battle picture (f000780-UI.png)\n"
           "  --help           show this text\n"
           "The session: a cold or warm start to the title scene, then the runner presses the\n"
           "battle start, plays the mission with its scripted player and comes back to the title.\n"
           "Exit status: 0 when the session did that (with --frames or --seconds: when it reached\n"
           "the title scene within them, and with --mission too, played that mission back to the\n"
           "title), 1 when it did not, 2 when it could not run (bad arguments, an unknown level,\n"
           "folders or files it cannot use).\n";
}

// args holds the options without the program's name, because the first element is read as an
// option too. An option given twice keeps its last value. After an error the options may be partly
// filled, even with the refused value itself.
ParseResult ParseRunnerOptions(const std::vector<std::string>& args) {
    ParseResult result;
    auto& o = result.options;
    bool snapshotEveryGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        // arg stays bound to the option's own name when value() moves i on, so messages can still
        // name it.
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like, which is how the "-3" of "--frames -3"
        // reaches the range check. Moving i past it keeps the loop from reading the value as an
        // option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = "missing value for " + arg;
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // The walk goes on, so a bad argument after --help still yields an error.
            o.help = true;
        } else if (arg == "--realtime") {
            o.realtime = true;
        } else if (arg == "--dump-ui") {
            o.dumpUi = true;
        } else if (arg == "--frames") {
            int64_t n = 0;
            // This break leaves the for loop itself; value() has already set the error.
            if (!value(v))
                break;
            if (!ParseInteger(v, n) || n < 0) {
                result.error = "--frames needs a whole number of frames, got '" + v + "'";
                break;
            }
            o.frames = n;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v))
                break;
            if (!ParseDouble(v, s) || s < 0) {
                result.error = "--seconds needs a non-negative number, got '" + v + "'";
                break;
            }
            // Beyond this the frame count does not fit its number.
            if (s > RunnerMaxSeconds) {
                // 1e17 seconds at 60 frames each make 6e18 frames, below the signed 64-bit limit
                // of about 9.22e18. The limit in the message is typed out, so it must change
                // together with RunnerMaxSeconds.
                result.error = "--seconds " + v + " is more than the runner can count in frames (at most 1e17)";
                break;
            }
            o.seconds = s;
        } else if (arg == "--seed") {
            uint32_t s = 0;
            if (!value(v))
                break;
            if (!ParseInteger(v, s)) {
                result.error = "--seed needs a whole number, got '" + v + "'";
                break;
            }
            o.seed = s;
        } else if (arg == "--log") {
            // An empty name is accepted and equals leaving the option out.
            if (!value(o.logFile))
                break;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir))
                break;
            // Empty would quietly mean the real default folder, with its saves.
            if (o.dataDir.empty()) {
                result.error = "--data-dir needs a folder, got ''";
                break;
            }
        } else if (arg == "--server") {
            if (!value(o.serverUrl))
                break;
            // rfind from position 0 can match only at the start, so this is a case-sensitive
            // prefix test.
            if (o.serverUrl.rfind("http://", 0) != 0 && o.serverUrl.rfind("https://", 0) != 0) {
                result.error = "--server needs an http or https URL, got '" + o.serverUrl + "'";
                break;
            }
            while (o.serverUrl.size() > 1 && o.serverUrl.back() == '/') {
                o.serverUrl.pop_back();
            }
        } else if (arg == "--mission") {
            if (!value(o.mission))
                break;
            // The name becomes part of a resource path: a level file's own
            // name only, never a way out of the levels folder.
            if (o.mission.empty() || o.mission.find_first_of("/\\") != std::string::npos ||
                o.mission.find("..") != std::string::npos) {
                result.error = "--mission needs a level file's name, such as Level_2, got '" + o.mission + "'";
                break;
            }
        } else if (arg == "--remote-settings") {
            if (!value(o.remoteSettings))
                break;
            if (o.remoteSettings.empty()) {
                result.error = "--remote-settings needs a file, got ''";
                break;
            }
        } else if (arg == "--content-folder") {
            if (!value(o.contentFolder))
                break;
            if (o.contentFolder.empty()) {
                result.error = "--content-folder needs a folder, got ''";
                break;
            }
        } else if (arg == "--veteran") {
            o.veteran = true;
        } else if (arg == "--levels") {
            if (!value(o.levelsDir))
                break;
            if (o.levelsDir.empty()) {
                result.error = "--levels needs a folder, got ''";
                break;
            }
        } else if (arg == "--snapshots") {
            if (!value(o.snapshotsDir))
                break;
            if (o.snapshotsDir.empty()) {
                result.error = "--snapshots needs a folder, got ''";
                break;
            }
        } else if (arg == "--ui-snapshots") {
            if (!value(o.uiSnapshotsDir))
                break;
            if (o.uiSnapshotsDir.empty()) {
                result.error = "--ui-snapshots needs a folder, got ''";
                break;
            }
        } else if (arg == "--snapshot-every") {
            double s = 0;
            if (!value(v))
                break;
            // Below a millisecond two pictures would share a name.
            if (!ParseDouble(v, s) || s < 0.001) {
                result.error = "--snapshot-every needs game seconds of at least 0.001, got '" + v + "'";
                break;
            }
            o.snapshotEvery = s;
            // snapshotEvery has a default, so its value cannot tell whether the option was given:
            // "--snapshot-every 1" looks the same as no option at all.
            snapshotEveryGiven = true;
        } else if (arg == "--secret-file") {
            if (!value(o.secretFile))
                break;
        } else if (arg == "--assets") {
            if (!value(o.assetsDir))
                break;
            if (o.assetsDir.empty()) {
                result.error = "--assets needs a folder, got ''";
                break;
            }
        } else {
            // Names must match exactly, so "--frames=5" and a bare word both end up here.
            result.error = "unknown argument '" + arg + "'";
            break;
        }
    }
    // Checked after the loop so that the two options may come in either order. Testing Ok() first
    // keeps an earlier error from being replaced. --ui-snapshots does not satisfy the check, as
    // the interval belongs to the battle pictures.
    if (result.Ok() && snapshotEveryGiven && o.snapshotsDir.empty()) {
        result.error = "--snapshot-every needs --snapshots DIR";
    }
    return result;
}

} // namespace app
