/*
 * Picks the nearest qualifying enemies at the end of each frame and switches the zone boxes
 * attached to them. Start reads the configuration and listens for the level signals; the level
 * start then subscribes DrawVisualHelpers, which selects units, reads the current projectiles and
 * finally switches existing boxes or makes missing ones. The selection passes through three lists:
 * candidates in _unitSelectionBuffer, the frame's choice in _unitBuffer, and _activeUnits, which
 * carries it over to the next frame so that dropped units can be hidden. Boxes are recorded by
 * unit address, and each record is checked against a Ref to the unit before use.
 */
#include "game/battle/weapons/precision/PrecisionZoneVisualElementsHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/math/Ray.h"
#include "engine/math/Rotations.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/precision/PrecisionZoneShaderWrapper.h"
#include "game/battle/weapons/precision/UnitHelpers.h"
#include "game/battle/weapons/types/ICurrentAmmunition.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/precision/PrecisionConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {
namespace {

using Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration;
using Pellan::PellanKeltaIntegration::Load::PrecisionZoneData;
using Pellan::PellanKeltaIntegration::Load::UnitPrecisionZoneConfigurationData;

// An Euler angle of [0, 360) read into (-180, 180].
float Signed(float degrees) {
    // 350 becomes -10, so a turn of 10 degrees to either side measures the same once its sign is
    // dropped; 180 itself stays 180.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

float SquaredLength(engine::Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

std::string UnitTypeName(UnitType type) {
    return kit::EnumOf<UnitType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(type)));
}

} // namespace

PrecisionZoneVisualElementsHandler::PrecisionZoneVisualElementsHandler() {
    // The buffer is cleared, not freed, between frames, so up to this many candidates are gathered
    // without a new allocation.
    _unitSelectionBuffer.reserve(SelectionCapacity);
}

PrecisionZoneVisualElementsHandler::PrecisionZoneVisualElementsHandler(Services services)
    : _services(std::move(services)) {
    _unitSelectionBuffer.reserve(SelectionCapacity);
}

PrecisionZoneVisualElementsHandler::~PrecisionZoneVisualElementsHandler() {
    // The signal and frame subscriptions capture this, so they have to end before the members they
    // use are destroyed.
    Dispose();
}

void PrecisionZoneVisualElementsHandler::Inject(kit::DiContainer& container) {
    _services.signalBus = &container.Resolve<kit::SignalBus>();
    // Unlike the signal bus, this and the services below may be absent; the code that uses them
    // checks for null and then draws less or nothing.
    _services.virtualCameraController = container.TryResolve<VirtualCameraController>();
    _services.unitsContainer = container.TryResolve<Units::IUnitsContainer>();
    _services.playerAmmunitionManager = container.TryResolve<ICurrentAmmunition>();
    if (auto* wrapper = container.TryResolve<PrecisionZoneShaderWrapper>()) {
        _services.precisionZoneShaderWrapper = wrapper->shared_from_this();
    }
    _services.playerCameraController = container.TryResolve<PlayerCameraController>();
}

void PrecisionZoneVisualElementsHandler::OnInitFinishedFor(
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) {
    Start(configManager.Get<PrecisionConfiguration>());
}

