/*
 * Builds the tutorial overlay as a prefab and runs it from opening to closing. Opening blocks the
 * interface, returns controls left over from an earlier showing, fills the hint, attaches the
 * finger to the first live target and only then lifts the targets. While the screen lives, each
 * late update puts the lifted controls back over their placeholders. A tap on a step without a
 * control plays the pop-out sequence, whose completion reports the step through the properties'
 * callback and then through a signal. Sequences are kept in the shared state so that a later call
 * can end them.
 */
#include "game/battle/hud/tutorials/MetaTutorialScreen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIManager.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

using engine::TransformTweens;
using engine::UiTweens;

Lumarth::UIFramework::ScreenInfo MetaTutorialScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    // The builder stores each part it creates in the screen's own fields. Finger, hint and tap
    // text start inactive, and OnOpening switches on the ones the step needs.
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* screen = root.AddComponent<MetaTutorialScreen>();

        // The dimming takes every finger that misses a lifted control.
        engine::Image* dimming = engine::UiFactory::CreateImage("Dimming", rect);
        dimming->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        dimming->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
        dimming->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));

        engine::RectTransform* finger = engine::UiFactory::CreateRect("_callToActionView", rect);
        finger->SetSizeDelta(engine::Vector2(160.0f, 160.0f));
        screen->_callToActionView = finger;
        screen->_fingerSprites = {engine::Object::Create<engine::Sprite>("Tutorial_Finger_Up"),
                                  engine::Object::Create<engine::Sprite>("Tutorial_Finger_Down")};
        engine::Image* image =
            engine::UiFactory::CreateImage("_callToTheActionImage", finger, screen->_fingerSprites[0].Get());
        HudViews::Place(image->rectTransform(), engine::Vector2(60.0f, -60.0f), engine::Vector2(140.0f, 140.0f));
        // The finger becomes a child of the lifted control and lies over it, so its image must not
        // take the tap meant for that control.
        image->raycastTarget = false;
        screen->_callToTheActionImage = image;
        finger->gameObject()->SetActive(false);

        engine::RectTransform* hint = engine::UiFactory::CreateRect("_hint", rect);
        HudViews::Place(hint, engine::Vector2(0.0f, -600.0f), engine::Vector2(900.0f, 220.0f));
        screen->_hint = hint->gameObject();
        engine::Image* box = engine::UiFactory::CreateImage("_hintBoxTransform", hint);
        HudViews::Place(box->rectTransform(), engine::Vector2(0.0f), engine::Vector2(900.0f, 220.0f));
        box->SetColor(engine::Color(0.95f, 0.95f, 0.9f, 1.0f));
        box->raycastTarget = false;
        screen->_hintBoxTransform = box->rectTransform();
        engine::Text* label = engine::UiFactory::CreateText("_hintLabel", box->rectTransform(), "");
        HudViews::Place(label->rectTransform(), engine::Vector2(0.0f), engine::Vector2(860.0f, 180.0f));
        label->raycastTarget = false;
        screen->_hintLabel = label;
        hint->gameObject()->SetActive(false);

        engine::RectTransform* tap = engine::UiFactory::CreateRect("_hintContinue", rect);
        HudViews::Place(tap, engine::Vector2(0.0f, -820.0f), engine::Vector2(700.0f, 90.0f));
        screen->_hintContinue = tap->gameObject();
        engine::Text* tapText = engine::UiFactory::CreateText("_hintContinueTextTransform", tap, "Tap to continue");
        HudViews::Place(tapText->rectTransform(), engine::Vector2(0.0f), engine::Vector2(700.0f, 90.0f));
        tapText->raycastTarget = false;
        screen->_hintContinueTextTransform = tapText->rectTransform();
        tap->gameObject()->SetActive(false);
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when a tutorial first shows a step.
    info.LoadOnDemand = true;
    return info;
}

void MetaTutorialScreen::Inject(kit::DiContainer& container) {
    _state->signalBus = container.TryResolve<kit::SignalBus>();
    _state->uiManager = container.TryResolve<UIManager>();
}

