/*
 * Runs a compass marker: its colour, ship name, distance label and short animations. Distances are
 * stored as they arrive and written to the label while its container is switched on. Blinking,
 * flashing and the closing animation share one sequence in the state, so starting a blink or flash
 * completes whatever was running. Create builds a marker with its child objects and fills the
 * references that the other methods look up and check.
 */
#include "game/battle/hud/compass/CompassIndicatorView.h"

#include "engine/scene/GameObject.h"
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

namespace {
constexpr float FlashSeconds = 0.5f;
// The closing animation starts this many seconds into its sequence, and the marker grows to
// DestroyScale while it fades.
constexpr float DestroyAt = 0.26f;
constexpr float DestroyScale = 1.2f;
} // namespace

void CompassIndicatorView::SetShipName(const std::string& name) {
    if (engine::Text* label = _shipNameTxt.Get()) {
        label->SetText(name);
    }
}

// Distances that came in while the container was off were stored but not written, so showing it
// has to bring the label up to date.
void CompassIndicatorView::ShowDistanceMeter(bool show) {
    if (engine::GameObject* container = _distanceContainer.Get()) {
        container->SetActive(show);
    }
    if (show) {
        WriteDistance();
    }
}

// Red for an enemy, green otherwise. Both have alpha 1, so this also makes a faded image opaque
// again.
void CompassIndicatorView::SetBehaviorIndicator(bool isEnemy) {
    if (engine::Image* image = _indicationImage.Get()) {
        image->SetColor(isEnemy ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f) : engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    }
}

// Stores the value even while the meter is hidden, so that ShowDistanceMeter can write the latest
// one later.
void CompassIndicatorView::UpdateDistanceMeter(float distance) {
    _state->lastDistance = distance;
    if (engine::GameObject* container = _distanceContainer.Get(); container && container->activeSelf()) {
        WriteDistance();
    }
}

void CompassIndicatorView::WriteDistance() {
    State& state = *_state;
    engine::Text* label = _distanceTxt.Get();
    // Skips the formatting and the text change when the value is the one already shown. Without a
    // label, shownDistance stays as it was, so the value still counts as unwritten.
    if (!label || state.shownDistance == state.lastDistance) {
        return;
    }
    state.shownDistance = state.lastDistance;
    // One decimal: 123.46 is shown as "123.5 m".
    label->SetText(kit::NumberFormat::Format(state.lastDistance, "f1") + " m");
}

void CompassIndicatorView::BlinkIndicator(int count) {
    // Completes the running animation instead of dropping it, so an earlier blink ends by
    // restoring full alpha and the new one starts from there.
    _state->seq.Kill(true);
    engine::Image* image = _indicationImage.Get();
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(gameObject());
    seq.Append(engine::UiTweens::DOFade(image, 0.0f, FadeSeconds));
    // With Yoyo a loop is one leg, out or back, so a count of 2 is one full blink.
    seq.SetLoops(count, kit::LoopType::Yoyo);
    engine::Ref<engine::Image> marker = image;
    // An odd count ends on the faded leg: 3 goes out, back, out. Setting alpha to 1 leaves the
    // marker visible either way.
    seq.OnComplete([marker] {
        if (engine::Image* live = marker.Get()) {
            live->SetColor(live->color().WithAlpha(1.0f));
        }
    });
    _state->seq = seq;
}

void CompassIndicatorView::TriggerFlash() {
    _state->seq.Kill(true);
    engine::Ref<engine::GameObject> flash = _flashParticle.Get();
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(gameObject());
    // Switches the flash on through a Ref looked up when the callback runs, since the object may
    // be gone by then; the second callback switches it off after FlashSeconds.
    seq.AppendCallback([flash] {
        if (engine::GameObject* live = flash.Get()) {
            live->SetActive(true);
        }
    });
    seq.AppendInterval(FlashSeconds);
    seq.AppendCallback([flash] {
        if (engine::GameObject* live = flash.Get()) {
            live->SetActive(false);
        }
    });
    _state->seq = seq;
}

// Unlike the blink and the flash, this doesn't complete a sequence that is still active but adds
// to it. A new one is made when none is active.
void CompassIndicatorView::DestroyIndicator() {
    if (!_state->seq.IsActive()) {
        _state->seq = kit::Tweens::Sequence();
        _state->seq.SetTarget(gameObject());
    }
    kit::Sequence& seq = _state->seq;
    seq.Insert(DestroyAt,
               engine::TransformTweens::DOScale(transform(), DestroyScale, FadeSeconds).SetEase(kit::Ease::OutQuint));
    seq.Insert(DestroyAt,
               engine::UiTweens::DOFade(_indicationImage.Get(), 0.0f, FadeSeconds).SetEase(kit::Ease::OutQuint));
    engine::Ref<engine::GameObject> marker = gameObject();
    // Appended after both tweens, so in a new sequence the marker goes off at 0.26 s plus
    // FadeSeconds. The object is switched off, not destroyed.
    seq.AppendCallback([marker] {
        if (engine::GameObject* live = marker.Get()) {
            live->SetActive(false);
        }
    });
    // Set at once, while the animation has yet to play.
    _state->isDestroyed = true;
}

CompassIndicatorView* CompassIndicatorView::Create(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView(name, parent);
    root->SetSizeDelta(engine::Vector2(28.0f, 28.0f));
    auto* view = root->gameObject()->AddComponent<CompassIndicatorView>();

    engine::Image* image = engine::UiFactory::CreateImage("_indicationImage", root);
    HudViews::Place(image->rectTransform(), engine::Vector2(0.0f), engine::Vector2(28.0f, 28.0f));
    image->raycastTarget = false;

    // The distance text gets a container of its own, so the meter can be hidden without touching
    // the icon or the name.
    engine::RectTransform* distance = engine::UiFactory::CreateRect("_distanceContainer", root);
    HudViews::Place(distance, engine::Vector2(0.0f, -34.0f), engine::Vector2(160.0f, 32.0f));
    engine::Text* distanceText = engine::UiFactory::CreateText("_distanceTxt", distance, "");
    // Anchors from corner to corner with a zero size delta make the text fill the container's 160
    // by 32.
    distanceText->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    distanceText->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
    distanceText->SetFontSize(24.0f);

    engine::Text* nameText = engine::UiFactory::CreateText("_shipNameTxt", root, "");
    HudViews::Place(nameText->rectTransform(), engine::Vector2(0.0f, 30.0f), engine::Vector2(200.0f, 28.0f));
    nameText->SetFontSize(20.0f);

    engine::RectTransform* flash = engine::UiFactory::CreateRect("_flashParticle", root);
    // Starts off, since TriggerFlash is what switches it on.
    flash->gameObject()->SetActive(false);

    view->_indicationImage = image;
    view->_rectTransform = root;
    view->_distanceContainer = distance->gameObject();
    view->_distanceTxt = distanceText;
    view->_shipNameTxt = nameText;
    view->_flashParticle = flash->gameObject();
    // Left switched off: markers are copies of it, switched on when placed.
    return view;
}

} // namespace Game::Core::UI
