/*
 * Builds the objects and components behind ship, plane and paratrooper behaviours, under a root
 * the caller passes in and from the values in UnitModelData. AddShipReactions and
 * AddPlaneReactions add to a unit's root what its data asks for, while BuildParatrooper puts
 * together a whole trooper. They share the helpers in the unnamed namespace, which make child
 * objects, box meshes and loose bodies. Components get their parts by pointer through setters or
 * fields, so a part has to exist before the call that passes it on. No state is kept between
 * calls.
 */
#include "game/battle/units/behaviours/BehaviourUnitKinds.h"

#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/behaviours/CrewSpawnerView.h"
#include "game/battle/units/behaviours/CrewView.h"
#include "game/battle/units/behaviours/DamageFireView.h"
#include "game/battle/units/behaviours/HitWaterView.h"
#include "game/battle/units/behaviours/ParatrooperController.h"
#include "game/battle/units/behaviours/ParatrooperHitbox.h"
#include "game/battle/units/behaviours/ParatrooperView.h"
#include "game/battle/units/behaviours/PlaneHitWater.h"
#include "game/battle/units/behaviours/PointOfImpact.h"
#include "game/battle/units/behaviours/ShipDeckCargoHandler.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/kinds/UnitModelData.h"

namespace Game::Units {
namespace {

// Makes a named object under `parent`, by default active and bare. The active flag is set last,
// after the optional particle system is in place, so an effect made with `active` false ends up
// complete but switched off.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, bool active = true,
                          bool particles = false) {
    engine::GameObject* child = engine::GameObject::Create(name, parent.transform());
    if (particles) {
        child->AddComponent<engine::ParticleSystem>();
    }
    child->SetActive(active);
    return child;
}

// The size goes on the box's own transform, not on the parent's, so splashes and feedback objects
// beside the box keep their scale. It returns the renderer because HitBox needs it to move the
// mesh and pass it on.
engine::MeshRenderer* Box(engine::GameObject& parent, const std::string& name, engine::Vector3 size) {
    engine::GameObject* box = Child(parent, name);
    box->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
    box->transform()->SetLocalScale(size);
    auto* renderer = box->AddComponent<engine::MeshRenderer>();
    // Each box gets a material of its own, made with no shader; the cast gives the null its
    // pointer type.
    renderer->SetSharedMaterial(engine::Material::Create(static_cast<engine::Shader*>(nullptr)));
    return renderer;
}

// A body that waits on the deck: kinematic until an impact throws it, then
// falling under gravity. It has no collider, so it never stands in a
// torpedo's or a shell's way.
engine::Rigidbody* LooseBody(engine::GameObject& owner, bool kinematic) {
    auto* body = owner.AddComponent<engine::Rigidbody>();
    // Deck pieces pass true and so stay put. Crew figures pass false, as their objects start
    // inactive instead.
    body->SetIsKinematic(kinematic);
    body->SetUseGravity(true);
    body->SetMass(1.0f);
    return body;
}

// Builds the deck under the ship's root in two groups. Pieces get a rigid body and a water watch,
// while containers are handed over as bare transforms with no body. The handler comes last, since
// it takes both finished lists.
ShipDeckCargoHandler* AddDeckCargo(engine::GameObject& root, const DeckCargoModelData& cargo) {
    engine::GameObject* deck = Child(root, "DeckCargo");
    std::vector<engine::Rigidbody*> pieces;
    for (size_t i = 0; i < cargo.Pieces.size(); ++i) {
        // Names count from 1, so Pieces[0] becomes "Cargo1".
        engine::GameObject* piece = Child(*deck, "Cargo" + std::to_string(i + 1));
        piece->transform()->SetLocalPosition(cargo.Pieces[i]);
        Box(*piece, "Box", cargo.PieceSize);
        engine::Rigidbody* body = LooseBody(*piece, true);
        auto* water = piece->AddComponent<HitWaterView>();
        water->SetParts(body, Child(*piece, "WaterSplash", false, true));
        water->SetValues(cargo.WaterLevelYPos, cargo.SampleRate, cargo.TerminationDelay);
        pieces.push_back(body);
    }
    std::vector<engine::Transform*> containers;
    for (size_t i = 0; i < cargo.Containers.size(); ++i) {
        engine::GameObject* container = Child(*deck, "Container" + std::to_string(i + 1));
        container->transform()->SetLocalPosition(cargo.Containers[i]);
        // Its first child is the splash of its landing.
        Child(*container, "Splash", false, true);
        // Made after the splash, which has to keep child index 0.
        Box(*container, "Box", cargo.ContainerSize);
        containers.push_back(container->transform());
    }
    auto* handler = deck->AddComponent<ShipDeckCargoHandler>();
    handler->SetRigidBodies(pieces);
    handler->SetParams(
        ShipDeckCargoHandler::CargoReactionParams(cargo.ImpactPower, cargo.ImpactRange, cargo.MassMin, cargo.MassMax));
    // The containers are passed even when the flag is false; the handler gets both and the choice
    // is left to it.
    handler->SetSequentialAnimation(cargo.UseSequentialAnims, containers);
    handler->SetImpactFeedback(Child(*deck, "ImpactFeedback", false, true));
    return handler;
}

// Hangs the spawner under the fire object and fills it with Count inactive figures. With Count 3
// they are "Crew1" to "Crew3", all sharing the one looping clip made before the loop.
void AddCrew(engine::GameObject& fire, const CrewModelData& crew) {
    engine::GameObject* spawnerObject = Child(fire, "CrewSpawner");
    spawnerObject->transform()->SetLocalPosition(crew.Position);
    engine::AnimationClip* flail = engine::AnimationClip::Create("CrewFlail", 1.0f, engine::WrapMode::Loop);
    std::vector<engine::Rigidbody*> figures;
    for (int32_t i = 0; i < crew.Count; ++i) {
        engine::GameObject* figure = Child(*spawnerObject, "Crew" + std::to_string(i + 1), false);
        Box(*figure, "Body", engine::Vector3(0.5f, 1.8f, 0.4f));
        auto* animation = figure->AddComponent<engine::Animation>();
        animation->clip = flail;
        // Keeps the clip from starting by itself when a figure is switched on.
        animation->playAutomatically = false;
        animation->AddClip(flail, "CrewFlail");
        auto* view = figure->AddComponent<CrewView>();
        view->SetParts(Child(*figure, "WaterSplash", false, true), Child(*figure, "BloodTrails", false, true));
        view->SetBleeding(crew.Bleeding);
        figures.push_back(LooseBody(*figure, false));
    }
    auto* spawner = spawnerObject->AddComponent<CrewSpawnerView>();
    spawner->SetCrew(figures);
    CrewSpawnerView::Settings settings;
    settings.SpawnChance = crew.SpawnChance;
    settings.SpawnBounds = crew.SpawnBounds;
    settings.ExplosionForce = crew.ExplosionForce;
    settings.ExplosionSize = crew.ExplosionSize;
    settings.ExplosionPosition = crew.ExplosionPosition;
    spawner->SetSettings(settings);
}

void PutOnShipLayer(engine::GameObject& object) {
    const int layer = engine::LayerMask::NameToLayer("Ship");
    // A negative index means that no layer has this name; the object then keeps the layer it has.
    if (layer >= 0) {
        object.SetLayer(layer);
    }
}

// Builds a controller in which each trigger has the same name as the state it leads to, reachable
// from any state. "Falling" has no trigger, so no transition added here leads back to it.
engine::AnimatorController* ParatrooperAnimator(float waterLandingStay) {
    using engine::AnimatorCondition;
    using engine::AnimatorConditionMode;
    engine::AnimatorController* controller = engine::AnimatorController::Create("Paratrooper");
    for (const char* trigger : {"Death", "Fall", "Land", "LandOnSpot"}) {
        controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    }
    controller->AddState("Falling", 1.0f, true);
    controller->AddState("Death", 1.0f, false);
    controller->AddState("Fall", 1.0f, true);
    // Down in the water it stays a moment, then its clip takes it out of
    // the level.
    engine::AnimationClip* land = engine::AnimationClip::Create("ParatrooperLand", waterLandingStay);
    engine::AnimationEvent remove;
    // The event sits at the very end of the clip: with a stay of 3 seconds the clip lasts 3
    // seconds and the event is due at 3.
    remove.time = waterLandingStay;
    remove.functionName = ParatrooperView::RemoveEvent;
    land->AddEvent(remove);
    controller->AddState("Land", land);
    controller->AddState("LandOnSpot", 1.0f, true);
    // Runs after all the states are added, because each transition names its target. This list has
    // to match the parameter list above.
    for (const char* trigger : {"Death", "Fall", "Land", "LandOnSpot"}) {
        controller->AddAnyStateTransition(trigger, {AnimatorCondition{AnimatorConditionMode::If, trigger, 0.0f}});
    }
    return controller;
}

// The object stays at the root's origin, and both the collider and the mesh are shifted by
// `center`, so what is seen matches what is hit. With the default values the body spans y 0 to 2
// (centre 1, height 2) and the parachute y 4.25 to 5.75 (centre 5, height 1.5).
ParatrooperHitbox* HitBox(engine::GameObject& root, ParatrooperView& view, ParatrooperHitType type,
                          const std::string& name, engine::Vector3 center, engine::Vector3 size,
                          engine::Material* damaged) {
    engine::GameObject* object = Child(root, name);
    PutOnShipLayer(*object);
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->SetCenter(center);
    collider->SetSize(size);
    engine::MeshRenderer* mesh = Box(*object, "Mesh", size);
    mesh->transform()->SetLocalPosition(center);
    auto* box = object->AddComponent<ParatrooperHitbox>();
    box->SetParts(&view, type, Child(*object, "HitFeedback", false, true), damaged, {mesh});
    return box;
}

} // namespace

