/*
 * Keeps a scrolling heading strip and one marker per tracked unit in step with the battle camera.
 * Bus signals and the unit registry's streams add, recolour, blink and remove entries in
 * compassTargets, which is keyed by unit address. LateUpdate then walks those entries once a frame
 * to place the markers and pick the one that shows its distance. Entries hold engine refs, so a
 * unit that vanished is noticed and its entry dropped before the walk. Inject must fill the state
 * before Awake subscribes, and nothing moves until a camera transform has been set.
 */
#include "game/battle/hud/compass/CompassView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/ActiveCameraChangedSignal.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/compass/CompassIndicatorView.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

namespace {

constexpr float RadiansToDegrees = 57.29577951308232f;

// Matches on the enumerator's text in lower case, so a type with "boss" anywhere in its name
// counts: DestroyerStingerBoss becomes destroyerstingerboss and matches. Renaming an enumerator
// can therefore change which marker its units get.
bool NamesABoss(UnitType type) {
    std::string name = kit::EnumOf<UnitType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(type)));
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("boss") != std::string::npos;
}

// The horizontal part, normalised; zero when it is (next to) vertical.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    const float length = std::sqrt(v.x * v.x + v.z * v.z);
    // The threshold keeps the division away from zero. The zero vector it gives instead makes the
    // dot product in LooksAt 0, so a unit straight overhead does not count as looked at under a
    // positive threshold.
    return length > 1e-5f ? v / length : engine::Vector3(0.0f);
}

} // namespace

// The three services are optional: the rest of the view tests each pointer before using it, and
// new code must do the same.
void CompassView::Inject(kit::DiContainer& container) {
    _state->unitsContainer = container.TryResolve<Units::IUnitsContainer>();
    _state->signalBus = container.TryResolve<kit::SignalBus>();
    _state->cameras = container.TryResolve<Game::VirtualCameraController>();
    if (_state->signalBus) {
        _state->subscriptions.Add(
            _state->signalBus->Subscribe<ActiveCameraChangedSignal>([this](const ActiveCameraChangedSignal& signal) {
                // A signal without a camera clears the ref, and LateUpdate then leaves strip and
                // markers as they last were.
                _state->cameraTransform = signal.ActivatedCamera ? signal.ActivatedCamera->transform() : nullptr;
            }));
    }
}

void CompassView::Awake() {
    State& state = *_state;
    // Comes first because the subscriptions below read the bus and the registry from the state.
    HudViews::InjectFromMission(*this, TemplateName);
    if (engine::RawImage* strip = _compassImage.Get()) {
        // Strip pixels per degree: 720 / 360 = 2 for the strip Create builds. It is measured once,
        // so a later change of width does not reach it; without a strip image it stays 0 and
        // markers sit at x = 0.
        state.compassUnit = strip->rectTransform()->rect().width / 360.0f;
    }
    if (kit::SignalBus* bus = state.signalBus) {
        state.subscriptions.Add(
            bus->Subscribe<Weapons::IUnitHealthDamagedSignal>([this](const Weapons::IUnitHealthDamagedSignal& signal) {
                Units::IGameUnit* receiver = signal.Receiver();
                // A hit without a receiver, or on a unit that has no marker, is ignored.
                if (CompassIndicatorView* marker = receiver ? IndicatorOf(receiver->CoreGameUnit()) : nullptr) {
                    marker->BlinkIndicator(3);
                }
            }));
        state.subscriptions.Add(
            bus->Subscribe<Weapons::IUnitDestroyedSignal>([this](const Weapons::IUnitDestroyedSignal& signal) {
                if (Units::IGameUnit* receiver = signal.Receiver()) {
                    RemoveCompassTarget(receiver->CoreGameUnit());
                }
            }));
        state.subscriptions.Add(
            bus->Subscribe<CoreSignals::ApplyBoosterSignal>([this](const CoreSignals::ApplyBoosterSignal& signal) {
                if (signal.BoosterType() == BoosterType::ThermalVision) {
                    SetupCompassSprite(false);
                    SetupCompassColor(0);
                }
            }));
        state.subscriptions.Add(bus->Subscribe<LevelLoadCompleteSignal>([this] { OnLevelLoaded(); }));
    }
    // A destroyed unit may also be reported here as despawned. Whichever report comes second finds
    // no entry in RemoveCompassTarget and does nothing.
    if (state.unitsContainer) {
        state.subscriptions.Add(state.unitsContainer->OnUnitDeSpawned().AsObservable().Subscribe(
            [this](Units::CoreGameUnit* unit) { RemoveCompassTarget(unit); }));
    }
}

