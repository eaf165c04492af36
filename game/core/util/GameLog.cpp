/*
 * Filters tagged messages by one process-wide level and passes what remains to the kit log as a
 * single line. The templates in the header turn a value into text first, so that work is done even
 * for a message dropped here. Until Initialize or SetLogLevel runs, the level is Warning.
 */
#include "game/core/util/GameLog.h"

#include "kit/core/Log.h"

namespace Game::Core {
namespace {
GameLogLevel g_level = GameLogLevel::Warning;
} // namespace

void GameLog::Initialize(bool developmentBuild) {
    g_level = developmentBuild ? GameLogLevel::Info : GameLogLevel::Warning;
}

void GameLog::SetLogLevel(GameLogLevel level) { g_level = level; }
GameLogLevel GameLog::LogLevel() { return g_level; }

std::string GameLog::GetTagText(std::string_view tag) {
    std::string text;
    text.reserve(tag.size() + 3);
    text += '[';
    text += tag;
    text += "] ";
    return text;
}

std::string GameLog::GetColoredText(std::string_view, std::string_view text) { return std::string(text); }

void GameLog::WriteWarning(std::string_view tag, const std::string& message, const void*) {
    // The levels rise in strictness, so Error and Disabled both drop a warning.
    if (g_level == GameLogLevel::Info || g_level == GameLogLevel::Warning) {
        kit::Log::Warning(GetTagText(tag) + message);
    }
}

void GameLog::WriteError(std::string_view tag, const std::string& message, const void*) {
    if (g_level != GameLogLevel::Disabled) {
        kit::Log::Error(GetTagText(tag) + message);
    }
}

} // namespace Game::Core