void MetaTutorialScreen::OnOpening() {
    State& state = *_state;
    // The menu's own context is preferred, and the latest one serves when there is no menu
    // context. If neither gives a container, the bus and the manager keep their earlier values,
    // null on a first opening, which is why each use of them is checked.
    const SceneContextType scene =
        PKSceneContext::HasContext(SceneContextType::Meta) ? SceneContextType::Meta : SceneContextType::Latest;
    if (kit::DiContainer* container = PKSceneContext::GetContainerFor(scene)) {
        container->Inject(*this);
    }
    if (state.uiManager) {
        state.uiManager->RequestUIInteractionBlock(this);
        // Remembers that a block is outstanding, so that it is released once even though OnOpened,
        // OnClosed and OnDestroyed all run the same release.
        state.blocking = true;
    }
    // A reused screen starts with its hint in again.
    state.isOut = false;
    // Has to come before the new targets are lifted: it empties the list and sends earlier
    // controls home, and it also ends the old finger pulse.
    RemoveTargets();
    UpdateHint();
    const MetaTutorialScreenProperties* properties = Properties.get();
    engine::RectTransform* first = nullptr;
    if (properties) {
        // References whose control has been destroyed are skipped. With targets {dead, live} the
        // finger goes to the second, and with no live target the step is handled as a
        // tap-to-continue one.
        for (const engine::Ref<engine::RectTransform>& target : properties->Targets) {
            if (target) {
                first = target.Get();
                break;
            }
        }
    }
    engine::RectTransform* finger = _callToActionView.Get();
    if (first && finger) {
        // The finger is attached before the lift, so it travels with the control as its child. It
        // must also be in place before the pulse starts, because the lean is chosen from the
        // finger's position.
        finger->SetParent(first, false);
        finger->SetAnchoredPosition(engine::Vector2(0.0f));
        finger->gameObject()->SetActive(true);
        StartPulseWithSpriteSwap(_callToTheActionImage ? _callToTheActionImage->transform() : nullptr,
                                 _callToTheActionImage.Get(), FingerPulseSeconds, FingerPulseScale,
                                 _fingerSprites.size() > 0 ? _fingerSprites[0].Get() : nullptr,
                                 _fingerSprites.size() > 1 ? _fingerSprites[1].Get() : nullptr);
        if (_hintContinue) {
            _hintContinue->SetActive(false);
        }
    } else {
        if (finger) {
            finger->gameObject()->SetActive(false);
        }
        if (_hintContinue) {
            _hintContinue->SetActive(true);
        }
        PopInTapToSkip(_hintContinueTextTransform.Get(), 1.35f, 1.2f);
    }
    LiftTargets();
}

void MetaTutorialScreen::LiftTargets() {
    State& state = *_state;
    const MetaTutorialScreenProperties* properties = Properties.get();
    if (!properties) {
        return;
    }
    // Each control is recorded, replaced by a placeholder and moved under the screen. A control
    // that is gone or already a child of the screen is passed over, so listing one twice makes a
    // single entry.
    for (const engine::Ref<engine::RectTransform>& ref : properties->Targets) {
        engine::RectTransform* target = ref.Get();
        if (!target || target->parent() == transform()) {
            continue;
        }
        const bool lifted = std::any_of(state.targets.begin(), state.targets.end(),
                                        [target](const Target& entry) { return entry.transform.Get() == target; });
        if (lifted) {
            break;
        }
        engine::Transform* parent = target->parent();
        // Parent, local position and sibling index are read before the control moves, since
        // reparenting changes them and RemoveTargets needs the old values.
        Target entry;
        entry.transform = target;
        entry.originParent = parent;
        entry.localPos = target->localPosition();
        entry.childIndex = target->GetSiblingIndex();
        engine::RectTransform* dummy = engine::UiFactory::CreateRect(DummyName, nullptr);
        // A layout group sizes its children by their layout element, so the placeholder carries
        // the same preferred width to hold the neighbours in place.
        if (const auto* layout = target->GetComponent<engine::LayoutElement>()) {
            dummy->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredWidth(layout->preferredWidth());
        }
        entry.dummy = dummy->gameObject();
        // The second argument keeps the control's world position, so it does not jump on the
        // screen when its parent changes.
        target->SetParent(transform(), true);
        dummy->SetSizeDelta(target->sizeDelta());
        dummy->SetAnchorMin(target->anchorMin());
        dummy->SetAnchorMax(target->anchorMax());
        dummy->SetPivot(target->pivot());
        dummy->SetParent(parent, false);
        // The control has already left, so the placeholder takes the freed slot. Lifting index 1
        // of three children leaves two, and the placeholder at 1 restores the old order.
        dummy->SetSiblingIndex(entry.childIndex);
        dummy->SetAnchoredPosition(target->anchoredPosition());
        // Written last, so the recorded local position decides where the placeholder sits.
        dummy->SetLocalPosition(entry.localPos);
        state.targets.push_back(entry);
    }
    PlaceTargets();
}