void CompassView::SetupCompassSprite(bool isRegular) {
    if (engine::RawImage* strip = _compassImage.Get()) {
        strip->SetTexture(isRegular ? _regularCompassSkin.Get() : _alternativeCompassSkin.Get());
    }
}

void CompassView::SetupCompassColor(int index) {
    // An index outside the templates leaves the current tint alone.
    if (index < 0 || static_cast<size_t>(index) >= _colorTemplates.size()) {
        return;
    }
    if (engine::RawImage* strip = _compassImage.Get()) {
        strip->SetColor(_colorTemplates[static_cast<size_t>(index)]);
    }
}

void CompassView::OnLevelLoaded() {
    State& state = *_state;
    if (Units::IUnitsContainer* units = state.unitsContainer) {
        std::vector<Units::CoreGameUnit*> targets = units->AllEnemyUnits();
        const auto& friends = units->FriendlyShips();
        targets.insert(targets.end(), friends.begin(), friends.end());
        InitializeCompassTargets(targets);
    }
    if (Game::VirtualCameraController* cameras = state.cameras) {
        if (engine::CameraBrain* brain = cameras->CameraBrain()) {
            if (engine::Camera* output = brain->OutputCamera()) {
                // Replaces the current camera only when controller, brain and output camera are
                // all there; otherwise the one already set stays in use.
                state.cameraTransform = output->transform();
            }
        }
    }
    // Restores the skin only. A tint set by the thermal booster carries over into the new level.
    SetupCompassSprite(true);
}

void CompassView::InitializeCompassTargets(const std::vector<Units::CoreGameUnit*>& targets) {
    State& state = *_state;
    // Clears out the previous level's dead entries before the new targets come in.
    DropVanishedTargets();
    for (Units::CoreGameUnit* unit : targets) {
        InitializeUnitIndicator(unit);
    }
    // Once: every level load asks for it again.
    if (!state.spawns.Active() && state.unitsContainer) {
        state.spawns = state.unitsContainer->OnUnitSpawned().AsObservable().Subscribe(
            [this](Units::CoreGameUnit* unit) { InitializeUnitIndicator(unit); });
    }
}

void CompassView::InitializeUnitIndicator(Units::CoreGameUnit* unit) {
    State& state = *_state;
    if (!unit) {
        return;
    }
    // Being found by address is not enough, since a new unit can be allocated where a destroyed
    // one was. Only a live TargetUnit ref proves that this unit already has its marker.
    if (const CompassTargetObject* known = state.compassTargets.Find(unit)) {
        if (known->TargetUnit) {
            return;
        }
        // A new unit where a vanished one lived.
        DropVanishedTargets();
    }
    // Being static outranks being a boss: a static unit with "boss" in its type name still gets
    // the port marker.
    CompassIndicatorView* original = _targetIcon.Get();
    if (unit->NavigationSpace() == Units::UnitNavigationSpace::Static) {
        original = _portTargetIcon.Get();
    } else if (NamesABoss(unit->UnitType())) {
        original = _bossTargetIcon.Get();
    }
    if (!original) {
        return;
    }
    engine::GameObject* copy = engine::Object::Instantiate(original->gameObject(), _compassContainer.Get());
    auto* marker = copy ? copy->GetComponent<CompassIndicatorView>() : nullptr;
    if (!marker) {
        return;
    }
    // The templates are kept switched off, so their copy has to be switched on.
    copy->SetActive(true);
    marker->SetBehaviorIndicator(unit->GetUnitBehaviour() == Units::UnitBehaviour::Enemy);
    // The subscription is stored in the entry, so it lasts as long as the unit is on the compass
    // and must be moved in, not copied.
    kit::Disposable changes = unit->OnBehaviourTypeChanged().AsObservable().Subscribe(
        [this](const Units::BehaviourTypeChange& change) { OnUnitBehaviourChanged(change); });
    state.compassTargets.Add(unit, CompassTargetObject{unit->Transform(), unit, marker, std::move(changes)});
}

