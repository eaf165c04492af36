/*
 * Builds and animates a target marker made of four arrows and two ring images. Create assembles
 * the hierarchy with its container hidden. ActivateCrosshair shows the container and plays a 0.4
 * second entrance, whose last callback hands over to an endless loop, and DeactivateCrosshair
 * stops both and plays an exit that hides the container again. The two sequences and the two call
 * flags live in _state: seq holds whichever of entrance or exit is current, loopSeq the loop.
 */
#include "game/battle/hud/aim/AimSelectionView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/util/scene/EngineExtensions.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

namespace {

// Length in seconds of each entrance and exit tween. The latest tween starts at 0.15, so both
// sequences reach their callback at 0.15 + 0.25 = 0.40 seconds; a longer Step delays the loop and
// the hiding alike.
constexpr float Step = 0.25f;

void SetScale(engine::Transform* transform, float scale) {
    if (transform) {
        transform->SetLocalScale(engine::Vector3(scale));
    }
}

// Lets a missing image turn into a null transform, which SetScale then ignores.
engine::Transform* TransformOf(engine::Component* component) {
    return component ? component->transform() : nullptr;
}

} // namespace

void AimSelectionView::SetPosition(engine::Vector3 worldPosition) {
    if (engine::Transform* root = _rootTransform.Get()) {
        root->SetPosition(worldPosition);
    }
}

// Shows or hides the marker at once, without an entrance or exit. The loop is killed after seq
// because the entrance's closing callback is what starts a loop.
void AimSelectionView::SetState(bool show) {
    _state->seq.Kill(true);
    _state->loopSeq.Kill(true);
    if (engine::GameObject* container = _container.Get()) {
        container->SetActive(show);
    }
}

void AimSelectionView::ActivateCrosshair() {
    if (_state->activateWasCalled) {
        return;
    }
    // Only the callback at the end of the exit lowers this flag, so repeated calls while the
    // marker is up return early and leave the running animation alone.
    _state->activateWasCalled = true;
    if (engine::GameObject* container = _container.Get()) {
        container->SetActive(true);
    }
    // Killed before the start pose is written, so that an older sequence cannot go on changing the
    // values set below.
    _state->seq.Kill(true);
    engine::CanvasGroup* arrows = _arrowsGroup.Get();
    engine::Transform* arrowsTransform = _arrowsContainer.Get();
    engine::Image* inner = _crosshair1.Get();
    engine::Image* outer = _crosshair2.Get();
    if (arrows) {
        arrows->SetAlpha(0.0f);
    }
    EngineExtensions::SetAlpha(inner, 0.0f);
    SetScale(TransformOf(inner), 0.0f);
    SetScale(TransformOf(outer), 1.34f);
    EngineExtensions::SetAlpha(outer, 0.0f);

    // Times are absolute within the sequence, so the parts overlap: arrows run from 0.01 to 0.26,
    // the inner ring from 0.10 to 0.35, the outer from 0.15 to 0.40. The arrows are given no start
    // scale; after a finished exit they grow from the 0.15 it left them at.
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    seq.Insert(0.01f, engine::TransformTweens::DOScale(arrowsTransform, 1.0f, Step).SetEase(kit::Ease::InQuad));
    seq.Insert(0.01f, engine::UiTweens::DOFade(arrows, 1.0f, Step).SetEase(kit::Ease::InQuad));
    seq.Insert(0.1f, engine::TransformTweens::DOScale(TransformOf(inner), 1.0f, Step));
    seq.Insert(0.1f, engine::UiTweens::DOFade(inner, 1.0f, Step));
    seq.Insert(0.15f, engine::TransformTweens::DOScale(TransformOf(outer), 1.0f, Step));
    seq.Insert(0.15f, engine::UiTweens::DOFade(outer, 0.6f, Step));
    seq.AppendCallback([this] { PlayLoopingSequence(); });
    _state->seq = seq;
}

// One round lasts a second: the arrows' alpha drops to 0 at once, then scale and both fades start
// together, the outer ring reaching 0.25 halfway. Restart begins each round from the start values
// again instead of playing backwards.
void AimSelectionView::PlayLoopingSequence() {
    _state->loopSeq.Kill(true);
    engine::CanvasGroup* arrows = _arrowsGroup.Get();
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    seq.Append(engine::UiTweens::DOFade(arrows, 0.0f, 0.0f));
    seq.Append(engine::TransformTweens::DOScale(_arrowsContainer.Get(), 0.85f, 1.0f).SetEase(kit::Ease::InOutQuad));
    seq.Join(engine::UiTweens::DOFade(arrows, 1.0f, 1.0f).SetEase(kit::Ease::InOutQuad));
    seq.Join(engine::UiTweens::DOFade(_crosshair2.Get(), 0.25f, 0.5f).SetEase(kit::Ease::InOutQuad));
    seq.SetLoops(-1, kit::LoopType::Restart);
    _state->loopSeq = seq;
}