// The placeholder is still laid out by the menu, so its world position is where the control would
// be now. If it has been destroyed, the recorded local position is converted through the old
// parent instead, and with both gone the control stays where it is.
void MetaTutorialScreen::PlaceTargets() {
    for (const Target& entry : _state->targets) {
        engine::RectTransform* target = entry.transform.Get();
        if (!target) {
            continue;
        }
        if (engine::GameObject* dummy = entry.dummy.Get()) {
            target->SetPosition(dummy->transform()->position());
        } else if (engine::Transform* parent = entry.originParent.Get()) {
            target->SetPosition(parent->TransformPoint(entry.localPos));
        }
    }
}

void MetaTutorialScreen::LateUpdate() {
    // Repeated in each late update so that a control follows its placeholder when the menu below
    // scrolls or is laid out again.
    PlaceTargets();
}

void MetaTutorialScreen::OnOpened() {
    if (_state->uiManager && _state->blocking) {
        _state->uiManager->RequestUIInteractionUnblock(this);
        _state->blocking = false;
    }
}

void MetaTutorialScreen::OnClosing() {
    // Controls return to the menu when closing begins, not when it has ended.
    RemoveTargets();
}

void MetaTutorialScreen::OnClosed() {
    // Releases the block if the screen closes before OnOpened ran. After a normal opening the flag
    // is already false and this does nothing.
    OnOpened();
}

void MetaTutorialScreen::OnDestroyed() {
    State& state = *_state;
    // The pulse's and the pop-out's callbacks capture this screen as a raw pointer, so the
    // sequences must not outlive it.
    state.seq.Kill(true);
    state.fingerSwap.Kill();
    state.seqBounce.Kill();
    state.seqHint.Kill();
    OnOpened();
}

void MetaTutorialScreen::RemoveTargets() {
    State& state = *_state;
    // The finger is a child of the first lifted control. It is taken back first, or it would go to
    // the menu together with that control.
    if (engine::RectTransform* finger = _callToActionView.Get()) {
        finger->SetParent(transform(), false);
        finger->gameObject()->SetActive(false);
    }
    state.seq.Kill(true);
    state.fingerSwap.Kill();
    // Put back in their order, so every old sibling index means what it did.
    for (auto it = state.targets.rbegin(); it != state.targets.rend(); ++it) {
        if (engine::GameObject* dummy = it->dummy.Get()) {
            // Out of the layout at once, not at the end of the frame.
            dummy->transform()->SetParent(nullptr, false);
            engine::Object::Destroy(dummy);
        }
        engine::RectTransform* target = it->transform.Get();
        engine::Transform* parent = it->originParent.Get();
        if (!target) {
            continue;
        }
        // Reparenting comes first because the sibling index and the local position only have
        // meaning under the old parent. With controls lifted from index 1 and then 2, index 2 is
        // restored first while the other's placeholder still holds slot 1. If the old parent is
        // gone, the control ends up without one.
        target->SetParent(parent, false);
        target->SetSiblingIndex(it->childIndex);
        target->SetLocalPosition(it->localPos);
    }
    state.targets.clear();
}

