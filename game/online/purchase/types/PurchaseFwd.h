#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/online/purchase/types, for headers that only name its types.

namespace Game::Online {

struct PurchaseFlowEndedSignal;
struct PurchasePlacement;
enum class PurchaseRequestSource : int32_t;
struct PurchaseResult;
struct PurchaseResultSignal;

} // namespace Game::Online
