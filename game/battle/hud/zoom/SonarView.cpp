#include "game/battle/hud/zoom/SonarView.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/tasks/CoroutineRunner.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

void SonarView::Inject(kit::DiContainer& container) { _state->uiManager = container.TryResolve<UIManager>(); }

void SonarView::OnEnable() {
    HudViews::InjectFromLatest(*this, "SonarView");
    if (_state->uiManager) {
        auto routine = [this]() { return FollowZoomPanel(); };
        Game::Core::CoroutineRunner::Of(*this).Start(routine, "SonarView");
    }
}

kit::Task<> SonarView::FollowZoomPanel() {
    IZoomPanel* zoomPanel = nullptr;
    for (;;) {
        const HudViews::ScreenLookup found = HudViews::LookUpScreen(*_state->uiManager, false, zoomPanel, "SonarView");
        if (found == HudViews::ScreenLookup::NotRegistered) {
            co_return;
        }
        if (found == HudViews::ScreenLookup::Found) {
            break;
        }
        co_await kit::NextFrame();
    }
    _state->maxFov = zoomPanel->MaxZoom();
    _state->minFov = zoomPanel->MinZoom();
    _state->disposable = zoomPanel->CurrentFov().Subscribe([this](float fov) { OnFieldOfView(fov); });
}

void SonarView::OnFieldOfView(float fov) {
    const State& state = *_state;
    const float multiplier =
        state.minFov == state.maxFov
            ? LowestMultiplier
            : LowestMultiplier + std::clamp((fov - state.maxFov) / (state.minFov - state.maxFov), 0.0f, 1.0f);
    if (engine::Material* material = _sonarMat.Get()) {
        material->SetFloat(MultiplierProperty, multiplier);
    }
}

void SonarView::OnDisable() { _state->disposable.Dispose(); }

SonarView* SonarView::Create(engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView("SonarView", parent);
    auto* view = root->gameObject()->AddComponent<SonarView>();
    view->_sonarMat = engine::Material::Create(nullptr);
    HudViews::EndView(root);
    return view;
}

} // namespace Game::Core::UI