void MetaTutorialScreen::UpdateHint() {
    const MetaTutorialScreenProperties* properties = Properties.get();
    std::string text;
    if (properties) {
        // The first entry for the step wins. A step with no entry, or with an empty translation,
        // leaves the text empty: the box is hidden and no pop-in starts.
        const auto found = std::find_if(hints.begin(), hints.end(), [properties](const UpgradeHint& hint) {
            return hint.step == properties->Step;
        });
        if (found != hints.end()) {
            text = LocaHelper::GetText(found->locKey);
        }
    }
    if (text.empty()) {
        if (_hintBoxTransform) {
            _hintBoxTransform->gameObject()->SetActive(false);
        }
        return;
    }
    if (_hintBoxTransform) {
        _hintBoxTransform->gameObject()->SetActive(true);
    }
    if (_hintLabel) {
        _hintLabel->SetText(text);
    }
    PopInHint();
}

// The text is made transparent at once, the box grows from 0.25 s to 0.6 s, and the text fades in
// from 0.5 s to 1 s, so it appears as the box reaches full size.
void MetaTutorialScreen::PopInHint() {
    State& state = *_state;
    state.seqHint.Kill(true);
    if (_hint) {
        _hint->SetActive(true);
    }
    engine::Transform* box = _hintBoxTransform.Get();
    if (box) {
        box->SetLocalScale(engine::Vector3(0.0f));
    }
    kit::Sequence sequence = kit::Tweens::Sequence();
    if (engine::Text* label = _hintLabel.Get()) {
        sequence.Insert(0.0f, UiTweens::DOFade(label, 0.0f, 0.0f));
        sequence.Insert(0.5f, UiTweens::DOFade(label, 1.0f, 0.5f));
    }
    if (box) {
        sequence.Insert(0.25f, TransformTweens::DOScale(box, 1.0f, 0.35f).SetEase(kit::Ease::OutBack));
    }
    state.seqHint = sequence;
}

void MetaTutorialScreen::OnPointerDown(engine::PointerEventData&) {}

void MetaTutorialScreen::OnPointerUp(engine::PointerEventData&) {
    // The tap text is active only for steps without a control, so a tap elsewhere cannot finish a
    // step that points at one. The flag ignores further taps while the hint pops out.
    if (_hintContinue && _hintContinue->activeSelf() && !_state->isOut) {
        PopOutHint();
    }
}

void MetaTutorialScreen::PopOutHint() {
    State& state = *_state;
    state.isOut = true;
    state.seqHint.Kill(true);
    engine::Transform* box = _hintBoxTransform.Get();
    // A tap may arrive while the hint is still popping in, so box and text are both set to their
    // full state before they shrink and fade.
    if (box) {
        box->SetLocalScale(engine::Vector3(1.0f));
    }
    kit::Sequence sequence = kit::Tweens::Sequence();
    if (engine::Text* label = _hintLabel.Get()) {
        sequence.Insert(0.0f, UiTweens::DOFade(label, 1.0f, 0.0f));
        sequence.Insert(0.25f, UiTweens::DOFade(label, 0.0f, 0.15f));
    }
    if (box) {
        sequence.Insert(0.45f, TransformTweens::DOScale(box, 0.0f, 0.2f).SetEase(kit::Ease::InQuad));
    } else {
        // The box would end at 0.45 + 0.2 = 0.65 s. Without a box a pause of that length is
        // appended, so the step is not reported at once.
        sequence.AppendInterval(0.65f);
    }
    sequence.OnComplete([this] {
        if (_hint) {
            _hint->SetActive(false);
        }
        // This copy keeps the properties alive while the callback runs, even if the callback
        // closes the screen and the member is replaced. The step is copied out as well, for the
        // signal that follows.
        const std::shared_ptr<MetaTutorialScreenProperties> properties = Properties;
        if (!properties) {
            return;
        }
        const EMetaTutorialStep step = properties->Step;
        if (properties->OnStepFinished) {
            properties->OnStepFinished(step);
        }
        if (_state->signalBus) {
            _state->signalBus->TryFire(MetaSignals::TutorialStepTappedSignal(step));
        }
    });
    state.seqHint = sequence;
}

