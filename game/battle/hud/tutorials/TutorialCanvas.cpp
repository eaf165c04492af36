/*
 * Leads the player through the first mission's lesson: torpedo one ship, turn the view to the
 * other, zoom in and sink that one too. Start orders the two ships by their angle from the view,
 * and Update then compares ships, camera yaw and field of view with flags that let each step pass
 * once. A passed step clears the old hint before the next is shown, and reports itself to
 * analytics with the time since the timer was last set. The finger hints share one finger object
 * and the sequences in _tweens, so a new hint has to end the previous one's tweens first.
 */
#include "game/battle/hud/tutorials/TutorialCanvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/math/Ray.h"
#include "engine/math/Vectors.h"
#include "engine/math/Rotations.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/mission/KillCamController.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/TorpedoTypeConverter.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIManager.h"
#include "game/menus/common/ButtonBase.h"
#include "game/online/analytics/AnalyticsDictionary.h"
#include "game/online/analytics/PKAnalytics.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Core {

namespace {

constexpr const char* CanvasWho = "TutorialCanvas";
// Runs after every other hook, so the blow it makes lethal is the one the
// other hooks have already shaped.
constexpr int LethalHookPriority = 2147483647;
constexpr float RadiansToDegrees = 57.29578f;

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent.transform());
    return child;
}

// Tolerates links that are unset or whose object is gone, so callers can switch optional parts
// without checking them.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Angle in degrees between the camera's forward axis and the line to the ship, whichever side it
// is on: 0 straight ahead, 90 abeam, 180 behind.
float AngleFromView(const engine::Camera& camera, const Units::Ship& ship) {
    const engine::Vector3 forward = camera.transform()->forward();
    const engine::Vector3 toShip = ship.transform()->position() - camera.transform()->position();
    const float lengths = engine::Vectors::Magnitude(forward) * engine::Vectors::Magnitude(toShip);
    // A ship at the camera's own position has no direction; it counts as dead ahead, which also
    // avoids a division by zero.
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1, for which acos would give NaN, and a NaN would
    // spoil the comparison of the two ships.
    const float cosine = std::clamp(glm::dot(forward, toShip) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * RadiansToDegrees;
}

} // namespace

// Makes the canvas and its parts in code and links them up. The sprite order matters: entry 0 is
// the pressed finger and entry 1 the raised one, as PressStep and the fire button's pulse expect.
TutorialCanvas* TutorialCanvas::Build(engine::GameObject& object) {
    engine::Transform* root = object.transform();
    engine::Image* finger = engine::UiFactory::CreateImage("Finger2", root);
    engine::GameObject* joystick = engine::UiFactory::CreateRect("FakeJoystick", root)->gameObject();
    engine::Transform* handle = engine::UiFactory::CreateRect("Handle", joystick->transform());
    engine::Image* prompt = engine::UiFactory::CreateImage("TutorialPromptContainer", root);
    engine::Text* text = engine::UiFactory::CreateText("TutorialPromptText", prompt->transform(), "");
    auto* canvas = object.AddComponent<TutorialCanvas>();
    canvas->finger2 = finger->gameObject();
    canvas->finger2Image = finger;
    canvas->finger2Sprites = {engine::Ref<engine::Sprite>(engine::Object::Create<engine::Sprite>("Tutorial_Finger_Down")),
                              engine::Ref<engine::Sprite>(engine::Object::Create<engine::Sprite>("Tutorial_Finger_Up"))};
    canvas->fakeJoystick = joystick;
    canvas->fakeJoystickHandle = handle;
    canvas->pressCircle = Child(object, "PressCircle");
    canvas->arrows = Child(object, "Arrows");
    canvas->tutorialPromptContainer = prompt;
    canvas->tutorialPromptText = text;
    // The prompt stays inactive until TriggerTextPrompt first needs it.
    prompt->gameObject()->SetActive(false);
    return canvas;
}

