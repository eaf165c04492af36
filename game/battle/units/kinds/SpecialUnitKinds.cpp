/*
 * Assembles the game objects of the special unit kinds from the values of a unit model. Each
 * builder adds its unit component to the root, creates the child parts, and hands parts and
 * numbers to the unit through its setters or fields. Obstacles share one path: the blocker is made
 * first, because its size then scales the visible parts, and it is listed as the unit's collider.
 * A missing blocker travels as a null pointer that the helpers accept, so the build still
 * finishes. The submarine is the exception, being a complete ship with one component on top.
 */
#include "game/battle/units/kinds/SpecialUnitKinds.h"

#include <string>
#include <vector>

#include "engine/camera/CameraImpulseSource.h"
#include "engine/destruction/DestructibleBody.h"
#include "engine/destruction/DestructionBomb.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/CoreGameUnitDespawner.h"
#include "game/battle/units/kinds/IcebergsGameUnit.h"
#include "game/battle/units/kinds/MountainsGameUnit.h"
#include "game/battle/units/kinds/NavalMineGameUnit.h"
#include "game/battle/units/kinds/PortGameUnit.h"
#include "game/battle/units/kinds/ShipSpawnerGameUnit.h"
#include "game/battle/units/kinds/SubmarineUnit.h"
#include "game/battle/units/kinds/UnitModelData.h"
#include "game/battle/units/kinds/UnitModelKinds.h"
#include "kit/core/Log.h"

namespace Game::Units {
namespace {

// The part is created under its parent first and switched on or off afterwards, so an inactive
// part still exists and can be handed to the unit by pointer.
engine::GameObject* Child(engine::GameObject& parent, const char* name, bool active = true) {
    engine::GameObject* child = engine::GameObject::Create(name, parent.transform());
    child->SetActive(active);
    return child;
}

// A box that shows the part: its renderer's bounds are what a picture or a
// camera sees of it.
void View(engine::GameObject& part, engine::Vector3 size) {
    part.AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
    // The cast gives the null a type, so that the call picks the form of Create that takes a
    // shader.
    part.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Material::Create(static_cast<engine::Shader*>(nullptr)));
    // The size goes into the scale of a shared cube mesh, so a child placed under such a part
    // would be stretched with it. That is why builders hang the other parts on the root or on
    // unscaled holders.
    part.transform()->SetLocalScale(size);
}

// The particle component is added while the object is active, and then the whole object is
// switched off. Whoever plays the effect has to activate the object first; callers that need the
// object and not the component go through gameObject().
engine::ParticleSystem* Effect(engine::GameObject& parent, const char* name) {
    engine::GameObject* part = Child(parent, name);
    auto* effect = part->AddComponent<engine::ParticleSystem>();
    part->SetActive(false);
    return effect;
}

// The model's first box, on `owner`, solid, on the layer every unit is on
// (the torpedo's trajectory looks there); the engine without the game's
// layers keeps its own.
engine::BoxCollider* Blocker(engine::GameObject& owner, const UnitModelData& data) {
    // Takes the first box in file order and returns at once: a list of sphere, box A, box B gives
    // A, and B is not used.
    for (const UnitColliderData& collider : data.Colliders) {
        if (collider.Shape != UnitColliderShape::Box) {
            continue;
        }
        auto* box = owner.AddComponent<engine::BoxCollider>();
        box->SetCenter(collider.Center);
        box->SetSize(collider.Size);
        box->SetIsTrigger(false);
        // A negative number means that the engine knows no such layer. The layer is set on `owner`
        // alone, which is the root for a mountain or a mine and the "Collider" child for a port or
        // an iceberg.
        if (const int layer = engine::LayerMask::NameToLayer("Ship"); layer >= 0) {
            owner.SetLayer(layer);
        }
        return box;
    }
    kit::Log::Error(std::string("The ") + data.Template + " model has no box collider to block ships with");
    return nullptr;
}

// Without a box the size falls back to 1 on each axis, so the visible parts keep a usable scale
// instead of a zero one.
engine::Vector3 SizeOf(const engine::BoxCollider* box) {
    return box != nullptr ? box->size() : engine::Vector3(1.0f);
}

// Gives an empty list for a missing collider, so that the unit's list does not hold a null entry.
std::vector<engine::Collider*> Listed(engine::Collider* collider) {
    return collider != nullptr ? std::vector<engine::Collider*>{collider} : std::vector<engine::Collider*>{};
}

} // namespace

