/*
 * Turns times and numbers into shop text, looks up badges in the live-ops content, and finds the
 * live-ops client for the views. The helpers keep no state: the texts depend only on their
 * argument, and the client is looked up again on each call, first through the project's start-up
 * object and then through the main loop.
 */
#include "game/meta/shop/liveops/GameUtils.h"

#include "backends/liveops/LiveOpsClient.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/meta/shop/liveops/LiveOpsInitWrapper.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"

namespace Game::Meta::Shop {

// For 90061 the parts are 1 day, 1 hour, 1 minute and 1 second. Division truncates toward zero, so
// a negative total gives no positive part and the text stays empty.
std::string GameUtils::FormatTime(int64_t totalSeconds) {
    const int64_t days = totalSeconds / 86400;
    const int64_t hours = totalSeconds % 86400 / 3600;
    const int64_t minutes = totalSeconds % 3600 / 60;
    const int64_t seconds = totalSeconds % 60;
    std::string text;
    if (days >= 1) {
        text += std::to_string(days) + "d ";
    }
    if (hours > 0) {
        text += std::to_string(hours) + "h ";
    }
    if (minutes > 0) {
        text += std::to_string(minutes) + "m ";
    }
    if (seconds > 0) {
        text += std::to_string(seconds) + "s";
    }
    // Every part but the seconds ends in a space, so 3600 would read "1h " without this.
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// The first match in the client's list order wins when several badges share a type.
const BadgeInfo* GameUtils::FindBadgeInfo(const backends::LiveOpsClient& client, backends::LiveOpsSlotType slotType) {
    if (slotType == backends::LiveOpsSlotType::Default) {
        return nullptr;
    }
    for (const BadgeInfo* badge : client.List<BadgeInfo>()) {
        if (badge->Type == slotType) {
            return badge;
        }
    }
    return nullptr;
}

std::string GameUtils::FormatNumberWithCommas(int64_t number) {
    // Through the unsigned magnitude, so the lowest 64-bit number has one too.
    uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    std::string digits = std::to_string(magnitude);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 + 1);
    // The first group takes the one to three digits left over. For 1234567 that is 1, giving "1"
    // and then ",234" and ",567"; for 100000 it is a full 3, so no comma leads the text.
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits, 0, lead);
    for (size_t at = lead; at < digits.size(); at += 3) {
        text += ',';
        text.append(digits, at, 3);
    }
    return number < 0 ? "-" + text : text;
}

LiveOpsInitWrapper* GameUtils::LiveOps() {
    LiveOpsInitWrapper* wrapper = nullptr;
    // The pointer starts as null, and that is what the caller gets when nothing is resolved.
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, wrapper);
    return wrapper;
}

backends::LiveOpsClient* GameUtils::Client() {
    if (LiveOpsInitWrapper* wrapper = LiveOps()) {
        return wrapper->Client();
    }
    // Without the game's start-up (a tool, a benchmark) the engine's own
    // client, when one was made.
    kit::MainLoop* loop = kit::MainLoop::Current();
    return loop ? loop->FindService<backends::LiveOpsClient>() : nullptr;
}

} // namespace Game::Meta::Shop