void MetaTutorialScreen::PopInTapToSkip(engine::Transform* target, float multiplier, float delay) {
    State& state = *_state;
    state.seqBounce.Kill(true);
    if (!target) {
        return;
    }
    // Scale zero hides the text for the delay while its object stays active, so a tap counts
    // before the text is seen. With a delay of 1.2 s it grows until 1.4 s and settles at normal
    // size at 1.65 s.
    target->SetLocalScale(engine::Vector3(0.0f));
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.AppendInterval(delay);
    sequence.Append(TransformTweens::DOScale(target, multiplier, 0.2f).SetEase(kit::Ease::InOutCubic));
    sequence.Append(TransformTweens::DOScale(target, 1.0f, 0.25f));
    state.seqBounce = sequence;
}

void MetaTutorialScreen::SetRotation(float fingerPositionX) {
    engine::Image* image = _callToTheActionImage.Get();
    if (!image) {
        return;
    }
    // On a width of 1080 the middle is 540: a finger at 200 turns by 30 degrees, one at 800 by
    // -30, and one at exactly 540 keeps the rotation it had.
    const float half = static_cast<float>(engine::Screen::width()) / 2.0f;
    if (fingerPositionX > half) {
        image->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -30.0f));
    } else if (fingerPositionX < half) {
        image->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 30.0f));
    }
}

void MetaTutorialScreen::StartPulseWithSpriteSwap(engine::Transform* transformButton, engine::Image* image,
                                                  float pulseTime, float scalePulse, engine::Sprite* sprite1,
                                                  engine::Sprite* sprite2) {
    State& state = *_state;
    if (engine::RectTransform* finger = _callToActionView.Get()) {
        SetRotation(finger->position().x);
    }
    if (!transformButton || !image) {
        return;
    }
    // The image stays off until the first sprite swap has completed, so the first pulse runs
    // unseen.
    image->SetEnabled(false);
    // The sequence callbacks are separate copies, so the flag is shared between them by pointer.
    // The image and sprites are held as references that are looked up again on each use.
    auto shown = std::make_shared<bool>(false);
    engine::Ref<engine::Image> imageRef(image);
    engine::Ref<engine::Sprite> first(sprite1);
    engine::Ref<engine::Sprite> second(sprite2);
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.Append(
        TransformTweens::DOScale(transformButton, engine::Vector3(scalePulse, scalePulse, 0.0f), pulseTime));
    sequence.Append(TransformTweens::DOScale(transformButton, engine::Vector3(1.0f, 1.0f, 0.0f), pulseTime));
    sequence.SetLoops(-1, kit::LoopType::Restart);
    // Runs after each out-and-back pulse. With 0.6 s each way, the first ends at 1.2 s, flips the
    // flag to true and shows the image at 1.8 s. The second ends at 2.4 s, flips it back and hides
    // the image at 3 s.
    sequence.OnStepComplete([this, shown, imageRef, first, second, pulseTime] {
        // The finger shows on every second loop.
        kit::Sequence swap = kit::Tweens::Sequence();
        swap.AppendInterval(pulseTime);
        swap.OnStart([shown, imageRef, first] {
            *shown = !*shown;
            if (engine::Image* live = imageRef.Get()) {
                live->SetSprite(first.Get());
            }
        });
        swap.OnComplete([shown, imageRef, second] {
            if (engine::Image* live = imageRef.Get()) {
                live->SetSprite(second.Get());
                live->SetEnabled(*shown);
            }
        });
        // The swap is a sequence of its own outside the pulse, so it is stored for RemoveTargets
        // and OnDestroyed to end separately.
        _state->fingerSwap = swap;
    });
    state.seq = sequence;
}

} // namespace Game::Core::UI
