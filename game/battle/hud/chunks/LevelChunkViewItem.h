#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Game::Core {

// One chunk's node of the chunk progress: to come, being played, or done
// (a done node keeps its to-come look under the tick), and the stem to the
// next node.
class LevelChunkViewItem : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplateName = "LevelChunkViewItem";

    enum class ChunkState : int32_t { inactive = 0, active = 1, complete = 2 };

    engine::Ref<engine::GameObject> _chunkInactive;
    engine::Ref<engine::GameObject> _chunkActive;
    engine::Ref<engine::GameObject> _chunkCompleted;
    engine::Ref<engine::GameObject> _chunkStem;

    void SetActive(bool active);
    void InitializeChunkItem(ChunkState state, bool isLastNode);

    // A node with its three looks and its stem under `parent`.
    static LevelChunkViewItem* Create(engine::Transform* parent);
};

} // namespace Game::Core
