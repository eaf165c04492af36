#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "kit/reactive/Observable.h"
#include "kit/reflect/ReflectFwd.h"

namespace backends {

// The analytics back ends the SDK forwards to; the game names them per event.
enum class AnalyticsProvider { PellanAnalytics = 0, GameAnalytics = 1, FirebaseAnalytics = 2, Adjust = 3 };

// The SDK's own item and transaction kinds.
enum class ItemType { soft_currency = 0, hard_currency = 1, consumable = 2, persistent = 3, other = 4, unknown = 5 };
enum class TransactionType { In = 0, Out = 1 };

// A parameter travels in its natural type: the providers tell an int from a
// long and a float from a double.
using AnalyticsValue = std::variant<bool, int32_t, int64_t, float, double, std::string>;
// In the order the caller added them; the providers see that order.
using AnalyticsValues = std::vector<std::pair<std::string, AnalyticsValue>>;

struct CustomAnalyticsEvent {
    std::string Name;
    AnalyticsValues Properties;
    std::optional<std::string> Type; // the event family
    std::vector<AnalyticsProvider> Providers;
    AnalyticsValues Context;
};

struct ItemTransactionEvent {
    std::string Level;
    std::string Item;
    ItemType ItemKind = ItemType::unknown;
    TransactionType Transaction = TransactionType::In;
    float NbUnits = 0.0f;
    float Balance = 0.0f;
    std::string Placement;
    std::optional<std::string> SubPlacement;
    std::optional<float> UnitCost;
    std::optional<std::string> CurrencyUsed;
    std::optional<std::string> LocalPurchaseCurrency;
    std::optional<std::string> PlacementId;
    AnalyticsValues Context;
};

// A fleet battle sends only its context; a mission chunk fills the rest.
struct GameStartedEvent {
    std::optional<std::string> Level;
    std::optional<std::string> LevelDefinitionId;
    std::optional<int32_t> LevelMoves;
    std::optional<int32_t> AdditionalMovesGranted;
    AnalyticsValues Properties;
    AnalyticsValues Context;
};

struct GameFinishedEvent {
    std::optional<std::string> Level;
    std::optional<bool> Status; // won
    std::optional<std::string> LevelDefinitionId;
    std::optional<int32_t> LevelMoves;
    std::optional<int32_t> AdditionalMovesGranted;
    std::optional<int32_t> MovesUsed;
    std::optional<int32_t> MovesLeft;
    AnalyticsValues Properties;
    AnalyticsValues Context;
};

struct FunnelEvent {
    std::string FunnelName;
    std::string StepName;
    int32_t StepPosition = 0;
    AnalyticsValues Context;
};

// The SDK's analytics. Sending never fails towards the game; events are
// buffered on the device and forwarded when the providers can take them.
class IPublisherAnalytics {
public:
    virtual ~IPublisherAnalytics() = default;

    virtual void TrackCustomEvent(const CustomAnalyticsEvent& event) = 0;
    virtual void TrackItemTransaction(const ItemTransactionEvent& event) = 0;
    virtual void TrackGameStarted(const GameStartedEvent& event) = 0;
    virtual void TrackGameFinished(const GameFinishedEvent& event) = 0;
    virtual void TrackFunnel(const FunnelEvent& event) = 0;

    // Raised for every game-finished event, after it was recorded.
    virtual kit::Observable<GameFinishedEvent> GameFinished() const = 0;
};

void Describe(kit::EnumBuilder<AnalyticsProvider>& e);
void Describe(kit::EnumBuilder<ItemType>& e);
void Describe(kit::EnumBuilder<TransactionType>& e);

} // namespace backends
