#include "game/battle/hud/abilities/SkipBombMiscIndicator.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/tasks/CoroutineRunner.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

void SkipBombMiscIndicator::Inject(kit::DiContainer& container) {
    _state->uiManager = container.TryResolve<UIManager>();
}

void SkipBombMiscIndicator::OnEnable() {
    HudViews::InjectFromLatest(*this, "SkipBombMiscIndicator");
    if (_state->uiManager) {
        auto routine = [this]() { return FollowZoomPanel(); };
        Game::Core::CoroutineRunner::Of(*this).Start(routine, "SkipBombMiscIndicator");
    }
}

kit::Task<> SkipBombMiscIndicator::FollowZoomPanel() {
    IZoomPanel* zoomPanel = nullptr;
    for (;;) {
        const HudViews::ScreenLookup found =
            HudViews::LookUpScreen(*_state->uiManager, true, zoomPanel, "SkipBombMiscIndicator");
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

void SkipBombMiscIndicator::OnFieldOfView(float fov) {
    const State& state = *_state;
    const float t = state.minFov == state.maxFov
                        ? 0.0f
                        : std::clamp((fov - state.minFov) / (state.maxFov - state.minFov), 0.0f, 1.0f);
    if (engine::RectTransform* stripes = _stripes.Get()) {
        const float height = (ScreenY * t + ScreenY + 1.0f) * _multiplier + ScreenY;
        stripes->SetSizeDelta(engine::Vector2(stripes->sizeDelta().x, height));
    }
    if (engine::Text* text = _text.Get()) {
        text->SetText(kit::NumberFormat::Format(150.0f - 120.0f * t, "F1"));
    }
}

void SkipBombMiscIndicator::OnDisable() { _state->disposable.Dispose(); }

SkipBombMiscIndicator* SkipBombMiscIndicator::Create(engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView("SkipBombMiscIndicator", parent);
    auto* view = root->gameObject()->AddComponent<SkipBombMiscIndicator>();
    engine::RectTransform* stripes = engine::UiFactory::CreateRect("_stripes", root);
    HudViews::Place(stripes, engine::Vector2(0.0f), engine::Vector2(60.0f, ScreenY));
    view->_stripes = stripes;
    engine::Text* text = engine::UiFactory::CreateText("_text", root, "");
    HudViews::Place(text->rectTransform(), engine::Vector2(80.0f, 0.0f), engine::Vector2(120.0f, 40.0f));
    view->_text = text;
    HudViews::EndView(root);
    return view;
}

} // namespace Game::Core::UI
