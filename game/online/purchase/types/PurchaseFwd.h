#pragma once

// Forward declarations of the vocabulary in game/online/purchase/types, for headers that only name its types.

namespace Game::Online {

struct PurchaseResult;
struct PurchaseResultSignal;

} // namespace Game::Online
