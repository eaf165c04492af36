/*
 * Gives torpedo heads a minimal flight that ends at the first collision, with one log notice
 * shared by the whole engine.
 */
#include "game/battle/weapons/projectiles/TorpedoHeadStandIn.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"

namespace Game::Weapons {
namespace {

// Fetched as an engine service, so the flag outlives a single torpedo and later launches find it
// already set.
struct TorpedoStandInNotice final : kit::LoopService {
    explicit TorpedoStandInNotice(kit::MainLoop& loop) { static_cast<void>(loop); }
    bool said = false;
};

} // namespace

void TorpedoHeadStandIn::OnLaunched() {
    auto& notice = gameObject()->engine().Service<TorpedoStandInNotice>();
    if (!notice.said) {
        notice.said = true;
        kit::Log::Info("TorpedoHeadStandIn is a stand-in: the torpedo is not built yet");
    }
}

void TorpedoHeadStandIn::OnCollision(const engine::Collision& collision) {
    static_cast<void>(collision);
    DeSpawn();
}

} // namespace Game::Weapons
