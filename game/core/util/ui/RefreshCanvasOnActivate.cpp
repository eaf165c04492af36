/*
 * On each enable of an object with a canvas, waits briefly, then gives the canvas its own sorting
 * order and forces a canvas update.
 */
#include "game/core/util/ui/RefreshCanvasOnActivate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/core/util/tasks/CoroutineRunner.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {

void RefreshCanvasOnActivate::OnEnable() {
    if (!GetComponent<engine::Canvas>()) {
        return;
    }
    auto routine = [this]() { return Refresh(); };
    CoroutineRunner::Of(*this).Start(routine, "RefreshCanvasOnActivate");
}

kit::Task<> RefreshCanvasOnActivate::Refresh() {
    // Taken before the wait and tested after it, since the canvas may be destroyed meanwhile; the
    // component itself isn't used after the wait.
    engine::Ref<engine::Canvas> canvas(GetComponent<engine::Canvas>());
    co_await kit::Delay(0.01);
    if (canvas) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(2000);
        engine::Canvas::ForceUpdateCanvases();
    }
}

} // namespace Game::Core