void TutorialCanvas::Inject(kit::DiContainer& container) {
    // A service that can't be resolved only switches off the hints or steps that need it: the
    // other methods check these links before they use them.
    _signalBus = container.TryResolve<kit::SignalBus>();
    _sceneController = container.TryResolve<MissionSceneController>();
    _ownershipHandler = container.TryResolve<Weapons::OwnershipHandler>();
    _uiManager = container.TryResolve<UIManager>();
    _streamProvider = container.TryResolve<Weapons::IPreHealthOperationStreamProvider>();
}

Units::Ship* TutorialCanvas::ShipTarget1() const { return _target1.Get(); }
Units::Ship* TutorialCanvas::ShipTarget2() const { return _target2.Get(); }

void TutorialCanvas::Awake() {
    if (!UI::HudViews::InjectFromMission(*this, CanvasWho)) {
        return;
    }
    if (_signalBus) {
        _signalHandles->Add(_signalBus->Subscribe<CoreSignals::TutorialVisibilitySignal>(
            [this](const CoreSignals::TutorialVisibilitySignal& signal) { _isVisible = signal.IsVisible; }));
        // The kill camera takes the view over, so whatever hint is showing is cleared.
        _signalHandles->Add(_signalBus->Subscribe<CoreSignals::KillCamRequestSignal>([this] { HideAll(); }));
        _signalHandles->Add(_signalBus->Subscribe<LevelStartedSignal>([this] { OnLevelStarted(); }));
    }
    if (_streamProvider) {
        *_healthOperationStreamHandle = _streamProvider->Subscribe(
            [this](const Weapons::IHealthOperationInfo& info) { OnPreHealthOperation(info); }, LethalHookPriority);
    }
}

void TutorialCanvas::Start() {
    if (_sceneController) {
        _cam = _sceneController->MissionCamera();
        if (_cam) {
            _camRotateTransform = _cam->transform();
        }
    }
    // Needs the camera found above, since the ships are told apart by their angle from it.
    if (!GetShipTargets()) {
        // The rest of the start is skipped: the zoom control is left as it
        // is and no section after the first runs.
        kit::Log::Error(WrongShipCountMessage);
        return;
    }
    HideAll();
    // The first section's length counts from here, unless SetTimer restarts the clock later.
    _timer = engine::Time::unscaledTime();
    _isVisible = true;
    // The zoom control stays off until the player has turned to the second ship, when Update
    // switches it on.
    ToggleZoomUi(false);
}

// Succeeds only with a camera and exactly two ships in the scene. On failure _targetsChosen is not
// set, and Update then does nothing beyond placing a finger it is still waiting to place.
bool TutorialCanvas::GetShipTargets() {
    std::vector<Units::Ship*> ships = engine::Object::FindObjectsOfType<Units::Ship>();
    if (ships.size() != 2 || !_cam) {
        return false;
    }
    const float first = AngleFromView(*_cam, *ships[0]);
    const float second = AngleFromView(*_cam, *ships[1]);
    // The ship closer to the middle of the view becomes the first target. With angles of 10 and 60
    // degrees that is ships[0]; equal angles give ships[1].
    Units::Ship* nearer = first < second ? ships[0] : ships[1];
    _target1 = nearer;
    _target2 = nearer == ships[0] ? ships[1] : ships[0];
    _targetsChosen = true;
    return true;
}

bool TutorialCanvas::IsSunk(const engine::Ref<Units::Ship>& target) {
    // A ship whose object was removed is as good as sunk for the lesson.
    return !target || target->IsLinerStopped();
}

void TutorialCanvas::OnPreHealthOperation(const Weapons::IHealthOperationInfo& info) const {
    Weapons::IHealthOperationData* data = info.OperationData();
    Weapons::IHaveHealthPoints* receiver = info.Receiver();
    // Only a blow is made lethal; a heal must stay a heal, or a repair would
    // sink the ship it mends.
    if (data == nullptr || receiver == nullptr || dynamic_cast<Weapons::IDamageOperationData*>(data) == nullptr) {
        return;
    }
    // The amount is the negative of the receiver's base health, so 500 base points give -500
    // whatever the blow was worth before, enough to take a full-health ship to zero.
    data->SetAmount(-receiver->BaseHealthPoints());
}