void PrecisionZoneVisualElementsHandler::Start(PrecisionConfiguration& configuration) {
    // A stored configuration marks the handler as started, even when that first call returned
    // early because precision hits or markers were off.
    if (_precisionConfig != nullptr) {
        return;
    }
    _precisionConfig = &configuration;
    if (!configuration.PrecisionHitActive) {
        return;
    }
    // Points into the section, as the zones given to the boxes do later, so the section must
    // outlive the handler's use of it.
    _precisionMechanicVisualConfiguration = &configuration.GetDeserialized().VisualConfiguration;
    SetIsEnabled(_precisionMechanicVisualConfiguration->IsEnabled);
    // Returning here leaves the level signals unsubscribed, so a later SetIsEnabled(true) does not
    // start any drawing by itself.
    if (!_isEnabled) {
        return;
    }
    if (_services.signalBus == nullptr) {
        kit::Log::Error("PrecisionZoneVisualElementsHandler: no signal bus; precision zones are not drawn");
        return;
    }
    const size_t draws = _precisionMechanicVisualConfiguration->MaximumConcurrentDraws;
    // The buffer's size is the draw limit itself: SelectTargets rewrites its slots but never
    // resizes it, and a limit of 0 leaves every unit undrawn.
    _unitBuffer.assign(draws, UnitPrecisionBundle{});
    _activeUnits.reserve(draws);
    _compositeDisposable.Add(_services.signalBus->Subscribe<LevelStartedSignal>([this] { OnLevelStarted(); }));
    _compositeDisposable.Add(
        _services.signalBus->Subscribe<LevelUnloadRequestSignal>([this] { OnLevelUnloadRequest(); }));
}

void PrecisionZoneVisualElementsHandler::Dispose() {
    // The destructor runs this again after an explicit call, so each step must bear being
    // repeated.
    _compositeDisposable.Clear();
    _drawVisualsHandle.Dispose();
    _existingUnitPrecisionZoneVisuals.Clear();
    _activeUnits.clear();
}

void PrecisionZoneVisualElementsHandler::SetIsEnabled(bool isEnabled) {
    _isEnabled = isEnabled && _precisionConfig != nullptr && _precisionConfig->PrecisionHitActive &&
                 _precisionMechanicVisualConfiguration != nullptr && _precisionMechanicVisualConfiguration->IsEnabled;
}

void PrecisionZoneVisualElementsHandler::OnLevelStarted() {
    _drawVisualsHandle = kit::Observables::EveryEndOfFrame().Subscribe([this](int64_t) { DrawVisualHelpers(); });
}

// Only the frame subscription ends here. The level signals stay subscribed, so the next level
// start begins drawing again with no second Start.
void PrecisionZoneVisualElementsHandler::OnLevelUnloadRequest() {
    // The boxes go with their units.
    _existingUnitPrecisionZoneVisuals.Clear();
    _activeUnits.clear();
    _drawVisualsHandle.Dispose();
}

const std::vector<ZoneVisualContainer>*
PrecisionZoneVisualElementsHandler::VisualsOf(const Units::CoreGameUnit* unit) const {
    const UnitVisuals* visuals = _existingUnitPrecisionZoneVisuals.Find(unit);
    // Makes the same check as FindVisuals, but being const it leaves a stale record in place and
    // just reports null.
    return visuals != nullptr && visuals->Unit.Get() == unit ? &visuals->Zones : nullptr;
}

// Dropping a stale record and returning null makes DrawVisualHelpers build boxes for the new unit
// in the same frame.
PrecisionZoneVisualElementsHandler::UnitVisuals*
PrecisionZoneVisualElementsHandler::FindVisuals(const Units::CoreGameUnit* unit) {
    UnitVisuals* visuals = _existingUnitPrecisionZoneVisuals.Find(unit);
    if (visuals != nullptr && visuals->Unit.Get() != unit) {
        // A unit that went, whose address a new one took.
        _existingUnitPrecisionZoneVisuals.Remove(unit);
        return nullptr;
    }
    return visuals;
}

bool PrecisionZoneVisualElementsHandler::IsLookingThroughWeaponCamera() const {
    if (_services.playerCameraController == nullptr || _services.virtualCameraController == nullptr) {
        return false;
    }
    return _services.playerCameraController->ActiveCamera() == _services.virtualCameraController->ActiveCamera();
}

