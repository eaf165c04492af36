#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "backends/liveops/LiveOpsAvailability.h"
#include "kit/core/CoreFwd.h"

namespace backends {

class LiveOpsContent;
class LiveOpsModel;

// A player's objects as the service last answered them, with what this
// client changed since.
struct LiveOpsPlayerState {
    struct Offer {
        int64_t activatedAt = 0;
        int64_t endsAt = 0; // 0: no end
        bool purchased = false;
        bool active = false; // as the service saw it
    };
    std::map<std::string, int32_t> inventory;  // item id -> amount
    std::map<std::string, LiveOpsUsage> usage; // "<slot>|<store item>" -> purchases
    std::map<std::string, int> tests;          // test id -> variant index
    std::map<std::string, Offer> offers;       // offer id -> its run for this player

    static std::string UsageKey(const std::string& slot, const std::string& storeItem) {
        return slot + "|" + storeItem;
    }
};

// What the client shares with the records it made: the content in use, the
// player's objects, the language and the service's time. One per client;
// records hold it weakly, so a record outliving its client reads nothing.
class LiveOpsContext {
public:
    explicit LiveOpsContext(kit::MainLoop& loop) : _loop(loop) {}

    std::shared_ptr<const LiveOpsContent> content;
    // The deploy before, kept until the next one: views made from it may
    // still read their records while they are rebuilt.
    std::shared_ptr<const LiveOpsContent> previous;
    LiveOpsPlayerState player;
    std::string language = "en";

    const LiveOpsModel* Find(const std::string& id) const;
    std::string Text(const std::string& key) const;

    // Unix seconds of the service's clock: its time at the last answer, plus
    // the loop's real time since.
    int64_t Now() const;
    void SetServerTime(int64_t serverTime);

    LiveOpsUsage Usage(const std::string& slot, const std::string& storeItem) const;
    int32_t Amount(const std::string& item) const;

private:
    kit::MainLoop& _loop;
    int64_t _serverTime = 0;
    double _realtimeAtServerTime = 0.0;
};

} // namespace backends
