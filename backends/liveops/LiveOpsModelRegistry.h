#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "backends/liveops/LiveOpsModel.h"
#include "kit/reflect/TypeBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace backends {

// Which class makes the records of each model kind. The service's own kinds
// ("InventoryItem", "StoreItem", "StoreSlot", "StorePage", "Store",
// "GameOffer", "CooldownLogic", "LimitPerPeriodLogic", "AbTest", and
// "Record" for plain records) are there from the start; the game registers
// its models over them before the content loads:
//
//     client.Models().Register<MyItem>("MyItem");
//
// A record of a kind nobody registered is made as the nearest registered kind
// its model extends (the content says which), so its service fields still
// read.
class LiveOpsModelRegistry {
public:
    struct Kind {
        std::function<std::unique_ptr<LiveOpsModel>()> create;
        const kit::TypeInfo* type = nullptr;
        // The object as `type` describes it.
        std::function<void*(LiveOpsModel&)> exact;
    };

    LiveOpsModelRegistry();

    template <class T>
    void Register(const std::string& modelName) {
        static_assert(std::is_base_of_v<LiveOpsModel, T> && !std::is_abstract_v<T>,
                      "a live-ops model derives from LiveOpsModel and can be made");
        Add(modelName, Kind{[] { return std::make_unique<T>(); }, &kit::TypeOf<T>(),
                            [](LiveOpsModel& model) -> void* { return static_cast<T*>(&model); }});
    }

    const Kind* Find(const std::string& modelName) const;

private:
    void Add(const std::string& modelName, Kind kind);
    std::map<std::string, Kind> _kinds;
};

} // namespace backends