void SpecialUnitKinds::BuildMountain(engine::GameObject& root, const UnitModelData& data) {
    auto* unit = root.AddComponent<MountainsGameUnit>();
    unit->SetAuthoredValues(data.UnitType, data.Behaviour, data.NavigationSpace, data.IsLandingSpot);
    // The box goes on the root itself, and it must exist before the view, which takes its size
    // from it.
    engine::BoxCollider* box = Blocker(root, data);
    View(*Child(root, "View"), SizeOf(box));
    unit->SetBoxCollider(box);
    unit->SetColliders(Listed(box));
}

void SpecialUnitKinds::BuildNavalMine(engine::GameObject& root, const UnitModelData& data) {
    root.AddComponent<engine::DestructibleBody>();
    auto* unit = root.AddComponent<NavalMineGameUnit>();
    unit->SetAuthoredValues(data.UnitType, data.Behaviour, data.NavigationSpace, data.IsLandingSpot);
    engine::BoxCollider* box = Blocker(root, data);
    engine::GameObject* mine = Child(root, "Mine");
    View(*mine, SizeOf(box));
    engine::ParticleSystem* explosion = Effect(root, "ContactParticle");
    // The unit receives the effect's object, which Effect has left inactive, and not the particle
    // component.
    unit->SetParts(box, mine, explosion->gameObject());
    unit->SetColliders(Listed(box));
}

void SpecialUnitKinds::BuildPort(engine::GameObject& root, const UnitModelData& data) {
    root.AddComponent<engine::DestructibleBody>();
    auto* unit = root.AddComponent<PortGameUnit>();
    unit->SetAuthoredValues(data.UnitType, data.Behaviour, data.NavigationSpace, data.IsLandingSpot);
    // The port's blocker has a child of its own, beside the two views, so swapping the views does
    // not touch the collider.
    engine::GameObject* colliderObject = Child(root, "Collider");
    engine::BoxCollider* box = Blocker(*colliderObject, data);
    engine::GameObject* healthy = Child(root, "HealthyView");
    View(*healthy, SizeOf(box));
    engine::GameObject* destroyed = Child(root, "DestroyedView", false);
    // The ruin keeps the footprint at 30% of the height: a box of 40 x 20 x 40 gives a view of 40
    // x 6 x 40. It starts inactive, so only the healthy view shows at first.
    View(*destroyed, SizeOf(box) * engine::Vector3(1.0f, 0.3f, 1.0f));
    unit->SetParts(healthy, destroyed, box);
    unit->SetHealth(data.Port.TotalHP, data.Port.BigTotalHP);
    unit->SetColliders(Listed(box));
}

