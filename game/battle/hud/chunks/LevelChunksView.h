#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Transform;
}
namespace Game {
struct LevelStartedSignal;
}

namespace Game::Core {

class LevelChunkViewItem;

// The row of chunk nodes of a mission made of several chunks: the chunks
// done, the one being played and those to come. Every level start draws it
// from the level's chunk count and index; a mission of one chunk hides it.
class LevelChunksView : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplateName = "LevelChunksView";

    // The node copied for every further chunk, and the first node itself.
    engine::Ref<LevelChunkViewItem> _levelChunkItem;

    void Inject(kit::DiContainer& container);

    void OnLevelStarted(const LevelStartedSignal& signal);
    void InitializeItems(int chunkCount, int currentIndex);
    void InstantiateItems(int count);

    // The nodes made so far; none before the first mission of two chunks.
    size_t ItemCount() const { return _state->items ? _state->items->size() : 0; }
    LevelChunkViewItem* Item(size_t index) const;

    // The row with its first node under `parent`.
    static LevelChunksView* Create(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override { _state->subscriptions.Dispose(); }

private:
    struct State {
        kit::SignalBus* bus = nullptr;
        std::optional<std::vector<engine::Ref<LevelChunkViewItem>>> items;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core