void PrecisionZoneVisualElementsHandler::DrawVisualHelpers() {
    if (!_isEnabled) {
        return;
    }
    // Emptying the list after hiding means that further frames away from the weapon camera have
    // nothing left to hide.
    if (!IsLookingThroughWeaponCamera()) {
        for (const UnitPrecisionBundle& bundle : _activeUnits) {
            HideZones(bundle, false);
        }
        _activeUnits.clear();
        return;
    }
    // Both calls come before the loop: it walks the slots SelectTargets has just filled, and
    // CanExploit compares against the projectiles just read, for old and new boxes alike.
    const int selected = SelectTargets();
    ReadCurrentProjectiles();
    for (int i = 0; i < selected; ++i) {
        const UnitPrecisionBundle& bundle = _unitBuffer[static_cast<size_t>(i)];
        if (UnitVisuals* visuals = FindVisuals(bundle.GameUnit)) {
            for (ZoneVisualContainer& zone : visuals->Zones) {
                const bool shown = zone.PrecisionZoneData() != nullptr && CanExploit(*zone.PrecisionZoneData());
                // SetActive is called only on a change, so a fade already under way is left to
                // run.
                if (zone.IsActive() != shown) {
                    zone.SetActive(shown, true);
                }
            }
        } else {
            // A newly chosen unit gets only its boxes in this frame. The next frame finds their
            // containers still inactive and starts the fade for the usable ones.
            CreateVisuals(bundle);
        }
    }
}

int PrecisionZoneVisualElementsHandler::SelectTargets() {
    _unitSelectionBuffer.clear();
    engine::CameraBrain* brain =
        _services.virtualCameraController != nullptr ? _services.virtualCameraController->CameraBrain() : nullptr;
    const engine::Camera* camera = brain != nullptr ? brain->OutputCamera() : nullptr;
    // Without a camera, a units container or a configuration there are no candidates, so drawn
    // becomes 0 below and the zones of the units drawn before fade out.
    if (camera != nullptr && _services.unitsContainer != nullptr && _precisionMechanicVisualConfiguration != nullptr) {
        const engine::Vector3 position = camera->transform()->position();
        const engine::Vector3 forward = camera->transform()->forward();
        // Ships are added before planes, so a ship wins over a plane at exactly the same distance.
        for (Units::CoreGameUnit* ship : _services.unitsContainer->EnemyShips()) {
            AddBundle(ship, position, forward);
        }
        for (Units::CoreGameUnit* plane : _services.unitsContainer->EnemyPlanes()) {
            AddBundle(plane, position, forward);
        }
    }
    // Nearest first; equally near ones in the order they were found.
    std::sort(_unitSelectionBuffer.begin(), _unitSelectionBuffer.end(), [](const Candidate& a, const Candidate& b) {
        // std::sort does not keep equal elements in order by itself. Without the second key, two
        // equally distant units could trade places, and with them the last free slot.
        return a.SqrDistance != b.SqrDistance ? a.SqrDistance < b.SqrDistance : a.Order < b.Order;
    });
    const size_t drawn = std::min(_unitBuffer.size(), _unitSelectionBuffer.size());
    for (size_t i = 0; i < _unitBuffer.size(); ++i) {
        // With 3 slots and 2 candidates, drawn is 2 and the third slot is emptied, so no unit
        // pointer from an earlier frame lingers there.
        _unitBuffer[i] = i < drawn ? _unitSelectionBuffer[i].Bundle : UnitPrecisionBundle{};
    }
    const auto chosen = [this, drawn](const UnitPrecisionBundle& bundle) {
        return std::find(_unitBuffer.begin(), _unitBuffer.begin() + static_cast<std::ptrdiff_t>(drawn), bundle) !=
               _unitBuffer.begin() + static_cast<std::ptrdiff_t>(drawn);
    };
    // _activeUnits still holds the previous frame's choice here, so this loop must run before the
    // assignment below replaces it.
    for (const UnitPrecisionBundle& previous : _activeUnits) {
        if (!chosen(previous)) {
            HideZones(previous, true);
        }
    }
    _activeUnits.assign(_unitBuffer.begin(), _unitBuffer.begin() + static_cast<std::ptrdiff_t>(drawn));
    return static_cast<int>(drawn);
}

