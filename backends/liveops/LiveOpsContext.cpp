/*
 * Answers the records' questions from the state they share: ids and texts through the content in
 * use, purchases and amounts from the player's maps, where a missing entry reads as none.
 */
#include "backends/liveops/LiveOpsContext.h"

#include <cmath>

#include "backends/liveops/LiveOpsContent.h"
#include "kit/core/MainLoop.h"

namespace backends {

const LiveOpsModel* LiveOpsContext::Find(const std::string& id) const {
    return content ? content->Find(id) : nullptr;
}

std::string LiveOpsContext::Text(const std::string& key) const {
    return content ? content->Text(key, language) : key;
}

int64_t LiveOpsContext::Now() const {
    // With server time 1000 set at real time 20.0, a call at 23.7 gives 1003. A negative
    // difference counts as 0, so the result does not fall below the last server time.
    const double since = _loop.GetTime().realtimeSinceStartup - _realtimeAtServerTime;
    return _serverTime + static_cast<int64_t>(std::floor(since > 0.0 ? since : 0.0));
}

void LiveOpsContext::SetServerTime(int64_t serverTime) {
    _serverTime = serverTime;
    _realtimeAtServerTime = _loop.GetTime().realtimeSinceStartup;
}

LiveOpsUsage LiveOpsContext::Usage(const std::string& slot, const std::string& storeItem) const {
    auto it = player.usage.find(LiveOpsPlayerState::UsageKey(slot, storeItem));
    return it == player.usage.end() ? LiveOpsUsage{} : it->second;
}

int32_t LiveOpsContext::Amount(const std::string& item) const {
    auto it = player.inventory.find(item);
    return it == player.inventory.end() ? 0 : it->second;
}

} // namespace backends
