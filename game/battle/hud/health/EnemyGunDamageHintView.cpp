/*
 * Turns a hit on the player into one short flash of a marker image that points to the shooter.
 * Awake hides the markers and waits for the mission to start; the mission start then stores the
 * camera and subscribes to damage. Each hit whose source is a component goes from ShowHint, which
 * picks the marker with ChooseMarker, to Flash, which builds the tween. All three markers share
 * one playing flag, set in Flash and cleared by the tween's kill callback.
 */
#include "game/battle/hud/health/EnemyGunDamageHintView.h"

#include <exception>
#include <string>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

void EnemyGunDamageHintView::Inject(kit::DiContainer& container) {
    // Both lookups may give null, and the later steps test for it: without a bus the view stays
    // idle, without a controller it has no camera and ignores hits.
    _signalBus = container.TryResolve<kit::SignalBus>();
    _missionSceneController = container.TryResolve<MissionSceneController>();
}

void EnemyGunDamageHintView::Awake() {
    HudViews::InjectFromMission(*this, TemplateName);
    for (engine::Image* marker : {left.Get(), right.Get(), middle.Get()}) {
        if (marker != nullptr) {
            marker->gameObject()->SetActive(false);
        }
    }
    // On a bus that does not declare this signal the view never stores a camera or listens for
    // damage.
    if (_signalBus != nullptr && _signalBus->IsSignalDeclared<MissionStartedSignal>()) {
        *_missionStarted = _signalBus->Subscribe<MissionStartedSignal>([this] { OnMissionStarted(); });
    }
}

void EnemyGunDamageHintView::OnDestroy() {
    // Both handlers capture a bare `this`, so the subscriptions must end before the view is gone.
    _missionStarted->Dispose();
    _damageHeard->Dispose();
    for (kit::Sequence* sequence : {&*_leftDamageSequence, &*_rightDamageSequence, &*_middleDamageSequence}) {
        sequence->Kill();
    }
}

void EnemyGunDamageHintView::OnMissionStarted() {
    *_camera = _missionSceneController != nullptr ? _missionSceneController->MissionCamera() : nullptr;
    if (_signalBus == nullptr || !_signalBus->IsSignalDeclared<Weapons::IPlayerHealthDamagedSignal>()) {
        return;
    }
    // One listener, whatever the number of missions the view has seen.
    *_damageHeard = _signalBus->Subscribe<Weapons::IPlayerHealthDamagedSignal>(
        [this](const Weapons::IPlayerHealthDamagedSignal& signal) {
            // A hit without a source, or from one that is no component, has no position to point
            // at and gives no hint.
            if (auto* source = signal.Operator().As<engine::Component>()) {
                ShowHint(source->transform()->position());
            }
        });
}

engine::Image* EnemyGunDamageHintView::ChooseMarker(const engine::Camera& camera, engine::Vector3 position,
                                                    engine::Image* left, engine::Image* right, engine::Image* middle) {
    // The local point tells the side and whether the source is in front; the screen point only
    // tells whether it falls within the screen.
    const engine::Vector3 local = camera.transform()->InverseTransformPoint(position);
    const engine::Vector3 screen = camera.WorldToScreenPoint(position);
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    // The depth test is needed because a point behind the camera can still project to coordinates
    // inside the screen.
    if (local.z > 0.0f && screen.x >= 0.0f && screen.x <= width && screen.y >= 0.0f && screen.y <= height) {
        return middle;
    }
    // The comparison is strict: with the camera at the origin looking along +z, (30, 0, -100)
    // gives right, while (0, 0, -100) has x = 0 and gives left.
    return local.x > 0.0f ? right : left;
}

void EnemyGunDamageHintView::ShowHint(engine::Vector3 sourcePosition) {
    engine::Camera* camera = _camera->Get();
    if (camera == nullptr) {
        return;
    }
    engine::Image* marker = ChooseMarker(*camera, sourcePosition, left.Get(), right.Get(), middle.Get());
    if (marker == nullptr) {
        return;
    }
    // The marker is not null here, so an unset field cannot match it by accident.
    kit::Sequence& sequence = marker == left.Get()    ? *_leftDamageSequence
                              : marker == right.Get() ? *_rightDamageSequence
                                                      : *_middleDamageSequence;
    // An exception ends here as a log entry instead of travelling out through the signal's
    // dispatch.
    try {
        Flash(marker, sequence);
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("The enemy gun damage hint failed: ") + error.what());
    }
}

void EnemyGunDamageHintView::Flash(engine::Image* marker, kit::Sequence& sequence) {
    // The hit is dropped, not queued, whichever marker is flashing.
    if (*_isDamageSequencePlaying) {
        return;
    }
    *_isDamageSequencePlaying = true;
    // The callbacks run later, when the image or the view may be destroyed, so they hold Refs and
    // test them instead of keeping raw pointers.
    engine::Ref<engine::Image> image(marker);
    engine::Ref<EnemyGunDamageHintView> self(this);
    kit::Sequence flash = kit::Tweens::Sequence();
    flash.SetTarget(marker);
    // Alpha goes to zero as the marker is switched on, so the fade starts from transparent
    // whatever the last flash left. Both fades together take 0.05 + 0.5 = 0.55 seconds.
    flash.AppendCallback([image] {
        if (engine::Image* shown = image.Get()) {
            shown->gameObject()->SetActive(true);
            engine::Color colour = shown->color();
            colour.a = 0.0f;
            shown->SetColor(colour);
        }
    });
    flash.Append(engine::UiTweens::DOFade(marker, 1.0f, FadeInDuration));
    flash.Append(engine::UiTweens::DOFade(marker, 0.0f, FadeOutDuration));
    flash.AppendCallback([image] {
        if (engine::Image* shown = image.Get()) {
            shown->gameObject()->SetActive(false);
        }
    });
    flash.OnKill([self] {
        if (EnemyGunDamageHintView* view = self.Get()) {
            *view->_isDamageSequencePlaying = false;
        }
    });
    // Kept in the marker's own slot so that OnDestroy can kill a flash still running.
    sequence = flash;
}

EnemyGunDamageHintView* EnemyGunDamageHintView::Create(engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView(TemplateName, parent);
    // Anchors from 0 to 1 with a zero size delta make the root fill its parent.
    root->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    root->SetSizeDelta(engine::Vector2(0.0f));
    auto* view = root->gameObject()->AddComponent<EnemyGunDamageHintView>();
    const engine::Vector2 size(160.0f, 480.0f);
    engine::Image* leftMarker = engine::UiFactory::CreateImage("left", root);
    HudViews::Place(leftMarker->rectTransform(), engine::Vector2(-460.0f, 0.0f), size);
    engine::Image* rightMarker = engine::UiFactory::CreateImage("right", root);
    HudViews::Place(rightMarker->rectTransform(), engine::Vector2(460.0f, 0.0f), size);
    engine::Image* middleMarker = engine::UiFactory::CreateImage("middle", root);
    HudViews::Place(middleMarker->rectTransform(), engine::Vector2(0.0f, 0.0f), engine::Vector2(480.0f, 480.0f));
    // Awake hides the markers through these fields, so they must be set before the view is first
    // switched on.
    view->left = leftMarker;
    view->right = rightMarker;
    view->middle = middleMarker;
    HudViews::EndView(root);
    return view;
}

} // namespace Game::Core::UI
