/*
 * Starts a coroutine on each enable that yields twice and then forces an immediate rebuild of the
 * layout group found in Awake.
 */
#include "game/core/util/ui/LayoutGroupUpdater.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {

void LayoutGroupUpdater::Awake() {
    _layoutGroup = GetComponent<engine::LayoutGroup>();
}

void LayoutGroupUpdater::OnEnable() {
    auto routine = [this]() { return RebuildLater(); };
    CoroutineRunner::Of(*this).Start(routine, "LayoutGroupUpdater");
}

kit::Task<> LayoutGroupUpdater::RebuildLater() {
    // The component may be destroyed during the yields, so this reference is tested before any
    // member is read.
    engine::Ref<LayoutGroupUpdater> self(this);
    co_await kit::Yield();
    co_await kit::Yield();
    if (self && _layoutGroup) {
        if (engine::RectTransform* rect = _layoutGroup->rectTransform()) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        }
    }
}

} // namespace Game::Core
