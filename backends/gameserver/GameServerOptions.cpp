/*
 * Turns the command line into server settings and reads the sign-in secret from its file. Parse
 * stops at the first mistake and reports it in the result's error text. LoadSecret is a separate
 * step for after a successful Parse, since it opens the path Parse has stored.
 */
#include "backends/gameserver/GameServerOptions.h"

#include <fstream>
#include <sstream>

namespace backends {

std::string GameServerCommandLine::Usage() {
    return "usage: game_server --db FILE [--port N] [--secret-file FILE]\n"
           "                   [--force-below VERSION] [--recommend-below VERSION] [--update-url URL]\n"
           "  --db FILE               the SQLite file holding accounts, storage and leaderboards\n"
           "  --port N                loopback port to listen on (default 0: any free port)\n"
           "  --secret-file FILE      the sign-in secret shared with the game's sign-in stand-ins\n"
           "  --force-below VERSION   game versions below this must update\n"
           "  --recommend-below VER   game versions below this are asked to update\n"
           "  --update-url URL        the store page handed back by the update check\n";
}

GameServerOptionsResult GameServerCommandLine::Parse(const std::vector<std::string>& args) {
    GameServerOptionsResult result;
    UpdatePolicy policy;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help lifts the need for --db, but the loop goes on, so an unknown argument after it is
        // still an error.
        if (arg == "--help" || arg == "-h") {
            result.options.help = true;
            continue;
        }
        const bool takesValue = arg == "--db" || arg == "--port" || arg == "--secret-file" || arg == "--force-below" ||
                                arg == "--recommend-below" || arg == "--update-url";
        if (!takesValue) {
            result.error = "unknown argument '" + arg + "'";
            return result;
        }
        if (i + 1 >= args.size()) {
            result.error = arg + " needs a value";
            return result;
        }
        // Moves past the value so the loop does not read it as an option. An option given twice
        // keeps its last value.
        const std::string& value = args[++i];
        if (arg == "--db") {
            result.options.settings.databasePath = value;
        } else if (arg == "--port") {
            // The order matters: at most five digits are let through to stoi, so it can neither
            // throw nor overflow. "-1" fails the digit test, while "70000" passes it and fails the
            // range.
            if (value.empty() || value.size() > 5 || value.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(value) > 65535) {
                result.error = "--port must be a number from 0 to 65535";
                return result;
            }
            result.options.settings.port = std::stoi(value);
        } else if (arg == "--secret-file") {
            result.options.secretFile = value;
        } else if (arg == "--force-below" || arg == "--recommend-below") {
            // Comparing a value with itself only tests its form: text that is no version, such as
            // "latest", gives no result.
            if (!UpdatePolicy::CompareVersions(value, value)) {
                result.error = arg + " must be a dotted version such as 1.4.2";
                return result;
            }
            (arg == "--force-below" ? policy.forceBelow : policy.recommendBelow) = value;
        } else {
            policy.updateUrl = value;
        }
    }
    if (!result.options.help && result.options.settings.databasePath.empty()) {
        result.error = "--db is required";
        return result;
    }
    // Without any update option no policy is entered. Otherwise both platforms get the same one,
    // even if only one field is set.
    if (!policy.forceBelow.empty() || !policy.recommendBelow.empty() || !policy.updateUrl.empty()) {
        result.options.settings.updatePolicies[UpdateCheckPlatform::ANDROID] = policy;
        result.options.settings.updatePolicies[UpdateCheckPlatform::IOS] = policy;
    }
    return result;
}

bool GameServerCommandLine::LoadSecret(GameServerOptions& options, std::string& error) {
    // Having no secret file is no error; the settings keep the secret they had.
    if (options.secretFile.empty()) {
        return true;
    }
    std::ifstream in(options.secretFile, std::ios::binary);
    if (!in) {
        error = "cannot read the secret file '" + options.secretFile + "'";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string secret = text.str();
    // Only the end is trimmed, so a file saved with a final newline gives the same secret as one
    // without. Blanks at the start count as part of it.
    while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r' || secret.back() == ' ')) {
        secret.pop_back();
    }
    // Measured after trimming: 15 characters and a newline are refused. The message names the
    // file, not what it holds.
    if (secret.size() < 16) {
        error = "the secret file '" + options.secretFile + "' must hold at least 16 characters";
        return false;
    }
    options.settings.signInSecret = std::move(secret);
    return true;
}

} // namespace backends
