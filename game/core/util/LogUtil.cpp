/*
 * Wraps a feature's message in colour markup and sends it to the kit log as info or error. Format
 * joins the pieces, taking the name from ToString and the colour from ColorOf, which computes each
 * colour once and then serves it from a map kept for the whole process.
 */
#include "game/core/util/LogUtil.h"

#include <map>

#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"
#include "kit/core/Log.h"
#include "kit/dotnet/SeededRandom.h"

namespace Game::Core {

std::string_view ToString(LogContext context) {
    switch (context) {
    case LogContext::BonusMission:
        return "BonusMission";
    case LogContext::RewardsCalendar:
        return "RewardsCalendar";
    case LogContext::AutoBattle:
        return "AutoBattle";
    case LogContext::InfiniteOffer:
        return "InfiniteOffer";
    }
    // Only a value cast from outside the enum gets here.
    return "Unknown";
}

std::string LogUtil::ColorOf(LogContext context) {
    static std::map<LogContext, std::string> colours;
    auto found = colours.find(context);
    if (found != colours.end()) {
        return found->second;
    }
    // Seeded by the context's value, so a feature keeps its colour from run to run.
    kit::SeededRandom random(static_cast<int>(context));
    // The order of the three draws is part of the result: swapping them would change every
    // feature's colour.
    const float hue = static_cast<float>(random.NextDouble());
    // Maps a draw from 0 up to 1 onto 0.2 to 0.7, so 0.5 gives 0.45.
    const float saturation = static_cast<float>(random.NextDouble() * 0.5 + 0.2);
    // Stays between 0.9 and 1.0, so 0.5 gives 0.95 and all colours are bright.
    const float brightness = static_cast<float>(random.NextDouble() * 0.1 + 0.9);
    engine::Color colour = engine::Color::HSVToRGB(hue, saturation, brightness);
    colour.a = 1.0f;
    auto hex = engine::ColorUtility::ToHtmlStringRGB(colour);
    return colours.emplace(context, hex).first->second;
}

std::string LogUtil::Format(LogContext context, std::string_view message) {
    std::string text = "<color=#";
    text += ColorOf(context);
    text += ">[";
    text += ToString(context);
    text += "]: ";
    text += message;
    text += "</color>";
    return text;
}

void LogUtil::Log(LogContext context, std::string_view message) { kit::Log::Info(Format(context, message)); }

void LogUtil::LogError(LogContext context, std::string_view message) { kit::Log::Error(Format(context, message)); }

} // namespace Game::Core