void TutorialCanvas::OnLevelStarted() {
    PointFireButton();
    Track("section_shoot_start", 2);
    // The prompt appears 1.5 seconds after the level starts and stays for 3 seconds between its
    // two animations.
    TriggerTextPrompt(LocaHelper::GetText("tutorial_message_1"), 1.5f, 3.0f);
}

// The panel may not be open yet, so the request is kept in a flag; the first attempt is made at
// once and Update repeats it each frame until it is settled.
void TutorialCanvas::PointFireButton() {
    _waitingForFirePanel = true;
    TryPlaceFingerOnFireButton();
}

void TutorialCanvas::TryPlaceFingerOnFireButton() {
    // Without a UI manager the panel can never be found, so the request is dropped instead of
    // being retried for ever.
    if (!_uiManager) {
        _waitingForFirePanel = false;
        return;
    }
    UI::IGunFirePanel* panel = nullptr;
    const UI::HudViews::ScreenLookup found = UI::HudViews::LookUpScreen(*_uiManager, false, panel, CanvasWho);
    // The flag stays set here, which is what makes Update try again next frame.
    if (found == UI::HudViews::ScreenLookup::NotYet) {
        return;
    }
    // From here the request is settled, found or not, and is not tried again until PointFireButton
    // is called anew.
    _waitingForFirePanel = false;
    if (found == UI::HudViews::ScreenLookup::NotRegistered || panel == nullptr) {
        return;
    }
    if (finger2) {
        finger2->SetActive(true);
        finger2->transform()->SetPosition(panel->FireButton().transform()->position());
        StartPulseWithSpriteSwap(finger2->transform(), finger2Image.Get(), FirePulseSeconds, FirePulseScale,
                                 finger2Sprites[0].Get(), finger2Sprites[1].Get());
        finger2->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 53.0f));
    }
    if (_signalBus) {
        // A new subscription replaces the one an earlier pointing made.
        *_torpedoFiredHandle = _signalBus->Subscribe<Weapons::IAmmoFiredSignal>(
            [this](const Weapons::IAmmoFiredSignal& signal) {
                Weapons::Ammo* ammo = signal.Ammo();
                // Only a torpedo fired by the player counts. Enemy shots and the player's guns
                // leave the finger pointing at the button.
                if (ammo == nullptr || !_ownershipHandler ||
                    !_ownershipHandler->IsOwnedBy(Weapons::OwnerRef::KeyOf(ammo),
                                                  Player::PlayerConstants::PlayerOwnershipKey) ||
                    !Weapons::TorpedoTypeConverter::IsTorpedoType(ammo->Identifier())) {
                    return;
                }
                OnTorpedoLaunched(signal);
            });
    }
}

// Clears the hint after a launch by the player. If the first ship is already sunk and the player
// has not zoomed, the launch may also skip the zoom step: a torpedo headed for the second ship
// shows that the player found it unaided.
void TutorialCanvas::OnTorpedoLaunched(const Weapons::IAmmoFiredSignal& signal) {
    Weapons::Ammo* ammo = signal.Ammo();
    if (!cameraZoomed && target1Hit && ammo != nullptr && _target2 && _target2->HurtBox() != nullptr) {
        const engine::Ray ray(ammo->transform()->position(), ammo->transform()->forward());
        engine::RaycastHit hit;
        // Tests the straight line from the torpedo along its heading against the second ship's
        // hurt box alone, up to TorpedoAimDistance, so another object in between doesn't matter.
        if (_target2->HurtBox()->Raycast(ray, hit, TorpedoAimDistance)) {
            // Setting both flags keeps Update from running the zoom step afterwards, which would
            // point at the fire button again and report the zoom section as finished.
            cameraZoomed = true;
            _isSecondShipShotAt = true;
        }
    }
    HideAll();
}

