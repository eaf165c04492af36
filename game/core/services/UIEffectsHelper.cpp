/*
 * Creates the shared pool on first use and returns that same pool on later calls.
 */
#include "game/core/services/UIEffectsHelper.h"

namespace Game::Core {

Lumarth::ObjectPooling::ObjectPool<UIEffectsHelper::VertexList>& UIEffectsHelper::VertexListPool() {
    static auto pool = Lumarth::ObjectPooling::ObjectPool<VertexList>::CreatePool();
    return *pool;
}

} // namespace Game::Core