void BehaviourUnitKinds::AddShipReactions(engine::GameObject& root, const UnitModelData& data,
                                          const ShipParts& parts) {
    auto* impact = root.AddComponent<PointOfImpact>();
    PointOfImpact::Parts impactParts;
    impactParts.Ship = parts.Ship;
    impactParts.ShipGameUnit = parts.Unit;
    impactParts.Transform = root.transform();
    impactParts.Rigidbody = parts.Body;
    impactParts.ShipMainColider = parts.Hull;
    // Without a hull renderer the list stays empty instead of holding a null.
    if (parts.HullRenderer) {
        impactParts.SubMeshRenderers.push_back(parts.HullRenderer);
    }
    impact->SetParts(impactParts);

    const DeckCargoModelData& cargo = data.DeckCargo;
    if (!cargo.Pieces.empty() || !cargo.Containers.empty()) {
        impact->SetDeckCargo(cargo.HasCargoOnDeck, AddDeckCargo(root, cargo));
    }
    // The crew hangs on the fire object, so a ship without one gets no crew, even with Count above
    // 0.
    if (parts.Fire) {
        auto* fire = parts.Fire->AddComponent<DamageFireView>();
        // The old smoke starts active and the new one inactive.
        fire->SetParts(Child(*parts.Fire, "OldSmokeFire", true, true), Child(*parts.Fire, "NewSmokeFire", false, true));
        if (data.Crew.Count > 0) {
            AddCrew(*parts.Fire, data.Crew);
        }
    }
}