void TutorialCanvas::Update() {
    if (_waitingForFirePanel) {
        TryPlaceFingerOnFireButton();
    }
    if (_waitingForZoomPanel) {
        TryPlaceFingerOnZoomPanel();
    }
    if (!_targetsChosen) {
        return;
    }
    // While the tutorial is hidden no step is checked. Progress made meanwhile is not lost: a ship
    // sunk in that time still counts on the first visible frame.
    if (!_isVisible) {
        HideAll();
        return;
    }
    const double now = engine::Time::unscaledTime();
    // Reads _timer when it is called, so a step has to report its length before it sets the timer
    // to now; the other way round every length would be zero.
    const auto since = [this, now] { return static_cast<float>(now - _timer); };
    if (IsSunk(_target1) && !target1Hit) {
        // Stays forced for the rest of the lesson; OnDestroy turns it off again.
        KillCamController::SetForceKillCam(true);
        ResetPromptState();
        ShowJoyStickSequence(JoystickPressSeconds);
        _joystickTutorialWasSkipped = true;
        target1Hit = true;
        Track("section_shoot_finish", 3, "section_shoot_length", since());
        Track("section_scroll_start", 4);
        _timer = now;
    }
    // The first touch ends the joystick demonstration. The flag is cleared so that later touches
    // don't hide the hints that follow.
    if (_joystickTutorialWasSkipped && engine::Input::touchCount() > 0) {
        _joystickTutorialWasSkipped = false;
        HideAll();
    }
    if (_camRotateTransform && !cameraTarget2) {
        const float yaw = _camRotateTransform->eulerAngles().y;
        // Both bounds are exclusive and compare the camera's world yaw, not the angle to the
        // second ship.
        if (yaw > ScrollYawMin && yaw < ScrollYawMax) {
            cameraTarget2 = true;
            // Cleared before the zoom hint is set up: afterwards it would stop the new tweens and
            // switch the finger off again.
            HideAll();
            ShowZoomSeq2(ZoomPressSeconds);
            Track("section_scroll_finish", 5, "section_scroll_length", since());
            Track("section_zoom_start", 6);
            _timer = now;
            ToggleZoomUi(true);
            // Guarded so that the handler is added once even if cameraTarget2 is cleared and this
            // step runs again.
            if (!_cinematicSubscribed && _signalBus) {
                _cinematicSubscribed = true;
                *_cinematicHandle = _signalBus->Subscribe<CoreSignals::ToggleCinematicUISignal>(
                    [this](const CoreSignals::ToggleCinematicUISignal& signal) {
                        // When a cinematic ends and the zoom panel is not open, the control is
                        // asked for again, since the player needs it for the rest of the lesson.
                        if (!signal.Enable && _uiManager && !_uiManager->IsOpen<UI::IZoomPanel>()) {
                            ToggleZoomUi(true);
                        }
                    });
            }
        }
    }
    // A narrower field of view means a stronger zoom. The step counts only after the first ship
    // has sunk and is skipped if a torpedo is already on its way to the second.
    if (_cam && _cam->fieldOfView < ZoomedFieldOfView && !cameraZoomed && target1Hit && !_isSecondShipShotAt) {
        cameraZoomed = true;
        HideAll();
        // Has to follow HideAll, which would otherwise take away the finger just placed on the
        // button.
        PointFireButton();
        Track("section_zoom_finish", 7, "section_zoom_length", since());
        Track("section_findShip_start", 8);
        _timer = now;
    }
    if (IsSunk(_target2) && !target2Hit) {
        // Latched, because the ship stays sunk and the final step would otherwise be reported
        // every frame.
        target2Hit = true;
        _isSecondShipShotAt = true;
        HideAll();
        Track("section_findShip_end", 9, "section_findShip_length", since());
    }
}