void PrecisionZoneVisualElementsHandler::AddBundle(Units::CoreGameUnit* unit, engine::Vector3 cameraPosition,
                                                   engine::Vector3 cameraForward) {
    if (unit == nullptr || unit->Transform() == nullptr) {
        return;
    }
    const UnitPrecisionZoneConfigurationData* zones = nullptr;
    // A unit whose type has no zones is dropped before sorting, so it cannot use up a draw slot.
    if (!_precisionConfig->TryGetZoneConfig(unit->UnitType(), zones)) {
        return;
    }
    const engine::Vector3 toUnit = unit->Transform()->position() - cameraPosition;
    const float sqrDistance = SquaredLength(toUnit);
    const float nearest = static_cast<float>(_precisionMechanicVisualConfiguration->MinimumDistanceToDraw);
    const float farthest = static_cast<float>(_precisionMechanicVisualConfiguration->MaximumDistanceToDraw);
    // Squares are compared to spare a square root, and both limits are inclusive. With a window of
    // 100 to 1000, a unit 50 away gives 2500 against 10000 and is dropped.
    if (sqrDistance < nearest * nearest || sqrDistance > farthest * farthest) {
        return;
    }
    if (!IsInView(*unit, cameraPosition, cameraForward, toUnit)) {
        return;
    }
    // The size before the insertion serves as the order found: 0 for the first candidate, 1 for
    // the next.
    _unitSelectionBuffer.push_back(Candidate{{unit, zones}, sqrDistance, _unitSelectionBuffer.size()});
}

bool PrecisionZoneVisualElementsHandler::IsInView(const Units::CoreGameUnit& unit, engine::Vector3 cameraPosition,
                                                  engine::Vector3 cameraForward, engine::Vector3 toUnit) const {
    // For a camera looking along +z, a unit offset by (60, 0, 300) is turned about 11.3 degrees
    // around y and none around x. The z angle is not tested.
    const engine::Vector3 angles =
        engine::Rotations::EulerAngles(engine::Rotations::FromToRotation(cameraForward, toUnit));
    const engine::Vector2 limits = _precisionMechanicVisualConfiguration->MaximumAngleToDraw;
    if (std::fabs(Signed(angles.x)) <= limits.x && std::fabs(Signed(angles.y)) <= limits.y) {
        return true;
    }
    // Under the crosshair counts wherever the unit's centre lies.
    const engine::Ray ray(cameraPosition, cameraForward);
    // The ray needs no length limit because AddBundle has already applied the distance window.
    // Triggers are passed over, so a wide sensor volume does not bring its unit into view.
    for (const engine::Collider* collider : unit.Colliders()) {
        engine::RaycastHit hit;
        if (collider != nullptr && !collider->isTrigger() &&
            collider->Raycast(ray, hit, std::numeric_limits<float>::max())) {
            return true;
        }
    }
    return false;
}

// Collects pointers into the ammunition's own data instead of copies, so the list is rebuilt in
// each drawn frame before anything reads it. With no ammunition or no projectile data it stays
// empty and CanExploit refuses every zone.
void PrecisionZoneVisualElementsHandler::ReadCurrentProjectiles() {
    _currentProjectiles.clear();
    AmmoBlueprint* current =
        _services.playerAmmunitionManager != nullptr ? _services.playerAmmunitionManager->Current() : nullptr;
    if (current == nullptr || !current->ObjectData().ProjectileData) {
        return;
    }
    for (const ProjectileLaunchData& entry : *current->ObjectData().ProjectileData) {
        _currentProjectiles.push_back(&entry.ProjectileId);
    }
}

// One exact text match between the two lists is enough.
bool PrecisionZoneVisualElementsHandler::CanExploit(const PrecisionZoneData& zone) const {
    for (const std::string* projectile : _currentProjectiles) {
        if (std::find(zone.EffectiveProjectileTypes.begin(), zone.EffectiveProjectileTypes.end(), *projectile) !=
            zone.EffectiveProjectileTypes.end()) {
            return true;
        }
    }
    return false;
}

