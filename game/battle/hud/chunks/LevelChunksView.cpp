/*
 * Keeps a pool of nodes that grows but never shrinks, and redraws it at each level start. The
 * signal handler chooses between showing and hiding the row; for a mission of chunks it calls
 * InitializeItems, which first tops up the pool through InstantiateItems and then sets every
 * node's look. The subscription made in Awake lasts until the object is destroyed, so a hidden row
 * still hears the signal that brings it back.
 */
#include "game/battle/hud/chunks/LevelChunksView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/chunks/LevelChunkViewItem.h"
#include "game/battle/hud/views/HudViews.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core {

void LevelChunksView::Inject(kit::DiContainer& container) {
    _state->bus = container.TryResolve<kit::SignalBus>();
}

void LevelChunksView::Awake() {
    UI::HudViews::InjectFromMission(*this, TemplateName);
    if (kit::SignalBus* bus = _state->bus) {
        _state->subscriptions.Add(bus->Subscribe<LevelStartedSignal>(
            [this](const LevelStartedSignal& signal) { OnLevelStarted(signal); }));
    }
    gameObject()->SetActive(false);
}

LevelChunkViewItem* LevelChunksView::Item(size_t index) const {
    return index < ItemCount() ? (*_state->items)[index].Get() : nullptr;
}

void LevelChunksView::OnLevelStarted(const LevelStartedSignal& signal) {
    const LevelRuntimeConfig* level = signal.RuntimeConfig.get();
    // A missing config counts as one chunk, which also guarantees that level is not null inside
    // the branch below.
    const int chunks = level ? level->MissionChunkCount : 1;
    if (chunks >= 2) {
        InitializeItems(chunks, level->ChunkIndex);
        gameObject()->SetActive(true);
    } else {
        gameObject()->SetActive(false);
    }
}

void LevelChunksView::InstantiateItems(int count) {
    State& state = *_state;
    LevelChunkViewItem* first = _levelChunkItem.Get();
    if (!first) {
        return;
    }
    // The template node itself becomes item 0: a first mission of three chunks makes two copies,
    // and a later one of two chunks makes none.
    if (!state.items) {
        state.items.emplace();
        state.items->reserve(static_cast<size_t>(count));
        state.items->emplace_back(first);
    }
    while (static_cast<int>(state.items->size()) < count) {
        // The copy may start with whatever look the first node has by now; InitializeItems sets
        // every node afterwards. Sharing the parent lets the layout group line them up.
        engine::GameObject* copy = engine::Object::Instantiate(first->gameObject(), first->transform()->parent());
        state.items->emplace_back(copy->GetComponent<LevelChunkViewItem>());
    }
}

void LevelChunksView::InitializeItems(int chunkCount, int currentIndex) {
    InstantiateItems(chunkCount);
    if (!_state->items) {
        return;
    }
    using State = LevelChunkViewItem::ChunkState;
    const auto& items = *_state->items;
    // Goes over the whole pool, not just chunkCount, to hide nodes left from a longer mission.
    // With three nodes, chunkCount 2 and currentIndex 1, node 0 is complete with a stem, node 1
    // active without one, and node 2 hidden.
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        LevelChunkViewItem* item = items[static_cast<size_t>(i)].Get();
        if (!item) {
            continue;
        }
        item->SetActive(i < chunkCount);
        const State state = i < currentIndex ? State::complete : i == currentIndex ? State::active : State::inactive;
        item->InitializeChunkItem(state, i + 1 == chunkCount);
    }
}

LevelChunksView* LevelChunksView::Create(engine::Transform* parent) {
    engine::RectTransform* root = UI::HudViews::BeginView(TemplateName, parent);
    root->SetSizeDelta(engine::Vector2(600.0f, 60.0f));
    auto* row = root->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The layout group only positions the nodes; their own size of 90 by 48 is kept.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    auto* view = root->gameObject()->AddComponent<LevelChunksView>();
    view->_levelChunkItem = LevelChunkViewItem::Create(root);
    UI::HudViews::EndView(root);
    return view;
}

} // namespace Game::Core