// Demonstrates a drag on the fake joystick: the finger and the handle slide 80 units to the right
// together in a loop, the finger drawn 10 units below the handle.
void TutorialCanvas::ShowJoyStickSequence(float pulseTime) {
    SetActive(finger2, true);
    if (finger2Image) {
        finger2Image->SetEnabled(true);
    }
    SetActive(fakeJoystick, true);
    if (!finger2 || !fakeJoystickHandle) {
        return;
    }
    const engine::Vector3 knob = fakeJoystickHandle->position();
    finger2->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 60.0f));
    finger2->transform()->SetPosition(knob + engine::Vector3(0.0f, -10.0f, 0.0f));
    // Ended without completing: completing an old move would carry the finger to that move's end,
    // away from the place it was just given.
    KillFingerTweens(false);
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.Append(
        engine::TransformTweens::DOMove(finger2->transform(), knob + engine::Vector3(80.0f, -10.0f, 0.0f), 2.0f)
            .SetDelay(0.25f));
    // Inserted at time zero so it runs beside the finger's move; appended, it would start only
    // after the finger had arrived.
    sequence.Insert(0.0f, engine::TransformTweens::DOMove(fakeJoystickHandle.Get(),
                                                          knob + engine::Vector3(80.0f, 0.0f, 0.0f), 2.0f)
                              .SetDelay(0.25f));
    sequence.SetLoops(-1, kit::LoopType::Restart);
    // OnStart covers the first pass and OnStepComplete each later one, so every slide opens with
    // the finger pressed.
    sequence.OnStart([this, pulseTime] { PressStep(pulseTime); });
    sequence.OnStepComplete([this, pulseTime] { PressStep(pulseTime); });
    _tweens->seq = sequence;
}

// The pulse time is stored because the finger may be placed many frames later, once the zoom panel
// has opened.
void TutorialCanvas::ShowZoomSeq2(float pulseTime) {
    SetActive(finger2, true);
    if (finger2Image) {
        finger2Image->SetEnabled(true);
    }
    _zoomPulseTime = pulseTime;
    _waitingForZoomPanel = true;
    TryPlaceFingerOnZoomPanel();
}

void TutorialCanvas::PointZoomButton() {
    ShowZoomSeq2(ZoomPressSeconds);
}

void TutorialCanvas::SetTimer() {
    _timer = engine::Time::unscaledTime();
}

void TutorialCanvas::TryPlaceFingerOnZoomPanel() {
    if (!_uiManager) {
        _waitingForZoomPanel = false;
        return;
    }
    UI::IZoomPanel* panel = nullptr;
    const UI::HudViews::ScreenLookup found = UI::HudViews::LookUpScreen(*_uiManager, false, panel, CanvasWho);
    if (found == UI::HudViews::ScreenLookup::NotYet) {
        return;
    }
    _waitingForZoomPanel = false;
    // A cross-cast from the panel's interface to the component behind it, whose transform and
    // rectangle are needed. A null panel gives null too, so the next check covers both.
    auto* component = dynamic_cast<engine::Component*>(panel);
    if (found == UI::HudViews::ScreenLookup::NotRegistered || component == nullptr || !finger2) {
        return;
    }
    // From the panel's bottom to its top, left of its rectangle's left edge.
    const engine::RectTransform* rect = component->gameObject()->GetComponent<engine::RectTransform>();
    const engine::Rect area = rect ? rect->rect() : engine::Rect();
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    const engine::Vector3 left(-1.0f, 0.0f, 0.0f);
    const float aside = area.x + ZoomFingerXOffset;
    const engine::Vector3 top = component->transform()->position() + up * (area.height / 2.0f) + left * aside;
    const engine::Vector3 bottom = top - up * area.height + left * aside;
    finger2->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 60.0f));
    finger2->transform()->SetPosition(bottom);
    KillFingerTweens(false);
    // Copied so that the callbacks keep the value this loop began with, even if _zoomPulseTime
    // changes.
    const float pulseTime = _zoomPulseTime;
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.Append(engine::TransformTweens::DOMove(finger2->transform(), top, 4.0f)
                        .SetEase(kit::Ease::InOutQuad)
                        .SetDelay(0.25f));
    sequence.SetLoops(-1, kit::LoopType::Restart);
    sequence.OnStart([this, pulseTime] { PressStep(pulseTime); });
    sequence.OnStepComplete([this, pulseTime] { PressStep(pulseTime); });
    _tweens->seq = sequence;
}