void CompassView::OnUnitBehaviourChanged(const Units::BehaviourTypeChange& change) {
    // IndicatorOf gives null for a null unit, which is what makes the use of change.Unit below
    // valid.
    if (CompassIndicatorView* marker = IndicatorOf(change.Unit)) {
        marker->SetBehaviorIndicator(change.Unit->GetUnitBehaviour() == Units::UnitBehaviour::Enemy);
        marker->TriggerFlash();
    }
}

void CompassView::RemoveCompassTarget(Units::CoreGameUnit* unit) {
    State& state = *_state;
    CompassTargetObject* found = unit ? state.compassTargets.Find(unit) : nullptr;
    if (!found) {
        return;
    }
    // Find returned a pointer into the dictionary, so the entry is moved out before Remove
    // invalidates it.
    CompassTargetObject target = std::move(*found);
    // With the entry gone, LateUpdate no longer moves the marker and IndicatorOf no longer finds
    // it, while the marker itself plays its exit to the end.
    state.compassTargets.Remove(unit);
    target.BehaviourChanges.Dispose();
    if (CompassIndicatorView* marker = target.CompassIndicatorView.Get()) {
        // The flash has to start first, in the same frame, because DestroyIndicator joins its
        // sequence.
        marker->TriggerFlash();
        marker->DestroyIndicator();
    }
}

void CompassView::DropVanishedTargets() {
    State& state = *_state;
    // Keys are gathered first, as removing entries inside the loop would disturb the iteration.
    // They may point at destroyed units, so they serve only as lookup values and are not
    // dereferenced.
    std::vector<Units::CoreGameUnit*> gone;
    for (const auto& entry : state.compassTargets) {
        if (!entry.Value.TargetUnit || !entry.Value.WorldTargetPos) {
            gone.push_back(entry.Key);
        }
    }
    for (Units::CoreGameUnit* key : gone) {
        if (const CompassTargetObject* target = state.compassTargets.Find(key)) {
            if (CompassIndicatorView* marker = target->CompassIndicatorView.Get()) {
                engine::Object::Destroy(marker->gameObject());
            }
        }
        state.compassTargets.Remove(key);
    }
}

// The const_cast only matches the dictionary's key type; the unit is not modified. An entry whose
// unit has vanished counts as no marker, so a reused address cannot return the old unit's marker.
CompassIndicatorView* CompassView::IndicatorOf(const Units::CoreGameUnit* unit) const {
    const CompassTargetObject* target =
        unit ? _state->compassTargets.Find(const_cast<Units::CoreGameUnit*>(unit)) : nullptr;
    return target && target->TargetUnit ? target->CompassIndicatorView.Get() : nullptr;
}

engine::Vector2 CompassView::GetPosOnCompass(const engine::Transform& target) const {
    const engine::Transform* camera = _state->cameraTransform.Get();
    if (!camera) {
        return engine::Vector2(0.0f, _targetIconYOffset);
    }
    return PosOnCompass(camera->position(), camera->forward(), target.position());
}

