#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/liveops/LiveOpsAvailability.h"
#include "backends/liveops/LiveOpsProtocol.h"

namespace backends {

// The service's kinds of record. A content file declares its own model kinds
// on top of these ("MyItem" extends "InventoryItem"), and the service
// understands a record by the kind its model comes down to.
enum class LiveOpsServiceKind {
    Record,
    InventoryItem,
    StoreItem,
    StoreSlot,
    StorePage,
    Store,
    GameOffer,
    CooldownLogic,
    LimitPerPeriodLogic,
    AbTest,
};

// The content the service hands out, read from a folder (the shipped
// assets/LiveOps): the manifest "Content.json" names the deploy version, the
// model kinds and the record files; "Texts.json" and "Sprites.json" sit
// beside them and the templates in "Templates/". What the service checks
// purchases by is kept typed; the rest goes to clients as it was written.
class LiveOpsServerContent {
public:
    static constexpr const char* ManifestName = "Content.json";
    static constexpr const char* TemplatesFolder = "Templates";

    struct Slot {
        std::string storeItem;
        LiveOpsLimitRule rule;
        // Other store items the slot sells, each under its own logic.
        std::map<std::string, LiveOpsLimitRule> alternatives;
    };
    struct Offer {
        std::string storeItem;
        int64_t startsAt = 0;
        int64_t endsAt = 0;          // 0: no end date
        int64_t durationSeconds = 0; // 0: runs until its end date
        bool once = false;
    };
    struct StoreItem {
        LiveOpsPriceKind price = LiveOpsPriceKind::Free;
        std::string productId;
    };

    // The content of `folder`, or nothing with the one reason it is unusable
    // in `error` (the file and what is wrong in it).
    static std::unique_ptr<LiveOpsServerContent> Load(const std::string& folder, std::string& error);

    int64_t DeployVersion() const { return _deployVersion; }
    // The whole content as clients read it.
    const std::string& AnswerText() const { return _answer; }

    bool HasInventoryItem(const std::string& id) const { return _stackLimits.count(id) > 0; }
    // 0: no limit.
    int64_t StackLimit(const std::string& id) const;
    const StoreItem* FindStoreItem(const std::string& id) const;
    const Slot* FindSlot(const std::string& id) const;
    const Offer* FindOffer(const std::string& id) const;
    const std::map<std::string, Offer>& Offers() const { return _offers; }
    // The number of variants of a test; nothing for an unknown one.
    std::optional<int> TestVariants(const std::string& id) const;

    // A template's text; nothing for a name that is not a template's.
    const std::string* Asset(const std::string& name) const;

private:
    struct Reader;

    int64_t _deployVersion = 0;
    std::string _answer;
    std::map<std::string, int64_t> _stackLimits;
    std::map<std::string, StoreItem> _storeItems;
    std::map<std::string, Slot> _slots;
    std::map<std::string, Offer> _offers;
    std::map<std::string, int> _tests;
    std::map<std::string, std::string> _assets;
};

} // namespace backends