// The entry indexes finger2Sprites: 0 is the finger down, 1 the finger up.
void TutorialCanvas::ShowFingerSprite(int entry) {
    if (finger2Image) {
        finger2Image->SetSprite(finger2Sprites[static_cast<size_t>(entry)].Get());
    }
}

// Shows the finger pressed for pulseTime seconds and then raised. The previous press is ended
// first, or its pending callback could raise the finger in the middle of this one.
void TutorialCanvas::PressStep(float pulseTime) {
    _tweens->press.Kill();
    kit::Sequence press = kit::Tweens::Sequence();
    press.AppendCallback([this] { ShowFingerSprite(0); });
    press.AppendInterval(pulseTime);
    press.AppendCallback([this] { ShowFingerSprite(1); });
    _tweens->press = press;
}

// Pulses the button's scale in a loop and, at each loop's end, starts a separate swap of two pulse
// times: one of delay, then the first sprite, then after another the second. The image begins
// hidden and the flag flips with each swap, so it appears during the first swap, is hidden during
// the second, and so on.
void TutorialCanvas::StartPulseWithSpriteSwap(engine::Transform* transformButton, engine::Image* image,
                                              float pulseTime, float scalePulse, engine::Sprite* sprite1,
                                              engine::Sprite* sprite2) {
    if (!transformButton || !image) {
        return;
    }
    image->SetEnabled(false);
    // Shared by the callbacks of successive swaps, which run long after this method has returned;
    // a local bool would be gone by then.
    auto shown = std::make_shared<bool>(false);
    // Held as references instead of raw pointers, so a callback that outlives the image finds
    // nothing and does nothing.
    engine::Ref<engine::Image> imageRef(image);
    engine::Ref<engine::Sprite> first(sprite1);
    engine::Ref<engine::Sprite> second(sprite2);
    KillFingerTweens(false);
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.Append(
        engine::TransformTweens::DOScale(transformButton, engine::Vector3(scalePulse, scalePulse, 0.0f), pulseTime)
            .SetDelay(pulseTime));
    sequence.Append(engine::TransformTweens::DOScale(transformButton, engine::Vector3(1.0f, 1.0f, 0.0f), pulseTime));
    sequence.SetLoops(-1, kit::LoopType::Restart);
    sequence.OnStepComplete([this, shown, imageRef, first, second, pulseTime] {
        // Only one swap may be pending, or two of them would set sprites and visibility in turn.
        _tweens->swap.Kill();
        kit::Sequence swap = kit::Tweens::Sequence();
        swap.AppendCallback([shown, imageRef, first] {
            *shown = !*shown;
            if (engine::Image* live = imageRef.Get()) {
                live->SetSprite(first.Get());
            }
        });
        swap.AppendInterval(pulseTime);
        swap.AppendCallback([shown, imageRef, second] {
            if (engine::Image* live = imageRef.Get()) {
                live->SetSprite(second.Get());
                live->SetEnabled(*shown);
            }
        });
        swap.SetDelay(pulseTime);
        _tweens->swap = swap;
    });
    _tweens->seq = sequence;
}

void TutorialCanvas::KillFingerTweens(bool complete) {
    // A swap or press left over from the last loop would change the next
    // loop's sprite or hide its finger.
    _tweens->seq.Kill(complete);
    // Ended after the loop, because the loop's step callback is what creates them; a swap or press
    // it starts while being completed is still caught here.
    _tweens->swap.Kill(complete);
    _tweens->press.Kill(complete);
}

// Also completes tweens started on the transform itself, so a button caught in mid-pulse is not
// left at an odd scale.
void TutorialCanvas::StopPulse(engine::Transform* transformButton) {
    if (transformButton) {
        kit::Tweens::Kill(transformButton, true);
    }
    KillFingerTweens(true);
}

void TutorialCanvas::ToggleZoomUi(bool enable) {
    if (_signalBus) {
        _signalBus->Fire(CoreSignals::ToggleZoomUISignal(enable));
    }
}

