/*
 * Builds the marker's objects and plays its arrival as one tween sequence. Create wires the rings,
 * effects and label into the view's fields, OnEnable turns them into a new sequence held in _seq,
 * and Update rewrites the label every frame. _seq is what ties a switch-on to the one before it
 * and to the view's destruction.
 */
#include "game/battle/hud/abilities/UnitSelectionView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/hud/views/HudViews.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

void UnitSelectionView::OnEnable() {
    // Switching the view off does not stop its sequence, so an arrival cut short may still be
    // pending here and would compete with the new one for the same scale and colours.
    _seq->Kill(false);
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    transform()->SetLocalScale(engine::Vector3(StartScale));
    seq.Insert(Delay, engine::TransformTweens::DOScale(transform(), 1.0f, Duration).SetEase(kit::Ease::OutQuad));
    if (engine::GameObject* vfx = _vfx.Get()) {
        vfx->SetActive(false);
    }
    for (const engine::Ref<engine::Image>& image : _images) {
        if (engine::Image* live = image.Get()) {
            // Clears the ring at once. After an earlier arrival its alpha is 1, and it would
            // otherwise stay visible through the delay before fading in.
            seq.Insert(0.0f, engine::UiTweens::DOFade(live, 0.0f, 0.0f));
            seq.Insert(Delay, engine::UiTweens::DOFade(live, 1.0f, Duration).SetEase(kit::Ease::OutQuad));
        }
    }
    seq.OnComplete([this] {
        // Looked up again on completion, 0.05 + 0.25 = 0.3 seconds in, because the effects object
        // may be gone by then.
        if (engine::GameObject* vfx = _vfx.Get()) {
            vfx->SetActive(true);
        }
    });
    *_seq = seq;
}

void UnitSelectionView::Update() {
    if (engine::Text* text = _text.Get()) {
        const engine::Vector3 position = transform()->localPosition();
        text->SetText(kit::NumberFormat::Format(position.x, "F2") + " " + kit::NumberFormat::Format(position.y, "F2"));
    }
}

// The sequence calls back into the view: it must not outlive it.
void UnitSelectionView::OnDestroy() {
    _seq->Kill(false);
}

UnitSelectionView* UnitSelectionView::Create(engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView("UnitSelectionView", parent);
    root->SetSizeDelta(engine::Vector2(180.0f));
    auto* view = root->gameObject()->AddComponent<UnitSelectionView>();
    for (const char* ring : {"InnerRing", "OuterRing"}) {
        engine::Image* image = engine::UiFactory::CreateImage(ring, root);
        HudViews::Place(image->rectTransform(), engine::Vector2(0.0f),
                        engine::Vector2(std::string(ring) == "InnerRing" ? 120.0f : 180.0f));
        // Keeps the rings from catching taps meant for what lies beneath them.
        image->raycastTarget = false;
        view->_images.emplace_back(image);
    }
    engine::RectTransform* vfx = engine::UiFactory::CreateRect("_vfx", root);
    vfx->gameObject()->SetActive(false);
    view->_vfx = vfx->gameObject();
    engine::Text* text = engine::UiFactory::CreateText("_text", root, "");
    HudViews::Place(text->rectTransform(), engine::Vector2(0.0f, -120.0f), engine::Vector2(300.0f, 40.0f));
    view->_text = text;
    // OnEnable takes the rings from _images as they are when it runs, so one added after the view
    // is switched on would not fade until the next time.
    HudViews::EndView(root);
    return view;
}

} // namespace Game::Core::UI
