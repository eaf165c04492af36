#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "kit/dotnet/NumberFormat.h"

namespace Game::Core {

enum class GameLogLevel : int32_t { Info = 0, Warning = 1, Error = 2, Disabled = 3 };

// The log wrapper the screen and audio frameworks write through: tagged
// warnings and errors, filtered by one global level.
class GameLog {
public:
    // Development builds see everything from Info up, release builds from
    // Warning up. Called when the game starts, before the first scene.
    static void Initialize(bool developmentBuild);
    static void SetLogLevel(GameLogLevel level);
    static GameLogLevel LogLevel();

    template <typename T>
    static void LogWarning(std::string_view tag, const T& message, const void* context = nullptr) {
        WriteWarning(tag, ToText(message), context);
    }
    template <typename T>
    static void LogError(std::string_view tag, const T& message, const void* context = nullptr) {
        WriteError(tag, ToText(message), context);
    }

    static std::string GetTagText(std::string_view tag);
    // Colour tags are not applied on devices; the text comes back as it was.
    static std::string GetColoredText(std::string_view colour, std::string_view text);

    // A message is any value: null text reads "Null", numbers are written in the
    // invariant culture whatever the device's language.
    static std::string ToText(std::nullptr_t) { return "Null"; }
    static std::string ToText(const char* text) { return text ? std::string(text) : "Null"; }
    static std::string ToText(std::string_view text) { return std::string(text); }
    static std::string ToText(const std::string& text) { return text; }
    static std::string ToText(bool value) { return value ? "True" : "False"; }
    template <typename T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
    static std::string ToText(T value) {
        return kit::NumberFormat::Format(value);
    }

private:
    static void WriteWarning(std::string_view tag, const std::string& message, const void* context);
    static void WriteError(std::string_view tag, const std::string& message, const void* context);
};

} // namespace Game::Core
