/*
 * Makes the lens material wet on a signal and tweens it dry. Start dries the material and
 * subscribes, Wet replaces any running tween with a new one, and OnDestroy ends both the tween and
 * the subscription, whose callback holds this view.
 */
#include "game/battle/hud/periscope/PeriscopeLensView.h"

#include "engine/render/Material.h"
#include "engine/render/MaterialTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/services/MobilePostProcessingFeature.h"
#include "game/core/util/scene/RenderPipelineUtil.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

void PeriscopeLensView::Inject(kit::DiContainer& container) {
    _state->signalBus = container.TryResolve<kit::SignalBus>();
}

void PeriscopeLensView::Start() {
    // Done before the services are looked up, so the lens starts dry even without a signal bus.
    if (engine::Material* lens = _periscopeLensMat.Get()) {
        lens->SetFloat(VisibilityProperty, 0.0f);
    }
    HudViews::InjectFromMission(*this, TemplateName);
    if (kit::SignalBus* bus = _state->signalBus) {
        _state->wetness = bus->Subscribe<Weapons::RequestPeriscopeWetnessSignal>(
            [this](const Weapons::RequestPeriscopeWetnessSignal& signal) { Wet(signal.Duration); });
    }
}

void PeriscopeLensView::Wet(float duration) {
    if (!RenderPipelineUtil::IsRendererFeatureActive<MobilePostProcessingFeature>(nullptr, false)) {
        return;
    }
    engine::Material* lens = _periscopeLensMat.Get();
    if (!lens) {
        return;
    }
    // The old tween must stop before the value is set, or it would go on pulling the same property
    // down beside the new one.
    _state->seq1.Kill(false);
    lens->SetFloat(VisibilityProperty, 1.0f);
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(gameObject());
    // OutQuad dries fast and then slows: half way through the duration, 1 - 0.5 * 0.5 = 0.75 of
    // the way is done and the visibility is 0.25.
    seq.Append(engine::MaterialTweens::DOFloat(lens, VisibilityProperty, 0.0f, duration).SetEase(kit::Ease::OutQuad));
    _state->seq1 = seq;
}

void PeriscopeLensView::OnDestroy() {
    _state->seq1.Kill(false);
    _state->wetness.Dispose();
}

PeriscopeLensView* PeriscopeLensView::Create(engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView(TemplateName, parent);
    root->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    root->SetSizeDelta(engine::Vector2(0.0f));
    auto* view = root->gameObject()->AddComponent<PeriscopeLensView>();
    auto* material = engine::Material::Create(nullptr);
    material->SetName("PeriscopeLens");
    view->_periscopeLensMat = material;
    HudViews::EndView(root);
    return view;
}

} // namespace Game::Core::UI
