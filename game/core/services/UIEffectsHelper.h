#pragma once

#include <vector>

#include "game/core/pools/objectpooling/ObjectPool.h"
#include "game/core/services/UIVertex.h"

namespace Game::Core {

// What the UI mesh effects share: one pool of vertex lists for the run.
class UIEffectsHelper {
public:
    using VertexList = std::vector<UIVertex>;
    static Lumarth::ObjectPooling::ObjectPool<VertexList>& VertexListPool();
};

} // namespace Game::Core