void SpecialUnitKinds::BuildIceberg(engine::GameObject& root, const UnitModelData& data) {
    // A body that contacts answer to: the iceberg is moved along its drift,
    // and it must feel what it runs into, the vehicle's plain colliders too.
    auto* body = root.AddComponent<engine::Rigidbody>();
    // With gravity on, the body would fall while it drifts.
    body->SetUseGravity(false);
    body->SetMass(data.Tuning.Mass);
    body->SetDrag(data.Tuning.Drag);
    body->SetAngularDrag(data.Tuning.AngularDrag);
    auto* destructible = root.AddComponent<engine::DestructibleBody>();
    auto* impulse = root.AddComponent<engine::CameraImpulseSource>();
    auto* unit = root.AddComponent<IcebergsGameUnit>();
    unit->SetAuthoredValues(data.UnitType, data.Behaviour, data.NavigationSpace, data.IsLandingSpot);

    // The parts are gathered in this struct and handed over in one call, so each field has to be
    // filled before SetParts.
    IcebergsGameUnit::Parts parts;
    engine::GameObject* colliderObject = Child(root, "Collider");
    engine::BoxCollider* box = Blocker(*colliderObject, data);
    parts.Collider = box;
    parts.Target = Child(root, "Target");
    parts.Iceberg = Child(root, "Iceberg");
    View(*parts.Iceberg, SizeOf(box));
    parts.LoopingParticles = Effect(root, "LoopingParticles");
    engine::GameObject* pieces = Child(root, "ShatteredPieces");
    parts.ShatteredPiecesParent = pieces->transform();
    // The holder is inactive while the shards in it are active, so switching on this one object
    // reveals all four together.
    parts.FragmentedIceberg = Child(*pieces, "FragmentedIceberg", false);
    // Four shards, one per quarter of the block.
    const engine::Vector3 shard = SizeOf(box) * 0.5f;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* piece = Child(*parts.FragmentedIceberg, "Shard");
        View(*piece, shard);
        // The lowest bit of i picks the side in x, and i below 2 picks the side in z. With shards
        // of 20 x 10 x 30 the centres are (-10, 0, -15), (10, 0, -15), (-10, 0, 15) and (10, 0,
        // 15), which tile the footprint without overlap.
        piece->transform()->SetLocalPosition(engine::Vector3((i % 2 == 0 ? -0.5f : 0.5f) * shard.x, 0.0f,
                                                             (i < 2 ? -0.5f : 0.5f) * shard.z));
        destructible->fragments.emplace_back(piece);
    }
    // Sits beside the fragment holder and not inside it, so it is active even while the shards are
    // hidden.
    parts.SimulationBomb = Child(*pieces, "SimulationBomb")->AddComponent<engine::DestructionBomb>();
    parts.ContactParticle = Effect(root, "ContactParticle")->gameObject();
    parts.ImpulseSource = impulse;
    unit->SetParts(parts);
    unit->movementSpeed = data.Iceberg.MovementSpeed;
    unit->SetBigTotalHP(data.Iceberg.BigTotalHP);
    unit->SetColliders(Listed(box));
}

void SpecialUnitKinds::BuildShipSpawner(engine::GameObject& root, const UnitModelData& data) {
    auto* unit = root.AddComponent<ShipSpawnerGameUnit>();
    unit->SetAuthoredValues(data.UnitType, data.Behaviour, data.NavigationSpace, data.IsLandingSpot);
    ShipSpawnerGameUnit::Settings settings;
    settings.MaxUnitCount = data.Spawner.MaxUnitCount;
    settings.InitialDelay = data.Spawner.InitialDelay;
    settings.SpawnInterval = data.Spawner.SpawnInterval;
    settings.SafeDistanceForSpawnAgain = data.Spawner.SafeDistanceForSpawnAgain;
    settings.SpawnUnitTypes = data.Spawner.SpawnUnitTypes;
    unit->SetSettings(settings);
    // The zone at the path's end (off until the spawner has placed it); a
    // trigger on no unit layer, so the torpedoes' trajectory never takes it
    // for a ship.
    engine::GameObject* zone = Child(root, "Despawner", false);
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    trigger->SetSize(data.Spawner.DespawnZoneSize);
    trigger->SetIsTrigger(true);
    // The component is added to a zone that is already inactive, and the unit keeps the object
    // itself so that it can place it and switch it on.
    zone->AddComponent<CoreGameUnitDespawner>();
    unit->SetDespawner(zone);
}

void SpecialUnitKinds::BuildSubmarine(engine::GameObject& root, const UnitModelData& data) {
    // The ship must be built first: SubmarineUnit looks for a ShipGameUnit on its own object when
    // it starts, and removes itself with a warning if there is none.
    if (const UnitModelKinds::Builder ship = UnitModelKinds::Find("Ship")) {
        ship(root, data);
    }
    auto* submarine = root.AddComponent<SubmarineUnit>();
    // An offset from the height at which the boat starts, not a world height, so a deeper dive
    // needs a more negative number.
    submarine->minY = data.Submarine.MinY;
    submarine->speedY = data.Submarine.SpeedY;
    submarine->timeAbove = data.Submarine.TimeAbove;
    submarine->timeBelow = data.Submarine.TimeBelow;
}

} // namespace Game::Units