// The unit serves only as a lookup key here and is not dereferenced, so a bundle kept from the
// last frame may name a unit destroyed since.
void PrecisionZoneVisualElementsHandler::HideZones(const UnitPrecisionBundle& bundle, bool shouldAnimate) {
    if (UnitVisuals* visuals = FindVisuals(bundle.GameUnit)) {
        for (ZoneVisualContainer& zone : visuals->Zones) {
            zone.SetActive(false, shouldAnimate);
        }
    }
}

void PrecisionZoneVisualElementsHandler::CreateVisuals(const UnitPrecisionBundle& bundle) {
    Units::CoreGameUnit* unit = bundle.GameUnit;
    if (unit == nullptr || bundle.PrecisionZoneData == nullptr || unit->Transform() == nullptr) {
        return;
    }
    const UnitHelpers::LocalBoundData colliderBox = UnitHelpers::ReturnUnitColliderBoundData(*unit);
    const UnitHelpers::LocalBoundData meshBox = UnitHelpers::ReturnUnitMeshBoundData(*unit);
    // An empty mesh box must not clip: it would squeeze the zones down to nothing on a unit
    // without a visible model.
    const bool clip = !UnitHelpers::IsEmpty(meshBox);
    const engine::Vector3 colliderMin = colliderBox.LocalCenter - colliderBox.Size / 2.0f;
    engine::Material* shader =
        _services.precisionZoneShaderWrapper ? _services.precisionZoneShaderWrapper->PrecisionZoneShader() : nullptr;
    const std::string typeName = UnitTypeName(unit->UnitType());

    UnitVisuals visuals;
    visuals.Unit = unit;
    visuals.Zones.reserve(bundle.PrecisionZoneData->ZoneData.size());
    int number = 0;
    for (const PrecisionZoneData& zone : bundle.PrecisionZoneData->ZoneData) {
        ++number;
        // Zones are given as fractions of the collider box, counted from its lowest corner. In a
        // box 80 long and centred on 0, position 0.75 gives -40 + 60 = 20, and size 0.5 gives a
        // length of 40, so the zone spans 0 to 40.
        const engine::Vector3 centre = colliderMin + colliderBox.Size * zone.Position();
        const engine::Vector3 size = colliderBox.Size * zone.Size();
        engine::Vector3 min = centre - size / 2.0f;
        engine::Vector3 max = centre + size / 2.0f;
        if (clip) {
            // Only the part inside the model is kept: if the model ends at 30, a span of 0 to 40
            // becomes 0 to 30, a box centred at 15 and 30 long.
            min = glm::max(min, meshBox.Bounds.min());
            max = glm::min(max, meshBox.Bounds.max());
        }
        engine::GameObject* cube =
            engine::GameObject::Create(typeName + "_VisualHandler_" + std::to_string(number), unit->Transform());
        // A mesh and its renderer only: a collider here would take the
        // unit's hits and stand in the aim's way.
        cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
        auto* renderer = cube->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(shader);
        engine::Transform* box = cube->transform();
        // These are values in the unit's own space, so the box follows the unit as its child and
        // needs no update per frame.
        box->SetLocalPositionAndRotation((min + max) / 2.0f, engine::Rotations::identity);
        box->SetLocalScale(max - min);
        // Asking for material() after the shared one is set gives this renderer its own copy, so
        // fading one box leaves the other boxes and the shipped material alone.
        engine::Material* own = shader != nullptr ? renderer->material() : nullptr;
        // Switches the object directly, not through its container, so a usable box starts out with
        // the hidden glow and is faded in from there.
        cube->SetActive(CanExploit(zone));
        visuals.Zones.emplace_back(cube, &zone, own);
    }
    // Recorded even when the zone list is empty; otherwise such a unit would come back here every
    // frame.
    _existingUnitPrecisionZoneVisuals.Set(unit, std::move(visuals));
}

} // namespace Game::Weapons
