#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ContactTest.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"
#include "engine/scene/SceneFwd.h"
#include "kit/core/MainLoop.h"
#include "kit/dotnet/Dictionary.h"

namespace engine {

// The physics of one engine: every live collider and rigid body of its
// scenes, the global settings (gravity, the layer collision matrix, whether
// queries see triggers), the fixed-step simulation and the queries. Created
// on first use as a loop service; steps in the fixed phase after the
// components' FixedUpdate (kit::PhaseOrder::Physics).
//
// One step: the bodies move (forces, gravity, drag, then velocity; kinematic
// bodies to their move targets); continuous bodies are swept against what
// they could meet and stop at the first solid collider; overlapping pairs
// become contacts; dynamic bodies are pushed apart and lose the velocity
// that drives them into each other; then the contact callbacks run: every
// exit, then every enter, then every stay, each in the order of the pair's
// collider instance ids. Pairs need a rigid body on at least one side;
// solid contacts need a non-kinematic one. Callbacks may create, move,
// disable and destroy objects; what they remove hears nothing more, and a
// body whose collision detection a callback switches off takes part in no
// further contact of that step (both sides of its remaining contacts hear
// nothing; the push-apart of the step was already worked out).
class PhysicsWorld : public kit::LoopService {
public:
    explicit PhysicsWorld(kit::MainLoop& loop);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine; null (logged) without one.
    static PhysicsWorld* Current();

    // (0, -9.81, 0) by default.
    Vector3 gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);
    // What QueryTriggerInteraction::UseGlobal means; true by default.
    bool queriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }
    // Colliders on the two layers no longer touch (neither contacts nor
    // triggers); queries are not affected. Layers are 0 to 31.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // Queries see the colliders that are enabled on active objects, in the
    // poses their transforms have now. `direction` need not be unit length;
    // a zero direction hits nothing. A ray or cast that starts inside (or,
    // for a sphere cast, touching) a collider does not hit that collider.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers) const;
    // Every collider the ray enters, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers) const;
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance,
                    int layerMask, QueryTriggerInteraction triggers) const;
    // Colliders that touch or lie inside the ball, in the order they joined
    // the world.
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask,
                                         QueryTriggerInteraction triggers) const;
    // As OverlapSphere, filling the caller's buffer: returns how many were
    // stored; colliders beyond the buffer's size are left out.
    int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask,
                              QueryTriggerInteraction triggers) const;
    bool CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) const;

    // One step of `step` seconds; the loop runs one in every fixed step.
    void Simulate(float step);

    size_t ColliderCount() const;
    size_t BodyCount() const;
    // Pairs in contact (triggers included) after the last step.
    size_t ContactCount() const;

private:
    friend class Collider;
    friend class Rigidbody;

    using PairKey = std::pair<int, int>;
    struct BodyState {
        Rigidbody* body = nullptr;
        Vector3 start{0.0f};
        Vector3 displacement{0.0f};
        // What contacts see: a kinematic body's is its move over the step.
        Vector3 velocity{0.0f};
        Vector3 correction{0.0f};
        float inverseMass = 0.0f;
        bool dynamic = false;
        bool continuous = false;
    };
    struct ColliderState {
        Collider* collider = nullptr;
        int body = -1;
        WorldShape shape;
        int layer = 0;
        int id = 0;
        bool trigger = false;
    };
    struct Candidate {
        int a = 0; // indices into _states
        int b = 0;
        bool trigger = false;
        // Set by the sweep of a continuous body.
        bool crossed = false;
        bool swept = false;
        ShapeContact sweptContact; // normal from b towards a
    };
    // A pair in contact, stored with the lower collider instance id first.
    struct PairRecord {
        Collider* a = nullptr;
        Collider* b = nullptr;
        Rigidbody* bodyA = nullptr;
        Rigidbody* bodyB = nullptr;
        int stateA = -1; // body states, valid in the step that made the record
        int stateB = -1;
        bool trigger = false;
        ShapeContact contact; // normal from b towards a
        Vector3 impulse{0.0f}; // given to a
        Vector3 relativeVelocity{0.0f}; // b's velocity seen from a
    };
    // Sorted by key.
    using PairList = std::vector<std::pair<PairKey, PairRecord>>;
    enum class EventKind : uint8_t { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        PairRecord pair;
    };

    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void Register(Rigidbody* body);
    void Unregister(Rigidbody* body);
    void Compact();
    void Purge();

    void MoveBodies(float dt);
    void Snapshot();
    int StateIndexOf(const Rigidbody* body) const;
    void FindCandidates();
    void Sweep();
    void Narrow(PairList& current);
    void Respond(PairList& current);
    void Dispatch(PairList& current);
    static const PairRecord* Find(const PairList& pairs, PairKey key);
    // Whether components of this class hear triggers (1) or collisions (2).
    uint8_t HandlerKinds(const Component& component);
    void Deliver(const Event& event);
    void DeliverToSide(EventKind kind, bool trigger, Collider* self, Rigidbody* selfBody, Collider* other,
                       Rigidbody* otherBody, const ShapeContact& contact, Vector3 normal, Vector3 impulse,
                       Vector3 relativeVelocity);

    bool Accepts(const Collider* collider, int layerMask, QueryTriggerInteraction triggers) const;
    Rigidbody* BodyOf(const Collider* collider) const;
    void Fill(RaycastHit& hit, Collider* collider, float distance, Vector3 point, Vector3 normal) const;
    // `reach` is read again for every collider, so a closest-hit search can
    // shorten it as it goes.
    template <class OnHit>
    void ForEachRayHit(const Ray& ray, Vector3 origin, Vector3 unit, const float& reach, int layerMask,
                       QueryTriggerInteraction triggers, OnHit&& onHit) const;

    kit::MainLoop& _loop;
    kit::PhaseHook _stepHook;
    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    bool _queriesHitTriggers = true;
    uint32_t _layerCollisions[32];

    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    // Read for every collider's ancestors in every step: slots side by side
    // rather than a node per entry.
    kit::Dictionary<const GameObject*, Rigidbody*> _bodyByObject;
    bool _collidersDirty = false;
    bool _bodiesDirty = false;
    bool _stepping = false;

    // Step scratch, kept to avoid allocating every step.
    std::vector<BodyState> _bodyStates;
    std::vector<ColliderState> _states;
    std::vector<Candidate> _candidates;
    std::vector<Bounds> _boxes;
    std::vector<uint8_t> _moving;
    std::vector<std::pair<int, int>> _rawPairs;
    std::vector<WorldShape::Probe> _probes;
    std::vector<std::pair<int, size_t>> _sweepWork;
    std::vector<Event> _events;
    std::vector<Event> _enterEvents;
    std::vector<Event> _stayEvents;
    std::unique_ptr<BroadPhase> _broadPhase;

    std::unordered_map<const std::type_info*, uint8_t> _handlerKinds;
    std::vector<Component*> _receivers;
    PairList _pairs;
    PairList _current;
    // Left the world since the last step; their contacts go before the next.
    std::unordered_set<int> _removedColliders;
    std::unordered_set<const Rigidbody*> _removedBodies;
};

} // namespace engine