// Takes the angle between the two directions on the ground plane and signs it by their cross
// product. Looking along +z at a target at (100, 0, 0), the cosine is 0, the angle 90 and the
// cross product 1 * 100 - 0 = 100, so at 2 pixels per degree x is +180.
engine::Vector2 CompassView::PosOnCompass(engine::Vector3 cameraPosition, engine::Vector3 forward,
                                          engine::Vector3 target) const {
    const engine::Vector3 toTarget = target - cameraPosition;
    const engine::Vector2 f(forward.x, forward.z);
    const engine::Vector2 d(toTarget.x, toTarget.z);
    // Product of the squared lengths. It is about zero when the target is straight above, below or
    // at the camera, or the view is vertical; the angle then stays 0 instead of coming from a
    // division by zero.
    const float lengths = (f.x * f.x + f.y * f.y) * (d.x * d.x + d.y * d.y);
    float angle = 0.0f;
    if (lengths >= 1e-15f) {
        // Rounding can push the ratio just past 1 or -1, where acos gives NaN; the clamp prevents
        // that.
        const float cosine = std::clamp((f.x * d.x + f.y * d.y) / std::sqrt(lengths), -1.0f, 1.0f);
        angle = std::acos(cosine) * RadiansToDegrees;
    }
    // Zero counts as positive, so a target straight behind lands at +180 degrees, not -180.
    const float sign = f.y * d.x - f.x * d.y >= 0.0f ? 1.0f : -1.0f;
    return engine::Vector2(_state->compassUnit * sign * angle, _targetIconYOffset);
}

bool CompassView::CheckIfPlayerLooksAtTheTarget(const engine::Transform& target) const {
    const engine::Transform* camera = _state->cameraTransform.Get();
    if (!camera) {
        return false;
    }
    return LooksAt(camera->position(), Flat(camera->forward()), target.position());
}

// Both vectors have unit length, so their dot product is the cosine of the angle between them. The
// default threshold of 0.9 accepts about 25.8 degrees to either side. The forward vector must
// already be flattened by the caller.
bool CompassView::LooksAt(engine::Vector3 cameraPosition, engine::Vector3 flatForward, engine::Vector3 target) const {
    const engine::Vector3 toTarget = Flat(target - cameraPosition);
    return flatForward.x * toTarget.x + flatForward.z * toTarget.z > _infoDetectionThreshold;
}

// Each match overwrites the one before, so list order decides, not distance: 2500, 900 and 1500 m
// give the 1500 m marker. Exactly 2000 m is out, and the list must hold no null.
CompassIndicatorView* CompassView::TheClosestTarget(const std::vector<CompassIndicatorView*>& list) {
    CompassIndicatorView* shown = nullptr;
    for (CompassIndicatorView* marker : list) {
        if (marker->LastDistance() < MaxDistanceShown) {
            shown = marker;
        }
    }
    return shown;
}

void CompassView::FindTheClosestTarget(const std::vector<CompassIndicatorView*>& list) {
    CompassIndicatorView* shown = TheClosestTarget(list);
    for (CompassIndicatorView* marker : list) {
        marker->ShowDistanceMeter(marker == shown);
    }
}