void AimSelectionView::DeactivateCrosshair() {
    if (_state->deactivateWasCalled) {
        return;
    }
    _state->deactivateWasCalled = true;
    _state->seq.Kill(true);
    _state->loopSeq.Kill(false);
    engine::CanvasGroup* arrows = _arrowsGroup.Get();
    engine::Transform* arrowsTransform = _arrowsContainer.Get();
    engine::Image* inner = _crosshair1.Get();
    engine::Image* outer = _crosshair2.Get();
    // The loop can be stopped at any point of its round, so arrows and alphas jump to the
    // entrance's end values first and the exit looks the same each time. Arrows caught at scale
    // 0.9, for example, go back to 1 before shrinking to 0.15.
    SetScale(arrowsTransform, 1.0f);
    if (arrows) {
        arrows->SetAlpha(1.0f);
    }
    EngineExtensions::SetAlpha(inner, 1.0f);
    EngineExtensions::SetAlpha(outer, 0.6f);

    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    seq.Insert(0.01f, engine::TransformTweens::DOScale(arrowsTransform, 0.15f, Step).SetEase(kit::Ease::InQuad));
    seq.Insert(0.01f, engine::UiTweens::DOFade(arrows, 0.0f, Step).SetEase(kit::Ease::InQuad));
    seq.Insert(0.1f, engine::TransformTweens::DOScale(TransformOf(inner), 0.0f, Step));
    seq.Insert(0.1f, engine::UiTweens::DOFade(inner, 0.0f, Step));
    seq.Insert(0.1f, engine::TransformTweens::DOScale(TransformOf(outer), 0.0f, Step));
    seq.Insert(0.15f, engine::UiTweens::DOFade(outer, 0.0f, Step));
    // Both flags are lowered only here, so a second deactivation during the 0.4 seconds of the
    // exit is ignored, and the next activation can play in full.
    seq.AppendCallback([this] {
        _state->activateWasCalled = false;
        _state->deactivateWasCalled = false;
        if (engine::GameObject* container = _container.Get()) {
            container->SetActive(false);
        }
    });
    _state->seq = seq;
}

// The callbacks capture this, so neither sequence may outlive the view.
void AimSelectionView::OnDestroy() {
    _state->seq.Kill(false);
    _state->loopSeq.Kill(false);
}

AimSelectionView* AimSelectionView::Create(engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView(TemplateName, parent);
    auto* view = root->gameObject()->AddComponent<AimSelectionView>();
    engine::RectTransform* container = engine::UiFactory::CreateRect("_container", root);
    // Position and visibility sit on separate objects: SetPosition moves this inner rect, while
    // showing and hiding switch the container around it.
    engine::RectTransform* placed = engine::UiFactory::CreateRect("_rootTransform", container);
    engine::RectTransform* arrows = engine::UiFactory::CreateRect("_arrowsContainer", placed);
    HudViews::Place(arrows, engine::Vector2(0.0f), engine::Vector2(220.0f));
    auto* group = arrows->gameObject()->AddComponent<engine::CanvasGroup>();
    const engine::Vector2 arrowAt[] = {{0.0f, 90.0f}, {90.0f, 0.0f}, {0.0f, -90.0f}, {-90.0f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        engine::Image* arrow = engine::UiFactory::CreateImage("Arrow" + std::to_string(i), arrows);
        HudViews::Place(arrow->rectTransform(), arrowAt[i], engine::Vector2(28.0f));
        arrow->raycastTarget = false;
    }
    engine::Image* inner = engine::UiFactory::CreateImage("_crosshair1", placed);
    HudViews::Place(inner->rectTransform(), engine::Vector2(0.0f), engine::Vector2(96.0f));
    inner->raycastTarget = false;
    engine::Image* outer = engine::UiFactory::CreateImage("_crosshair2", placed);
    HudViews::Place(outer->rectTransform(), engine::Vector2(0.0f), engine::Vector2(160.0f));
    outer->raycastTarget = false;
    container->gameObject()->SetActive(false);
    view->_container = container->gameObject();
    view->_rootTransform = placed;
    view->_arrowsContainer = arrows;
    view->_arrowsGroup = group;
    view->_crosshair1 = inner;
    view->_crosshair2 = outer;
    HudViews::EndView(root);
    return view;
}

} // namespace Game::Core::UI