// The two parts are independent: a plane may get the water ending, the paratrooper controller,
// both or neither.
void BehaviourUnitKinds::AddPlaneReactions(engine::GameObject& root, const UnitModelData& data,
                                           PlaneGameUnit& unit) {
    if (data.Plane.EndsInWater) {
        auto* end = root.AddComponent<PlaneHitWater>();
        end->hitWaterFeedback = Child(root, "HitWaterFeedback")->AddComponent<engine::FeedbackPlayer>();
        end->plane = &root;
        end->planeUnit = &unit;
        end->zeroHeight = data.Plane.WaterHeight;
    }
    const ParatrooperReleaseModelData& release = data.Paratroopers;
    // Zero or a negative count adds no controller, and the other release values are then ignored.
    if (release.TroopCountPerSweep > 0) {
        auto* controller = root.AddComponent<ParatrooperController>();
        controller->SetParams(
            ParatrooperReleaseParams(release.TroopCountPerSweep, release.DropInterval, release.DeploymentInterval));
        controller->SetDeployOnStartWithDelay(release.DeployOnStartWithDelay, release.InitDelay);
    }
}

// The view is added first because both hit boxes take a pointer to it. The colliders, animator and
// effects follow, each handed back to the view once made.
void BehaviourUnitKinds::BuildParatrooper(engine::GameObject& root, const UnitModelData& data) {
    const ParatrooperModelData& model = data.Paratrooper;
    auto* view = root.AddComponent<ParatrooperView>();
    view->SetAuthoredValues(data.UnitType, data.Behaviour, data.NavigationSpace, data.IsLandingSpot);
    std::vector<engine::Keyframe> keys;
    for (const CurveKeyData& key : model.FallCurve) {
        // Filled by position, so the order must stay time, value, in tangent, out tangent.
        keys.push_back({key.Time, key.Value, key.InTangent, key.OutTangent});
    }
    view->SetFall(model.FallSpeed,
                  keys.empty() ? engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f) : engine::AnimationCurve(keys),
                  model.ApplyCurveUntil);

    // One damaged material serves both hit boxes.
    engine::Material* damaged = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
    damaged->SetName("ParatrooperDamaged");
    ParatrooperHitbox* body = HitBox(root, *view, ParatrooperHitType::Body, "Body", model.BodyCenter, model.BodySize,
                                     damaged);
    ParatrooperHitbox* parachute = HitBox(root, *view, ParatrooperHitType::Parachute, "Parachute",
                                          model.ParachuteCenter, model.ParachuteSize, damaged);
    // Body first, then parachute; keep this order, as the list itself doesn't say which is which.
    view->SetColliders({body->GetComponent<engine::BoxCollider>(), parachute->GetComponent<engine::BoxCollider>()});

    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(ParatrooperAnimator(model.WaterLandingStay));
    ParatrooperView::Parts parts;
    parts.Animator = animator;
    parts.HitFeedback = Child(root, "HitFeedback")->AddComponent<engine::FeedbackPlayer>();
    parts.LandWaterParticle = Child(root, "LandWaterParticle", false, true);
    // Made without a particle system, unlike the water effect above, and inactive as well.
    parts.ShootBack = Child(root, "ShootBack", false);
    view->SetParts(parts);
}

} // namespace Game::Units