void CompassView::LateUpdate() {
    State& state = *_state;
    const engine::Transform* camera = state.cameraTransform.Get();
    if (!camera) {
        return;
    }
    // Done before the walk, so that no marker of a vanished unit is collected or shown this frame.
    DropVanishedTargets();
    // Holds raw marker pointers that are good for this frame only, so it is rebuilt each time.
    state.targettedIndicators.clear();
    if (engine::RawImage* strip = _compassImage.Get()) {
        // A full turn is one texture width: a heading of 90 degrees shifts the strip by 0.25.
        strip->SetUvRect(engine::Rect(camera->eulerAngles().y / 360.0f, 0.0f, 1.0f, 1.0f));
    }
    // The camera's pose once for all the markers.
    const engine::Vector3 from = camera->position();
    const engine::Vector3 forward = camera->forward();
    const engine::Vector3 flatForward = Flat(forward);
    for (const auto& entry : state.compassTargets) {
        const CompassTargetObject& target = entry.Value;
        CompassIndicatorView* marker = target.CompassIndicatorView.Get();
        engine::Transform* unit = target.WorldTargetPos.Get();
        if (!marker || !unit) {
            continue;
        }
        const engine::Vector3 at = unit->position();
        if (engine::RectTransform* rect = marker->Rect()) {
            rect->SetAnchoredPosition(PosOnCompass(from, forward, at));
        }
        const engine::Vector3 between = at - from;
        // This distance includes height, unlike the bearing. It must be updated before
        // TheClosestTarget below reads LastDistance.
        marker->UpdateDistanceMeter(std::sqrt(between.x * between.x + between.y * between.y + between.z * between.z));
        if (LooksAt(from, flatForward, at)) {
            state.targettedIndicators.push_back(marker);
        } else {
            marker->ShowDistanceMeter(false);
        }
    }
    // Each looked-at marker is switched once, to where it ends: of several,
    // only the last within 2000 m shows its distance; a single one always.
    CompassIndicatorView* only = state.targettedIndicators.size() == 1 ? state.targettedIndicators.front() : nullptr;
    CompassIndicatorView* shown = only ? only : TheClosestTarget(state.targettedIndicators);
    for (CompassIndicatorView* marker : state.targettedIndicators) {
        marker->ShowDistanceMeter(marker == shown);
    }
}

void CompassView::OnDestroy() {
    State& state = *_state;
    // The handlers capture this view by raw pointer, so they are cut off before the state they use
    // is emptied.
    state.subscriptions.Dispose();
    state.spawns.Dispose();
    // The markers' ears on their units go with the entries.
    state.compassTargets.Clear();
}

CompassView* CompassView::Create(engine::Transform* parent) {
    constexpr engine::Vector2 StripSize(720.0f, 56.0f);
    engine::RectTransform* root = HudViews::BeginView(TemplateName, parent);
    root->SetSizeDelta(engine::Vector2(StripSize.x, 120.0f));
    auto* view = root->gameObject()->AddComponent<CompassView>();

    engine::RectTransform* stripRect = engine::UiFactory::CreateRect("_compassImage", root);
    HudViews::Place(stripRect, engine::Vector2(0.0f, 30.0f), StripSize);
    auto* strip = stripRect->gameObject()->AddComponent<engine::RawImage>();
    strip->raycastTarget = false;
    engine::RectTransform* container = engine::UiFactory::CreateRect("_compassContainer", stripRect);
    HudViews::Place(container, engine::Vector2(0.0f), StripSize);

    // Awake takes the scale from this image's width, so the ref and the strip's size must both be
    // set before it runs.
    view->_compassImage = strip;
    view->_compassContainer = container;
    view->_regularCompassSkin = engine::Texture::Create("CompassStrip", 2048, 64);
    view->_alternativeCompassSkin = engine::Texture::Create("CompassStripThermal", 2048, 64);
    // A single tint, at the index 0 that the thermal booster asks for.
    view->_colorTemplates = {engine::Color(1.0f, 0.62f, 0.25f, 1.0f)};
    strip->SetTexture(view->_regularCompassSkin.Get());
    // The templates hang under the root, which leaves the container with nothing but the units'
    // markers.
    view->_targetIcon = CompassIndicatorView::Create("_targetIcon", root);
    view->_bossTargetIcon = CompassIndicatorView::Create("_bossTargetIcon", root);
    view->_portTargetIcon = CompassIndicatorView::Create("_portTargetIcon", root);
    view->_bossTargetIcon->Rect()->SetSizeDelta(engine::Vector2(40.0f));
    HudViews::EndView(root);
    return view;
}

} // namespace Game::Core::UI
