#include "game/core/flow/MetaSceneController.h"

#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {
namespace {

// The diorama shows a frame after the scene, once the scene's objects have
// settled. The controller may be gone by then; the diorama is checked again.
kit::Task<> ShowDioramaNextFrame(engine::Ref<IDioramaDisplay> diorama) {
    co_await kit::NextFrame();
    if (IDioramaDisplay* manager = diorama.Get()) {
        manager->OnShow();
    }
}

} // namespace

void MetaSceneController::OnAwake() {
    if (!PKSceneContext::HasContext(SceneContextType::Meta)) {
        kit::Log::Error("The Meta scene controller woke before the meta container exists");
        return;
    }
    PKSceneContext::Inject(static_cast<SceneController&>(*this), SceneContextType::Meta);
    FindDioramaManager();
}

void MetaSceneController::FindDioramaManager() {
    // The diorama registers itself in the meta container when it wakes,
    // which may be after this controller did.
    if (!_dioramaManager.Get()) {
        IDioramaDisplay* found = nullptr;
        if (PKSceneContext::TryResolveUsingDi<IDioramaDisplay>(SceneContextType::Meta, found)) {
            _dioramaManager = found;
        }
    }
}

void MetaSceneController::OnSceneShow(SceneType origin) {
    SceneController::OnSceneShow(origin);
    FindDioramaManager();
    ShowDioramaNextFrame(_dioramaManager).Forget();
}

void MetaSceneController::OnSceneHide(SceneType target) {
    SceneController::OnSceneHide(target);
    FindDioramaManager();
    if (IDioramaDisplay* manager = _dioramaManager.Get()) {
        manager->OnHide();
    }
}

} // namespace Game::Core