// Clears the finger, joystick, circle and arrows. The text prompt is left alone and fades out
// through its own sequence.
void TutorialCanvas::HideAll() {
    if (!finger2Image) {
        return;
    }
    KillFingerTweens(true);
    // The fire button's pulse disables the image and may stop while it is hidden; without this the
    // next hint could move a finger that can't be seen.
    finger2Image->SetEnabled(true);
    for (const engine::GameObject* object : {finger2.Get(), pressCircle.Get(), arrows.Get()}) {
        if (object) {
            StopPulse(object->transform());
        }
    }
    SetActive(fakeJoystick, false);
    SetActive(finger2, false);
    SetActive(pressCircle, false);
    SetActive(arrows, false);
}

// Puts the prompt where its entry animation begins: enlarged to 1.5 and fully transparent.
void TutorialCanvas::ResetPromptState() {
    if (tutorialPromptContainer) {
        tutorialPromptContainer->transform()->SetLocalScale(engine::Vector3(1.5f));
        tutorialPromptContainer->SetColor(tutorialPromptContainer->color().WithAlpha(0.0f));
    }
    if (tutorialPromptText) {
        tutorialPromptText->SetColor(tutorialPromptText->color().WithAlpha(0.0f));
    }
}

void TutorialCanvas::TriggerTextPrompt(const std::string& prompt, float delay, float waitDuration) {
    if (!tutorialPromptContainer || !tutorialPromptText) {
        return;
    }
    ResetPromptState();
    tutorialPromptContainer->gameObject()->SetActive(true);
    tutorialPromptText->SetText(prompt);
    // An earlier prompt is completed, not just stopped. Its end state is scale 1.5 and zero alpha,
    // the same as the reset above, so the new sequence starts from the right values.
    _tweens->textPromptSeq.Kill(true);
    engine::Transform* box = tutorialPromptContainer->transform();
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.AppendInterval(delay);
    sequence.Append(engine::TransformTweens::DOScale(box, 1.0f, 0.25f));
    // Join runs the fades beside the scaling. With a delay of 1.5 and a wait of 3 the whole prompt
    // takes 1.5 + 0.25 + 3 + 0.25 = 5 seconds.
    sequence.Join(engine::UiTweens::DOFade(tutorialPromptText.Get(), 1.0f, 0.15f));
    // The box stops at an alpha of 0.3, so the battle shows through behind the text, which becomes
    // opaque.
    sequence.Join(engine::UiTweens::DOFade(tutorialPromptContainer.Get(), 0.3f, 0.15f));
    sequence.AppendInterval(waitDuration);
    sequence.Append(engine::TransformTweens::DOScale(box, 1.5f, 0.25f));
    sequence.Join(engine::UiTweens::DOFade(tutorialPromptContainer.Get(), 0.0f, 0.15f));
    sequence.Join(engine::UiTweens::DOFade(tutorialPromptText.Get(), 0.0f, 0.15f));
    _tweens->textPromptSeq = sequence;
}

// Reports one funnel step at its position. The length is sent only when a key is given; without
// one the seconds are ignored and the context stays empty.
void TutorialCanvas::Track(const char* step, int position, const char* lengthKey, float seconds) const {
    Pellan::PellanKeltaIntegration::AnalyticsDictionary context;
    if (lengthKey != nullptr) {
        context.emplace_back(lengthKey, seconds);
    }
    Pellan::PellanKeltaIntegration::PKAnalytics::TrackFunnel(FunnelName, step, position, context);
    kit::Log::Info(std::string("[Tutorial] Funnel step ") + step);
}

void TutorialCanvas::OnDestroy() {
    // The setting is static and would outlive this canvas, forcing the kill camera in later
    // missions.
    KillCamController::SetForceKillCam(false);
    // Stopped without completing, as nothing needs its end state any more and the callbacks refer
    // to this object.
    KillFingerTweens(false);
    _tweens->textPromptSeq.Kill();
    _waitingForFirePanel = false;
    _waitingForZoomPanel = false;
    // The handlers capture this canvas, so every subscription has to end before it is gone.
    _signalHandles->Dispose();
    _cinematicHandle->Dispose();
    _healthOperationStreamHandle->Dispose();
    _torpedoFiredHandle->Dispose();
}

} // namespace Game::Core
