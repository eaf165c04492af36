/*
 * Keeps the registered colliders and bodies, steps them at the fixed rate and answers spatial
 * queries. A step moves the bodies, snapshots the collider shapes, collects candidate pairs, pulls
 * fast bodies back to their first hit, tests the pairs exactly, resolves the solid ones and then
 * calls the handlers. The phases pass data through member lists that refer to each other by index,
 * so their order is fixed. Contacts of the last step stay in _pairs, and comparing them with the
 * new ones yields enter, stay and exit. Queries read live shapes instead of the snapshot.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Ray.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine {
namespace {

// Moves shorter than this are not swept, which also keeps Sweep from dividing by a length near
// zero.
constexpr float kTinyMove = 1e-6f;
// A solid contact lasts while the two stay this close, so that a body
// resting on another (touching to within rounding) does not flicker between
// exit and enter from one step to the next.
constexpr float kContactSkin = 0.01f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A cast needs a finite start, a direction it can normalise and a reach of 0
// or more.
bool CastDirection(Vector3 origin, Vector3 direction, float maxDistance, Vector3& unit) {
    // The tests are written as negated comparisons so that NaN fails them too. An infinite
    // maxDistance passes, and is the default reach of the public calls.
    const float length = glm::length(direction);
    if (!Finite(origin) || !Finite(direction) || !(length > 1e-12f) || !(maxDistance >= 0.0f)) {
        return false;
    }
    unit = direction / length;
    return true;
}

// The bounds test first: it is cheap and rules out most colliders.
bool SphereTouches(const WorldShape& shape, Vector3 position, float radius) {
    // The left test compares squares and so needs no root; the signed distance is negative inside
    // the shape, so a sphere wholly within it touches as well.
    return shape.GetBounds().SqrDistance(position) <= radius * radius && shape.SignedDistance(position) <= radius;
}

// Guards the shifts and table lookups below: shifting a 32-bit value by 32 or more, or by a
// negative count, is undefined.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

bool InMask(int layer, int layerMask) {
    // The mask is shifted and tested as unsigned, so layer 31, the sign bit of an int, works like
    // the others.
    return ValidLayer(layer) && (static_cast<uint32_t>(layerMask) & (1u << static_cast<uint32_t>(layer))) != 0;
}

// A failing handler is reported and the step goes on, as a failing
// component callback is.
template <class Fn>
void Guarded(const Component& receiver, const char* what, Fn&& fn) {
    // Nothing may escape from here: an exception that left Dispatch would skip the line in
    // Simulate that clears _stepping, and each later step would be refused as nested.
    try {
        fn();
    } catch (const std::exception& e) {
        kit::Log::Error(e.what());
    } catch (...) {
        kit::Log::Error(std::string("Unknown exception in ") + what + " of '" + receiver.name() + "'");
    }
}

} // namespace

// Every bit set means that every pair of layers collides until told otherwise. The hook runs
// Simulate in the fixed update phase, and its lambda holds this, so the world must not move or go
// while the hook is in place.
PhysicsWorld::PhysicsWorld(kit::MainLoop& loop) : _loop(loop), _broadPhase(std::make_unique<BroadPhase>()) {
    std::fill(std::begin(_layerCollisions), std::end(_layerCollisions), ~0u);
    _stepHook = loop.AddHook(kit::Phase::FixedUpdate, kit::PhaseOrder::Physics,
                             [this] { Simulate(_loop.GetTime().fixedDeltaTime); });
}

// Emptying a registration sets its world to none, so a later Unregister finds that it does not
// match and returns. The null test is needed because slots freed since the last Compact are still
// in the lists.
PhysicsWorld::~PhysicsWorld() {
    // Normally every collider and body has left before the loop's services
    // go; any still here must not call back into a dead world.
    for (Collider* c : _colliders) {
        if (c) {
            c->_registration.get() = {};
        }
    }
    for (Rigidbody* b : _bodies) {
        if (b) {
            b->_registration.get() = {};
        }
    }
}

// The one place that reports a missing engine. Callers must test the result for null.
PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::Current();
    if (!engine) {
        kit::Log::Error("Physics: there is no running engine to ask");
        return nullptr;
    }
    return &engine->Service<PhysicsWorld>();
}

// One NaN or infinity here would reach the velocity, and then the position, of each body that uses
// gravity. The old value stays in force.
void PhysicsWorld::SetGravity(Vector3 gravity) {
    if (!Finite(gravity)) {
        kit::Log::Error("Physics: gravity must be a finite vector; ignored");
        return;
    }
    _gravity = gravity;
}

// The table is kept symmetric, because FindCandidates looks at one direction only and the order of
// a pair there is arbitrary. Ignoring layers 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        kit::Log::Error("Physics: IgnoreLayerCollision takes layers 0 to 31, not " + std::to_string(layer1) + " and " +
                        std::to_string(layer2));
        return;
    }
    const uint32_t bit1 = 1u << static_cast<uint32_t>(layer1);
    const uint32_t bit2 = 1u << static_cast<uint32_t>(layer2);
    if (ignore) {
        _layerCollisions[layer1] &= ~bit2;
        _layerCollisions[layer2] &= ~bit1;
    } else {
        _layerCollisions[layer1] |= bit2;
        _layerCollisions[layer2] |= bit1;
    }
}

// A set bit stands for "collides", so the answer is the inverse of the bit.
bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        kit::Log::Error("Physics: GetIgnoreLayerCollision takes layers 0 to 31, not " + std::to_string(layer1) +
                        " and " + std::to_string(layer2));
        return false;
    }
    return (_layerCollisions[layer1] & (1u << static_cast<uint32_t>(layer2))) == 0;
}

// Null slots wait for the next Compact and must not be counted, so the list's size would be too
// high after a removal.
size_t PhysicsWorld::ColliderCount() const {
    return static_cast<size_t>(std::count_if(_colliders.begin(), _colliders.end(), [](auto* c) { return c; }));
}

size_t PhysicsWorld::BodyCount() const {
    return static_cast<size_t>(std::count_if(_bodies.begin(), _bodies.end(), [](auto* b) { return b; }));
}

// ---- membership -----------------------------------------------------------

void PhysicsWorld::Register(Collider* collider) {
    // A collider belongs to one world at a time: registering it twice, or while another world
    // holds it, changes nothing. Its slot is its index in the list, which lets Unregister find it
    // without a search.
    auto& registration = collider->_registration.get();
    if (registration.world) {
        return;
    }
    registration.world = this;
    registration.slot = static_cast<int>(_colliders.size());
    _colliders.push_back(collider);
}

void PhysicsWorld::Unregister(Collider* collider) {
    auto& registration = collider->_registration.get();
    if (registration.world != this) {
        return;
    }
    // The slot is nulled, not erased, so the slots of the other colliders stay right and a removal
    // costs the same however long the list is. Loops that may run before the next Compact have to
    // skip nulls.
    _colliders[static_cast<size_t>(registration.slot)] = nullptr;
    registration = {};
    _collidersDirty = true;
    // Its contacts end here, silently: the collider may be on its way out,
    // and the other side hears a fresh enter if it comes back. They are
    // dropped before the next step (a whole level going at once would make
    // dropping them one collider at a time slow).
    _removedColliders.insert(collider->GetInstanceID());
}

void PhysicsWorld::Register(Rigidbody* body) {
    auto& registration = body->_registration.get();
    if (registration.world) {
        return;
    }
    const GameObject* go = body->gameObject();
    // One body per object, since BodyOf looks bodies up by object. The refused body keeps an empty
    // registration, so its own Unregister returns early and leaves the first body's entry alone.
    if (_bodyByObject.ContainsKey(go)) {
        kit::Log::Error("'" + go->name() + "' already has a Rigidbody; the second one is left out of the physics");
        return;
    }
    registration.world = this;
    registration.slot = static_cast<int>(_bodies.size());
    _bodies.push_back(body);
    _bodyByObject.Set(go, body);
}

void PhysicsWorld::Unregister(Rigidbody* body) {
    auto& registration = body->_registration.get();
    if (registration.world != this) {
        return;
    }
    _bodies[static_cast<size_t>(registration.slot)] = nullptr;
    registration = {};
    _bodiesDirty = true;
    // The entry goes only if it names this very body, so the lookup never loses another one.
    Rigidbody* const* known = _bodyByObject.Find(body->gameObject());
    if (known != nullptr && *known == body) {
        _bodyByObject.Remove(body->gameObject());
    }
    // Its colliders stay and may still be in contact; before the next step
    // their contacts stop naming this body.
    _removedBodies.insert(body);
}

// Must run before the new contacts are compared with _pairs, or removed colliders would show up as
// exits. Colliders are matched by instance id and bodies by address, so neither is dereferenced
// here. A collider that left and came back between two steps loses its old contacts too, and its
// next touch is an enter.
void PhysicsWorld::Purge() {
    if (!_removedColliders.empty()) {
        std::erase_if(_pairs, [this](const auto& entry) {
            return _removedColliders.contains(entry.first.first) || _removedColliders.contains(entry.first.second);
        });
        _removedColliders.clear();
    }
    if (!_removedBodies.empty()) {
        for (auto& [key, pair] : _pairs) {
            if (_removedBodies.contains(pair.bodyA)) {
                pair.bodyA = nullptr;
            }
            if (_removedBodies.contains(pair.bodyB)) {
                pair.bodyB = nullptr;
            }
        }
        _removedBodies.clear();
    }
}

// Leaves out contacts that the next Purge will drop, so the count is right straight after a
// collider goes.
size_t PhysicsWorld::ContactCount() const {
    return static_cast<size_t>(std::count_if(_pairs.begin(), _pairs.end(), [this](const auto& entry) {
        return !_removedColliders.contains(entry.first.first) && !_removedColliders.contains(entry.first.second);
    }));
}

// Closes the gaps and renumbers the slots, keeping the order: [A, null, C] becomes [A, C] and C's
// slot goes from 2 to 1. The step needs this first, as MoveBodies and Snapshot do not test for
// null and StateIndexOf expects slots to match the body states.
void PhysicsWorld::Compact() {
    if (_collidersDirty) {
        std::erase(_colliders, nullptr);
        for (size_t i = 0; i < _colliders.size(); ++i) {
            _colliders[i]->_registration->slot = static_cast<int>(i);
        }
        _collidersDirty = false;
    }
    if (_bodiesDirty) {
        std::erase(_bodies, nullptr);
        for (size_t i = 0; i < _bodies.size(); ++i) {
            _bodies[i]->_registration->slot = static_cast<int>(i);
        }
        _bodiesDirty = false;
    }
}

// Starts at the collider's own object and climbs, so the nearest body wins over one further up.
// Null means that the collider stands in the world without a body.
Rigidbody* PhysicsWorld::BodyOf(const Collider* collider) const {
    for (const Transform* t = collider->transform(); t; t = t->parent()) {
        if (Rigidbody* const* body = _bodyByObject.Find(t->gameObject())) {
            return *body;
        }
    }
    return nullptr;
}

// ---- the step ---------------------------------------------------------------

void PhysicsWorld::Simulate(float step) {
    // A nested step would overwrite the member lists that the outer one is still walking.
    if (_stepping) {
        kit::Log::Error("Physics: a step cannot run inside another step's callbacks");
        return;
    }
    // Written so that NaN is refused along with zero and negative steps; MoveBodies divides by the
    // step.
    if (!(step > 0.0f) || !std::isfinite(step)) {
        return;
    }
    _stepping = true;
    Purge();
    Compact();
    // From here each phase reads what the one before it left. Shapes are taken after the move, so
    // they stand at the end of the step, and Sweep works back from there by the stored
    // displacement.
    MoveBodies(step);
    Snapshot();
    FindCandidates();
    Sweep();
    _current.clear();
    Narrow(_current);
    Respond(_current);
    // Still stepping while the callbacks run: one of them asking for another
    // step would change the contacts under the rest.
    Dispatch(_current);
    _stepping = false;
}

// Builds one state per body, in list order, and moves the transforms at once. Contacts are not
// considered yet; Sweep and Respond correct the positions later.
void PhysicsWorld::MoveBodies(float dt) {
    _bodyStates.clear();
    for (Rigidbody* body : _bodies) {
        // Filled in place: a state built aside and copied in stalled every
        // body on the copy's reads of its own fresh writes.
        BodyState& state = _bodyStates.emplace_back();
        state.body = body;
        Transform* t = body->transform();
        Rigidbody::Motion& m = body->_motion.get();
        Vector3 position = t->position();
        Quaternion rotation = t->rotation();
        // A kinematic body goes exactly where it was told, and forces do not touch it. Its
        // velocity is worked out from the move, so that it can push others: 0.1 units in a step of
        // 0.02 counts as 5 units per second. Without a requested move it is 0.
        if (body->_isKinematic) {
            const Vector3 target = m.hasMovePosition ? m.movePosition : position;
            const Quaternion targetRotation = m.hasMoveRotation ? m.moveRotation : rotation;
            if (m.hasMovePosition || m.hasMoveRotation) {
                t->SetPositionAndRotation(target, targetRotation);
            }
            state.start = position;
            state.displacement = target - position;
            state.velocity = state.displacement / dt;
        } else {
            // A dynamic body's move is a placement at the start of the step.
            if (m.hasMovePosition) {
                position = m.movePosition;
            }
            if (m.hasMoveRotation) {
                rotation = m.moveRotation;
            }
            // Taken after the placement above, so the jump itself is not part of the displacement
            // and is not swept.
            state.start = position;
            const Vector3 gravity = body->_useGravity ? _gravity : Vector3(0.0f);
            // Velocity is updated before position, and the position then uses the new value. From
            // rest with gravity -10 and a step of 0.02, v becomes -0.2 and the body moves -0.004.
            // Velocity changes count in full, accelerations by the length of the step.
            Vector3 v = m.velocity + m.velocityChange + (m.acceleration + gravity) * dt;
            // A drag of 2 at a step of 0.02 keeps 0.96 of the velocity. The clamp at 0 stops a
            // body whose drag times step exceeds 1, where a negative factor would turn it round.
            v *= std::max(0.0f, 1.0f - body->_drag * dt);
            v = body->Unconstrained(v);

            Vector3 w = m.angularVelocity + m.angularVelocityChange + m.angularAcceleration * dt;
            const Vector3 torque = m.torque * dt + m.torqueImpulse;
            if (torque != Vector3(0.0f)) {
                const Vector3 inertia = body->inertiaTensor();
                // The inertia is held per local axis, so the torque is turned into the body's
                // frame, divided there axis by axis and turned back into the world.
                const Vector3 local = glm::inverse(rotation) * torque;
                w += rotation * (local / inertia);
            }
            w *= std::max(0.0f, 1.0f - body->_angularDrag * dt);
            const float spin = glm::length(w);
            // Scales the whole vector, which limits the speed and keeps the axis. With spin above
            // the limit the divisor cannot be 0.
            if (spin > body->_maxAngularVelocity) {
                w *= body->_maxAngularVelocity / spin;
            }

            position += v * dt;
            const float turn = glm::length(w) * dt;
            // Normalising a zero spin would give NaN, so a body that does not turn skips this. The
            // outer normalise keeps rounding from building up in the rotation step after step.
            if (turn > 0.0f) {
                rotation = glm::normalize(glm::angleAxis(turn, glm::normalize(w)) * rotation);
            }
            t->SetPositionAndRotation(position, rotation);
            m.velocity = v;
            m.angularVelocity = w;
            // Where the body really went in this step; Sweep retraces it and FindCandidates
            // stretches the boxes by it.
            state.displacement = position - state.start;
            state.velocity = v;
            // Kinematic bodies do not get here and keep dynamic unset, which Respond treats as an
            // inverse mass of 0, something no contact can move.
            state.inverseMass = 1.0f / body->_mass;
            state.dynamic = true;
            state.continuous = body->_collisionDetectionMode != CollisionDetectionMode::Discrete;
        }
        // Has to come last, as the branches above read the requested moves and forces through m.
        body->ClearPending();
    }
}

// A step compacts the bodies before it moves them, so a body's state sits at
// its registration slot; no map to fill (and allocate) every step.
int PhysicsWorld::StateIndexOf(const Rigidbody* body) const {
    // The body is compared as well as the range, so a slot that does not fit falls through to the
    // search. A result of -1 reads as "no body" to the later phases.
    const int slot = body->_registration->slot;
    if (slot >= 0 && static_cast<size_t>(slot) < _bodyStates.size() &&
        _bodyStates[static_cast<size_t>(slot)].body == body) {
        return slot;
    }
    for (size_t i = 0; i < _bodyStates.size(); ++i) {
        if (_bodyStates[i].body == body) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Copies what the later phases need of each collider, so shapes, layers and trigger flags are read
// once per step. The positions in _states are the indices that the candidates use.
void PhysicsWorld::Snapshot() {
    _states.clear();
    for (Collider* collider : _colliders) {
        int bodyState = -1;
        if (Rigidbody* body = BodyOf(collider)) {
            // Skipping the collider here keeps it out of every contact of the step, triggers
            // included.
            if (!body->_detectCollisions) {
                continue;
            }
            bodyState = StateIndexOf(body);
        }
        // In place, as the body states.
        ColliderState& state = _states.emplace_back();
        state.collider = collider;
        state.body = bodyState;
        state.shape = collider->GetWorldShape();
        state.layer = collider->gameObject()->layer();
        state.id = collider->GetInstanceID();
        state.trigger = collider->isTrigger();
    }
}

// Turns the snapshot into pairs worth an exact test. Boxes and moving flags are filled in step
// with _states, so an index from the broad phase is also an index there.
void PhysicsWorld::FindCandidates() {
    _boxes.clear();
    _moving.clear();
    for (const ColliderState& state : _states) {
        Bounds box = state.shape.GetBounds();
        // Widened so that two shapes a little apart still come up as a pair; Narrow can then keep
        // a resting contact alive across the skin.
        box.Expand(kContactSkin * 2.0f);
        if (state.body >= 0) {
            // The whole path of the step, so that a sweep finds what lies
            // between the start and the end.
            const Vector3 d = _bodyStates[static_cast<size_t>(state.body)].displacement;
            // The shape already stands at the end of the move, so the start is the box moved back
            // by d. A box centred at x = 10 after a move of 10 is joined with one centred at 0,
            // and the result spans the path between them.
            if (d != Vector3(0.0f)) {
                Bounds start = box;
                start.center -= d;
                box.Encapsulate(start);
            }
        }
        _boxes.push_back(box);
        // Kinematic bodies count as moving here too, since they can enter triggers.
        _moving.push_back(state.body >= 0 ? 1 : 0);
    }
    _broadPhase->FindPairs(_boxes, _moving, _rawPairs);

    _candidates.clear();
    auto dynamic = [this](const ColliderState& s) {
        return s.body >= 0 && _bodyStates[static_cast<size_t>(s.body)].dynamic;
    };
    for (const auto& [i, j] : _rawPairs) {
        const ColliderState& a = _states[static_cast<size_t>(i)];
        const ColliderState& b = _states[static_cast<size_t>(j)];
        // Two colliders without a body both hold -1, so this also drops pairs of fixed scenery.
        if (a.body == b.body) {
            continue; // one body's own colliders never touch each other
        }
        if (!ValidLayer(a.layer) || !ValidLayer(b.layer) ||
            (_layerCollisions[a.layer] & (1u << static_cast<uint32_t>(b.layer))) == 0) {
            continue;
        }
        Candidate candidate;
        candidate.a = i;
        candidate.b = j;
        candidate.trigger = a.trigger || b.trigger;
        // A solid contact is of use only if one side can be pushed. Triggers stay, whatever their
        // bodies are.
        if (!candidate.trigger && !dynamic(a) && !dynamic(b)) {
            continue;
        }
        _candidates.push_back(candidate);
    }
}

// Keeps fast bodies from passing through things within a step. For each dynamic body with
// continuous detection it casts the colliders along the path just taken, finds the earliest solid
// hit and sets the body back to it. Triggers on the way do not stop it and are marked as crossed.
void PhysicsWorld::Sweep() {
    auto sweeps = [this](int body) {
        if (body < 0) {
            return false;
        }
        const BodyState& s = _bodyStates[static_cast<size_t>(body)];
        return s.dynamic && s.continuous && glm::length(s.displacement) >= kTinyMove;
    };
    // The candidates of each swept body, bodies in order, candidates in order.
    _sweepWork.clear();
    for (size_t ci = 0; ci < _candidates.size(); ++ci) {
        const int a = _states[static_cast<size_t>(_candidates[ci].a)].body;
        const int b = _states[static_cast<size_t>(_candidates[ci].b)].body;
        // When both bodies sweep, the candidate is listed once for each, and each takes its turn
        // as the mover.
        if (sweeps(a)) {
            _sweepWork.emplace_back(a, ci);
        }
        if (b != a && sweeps(b)) {
            _sweepWork.emplace_back(b, ci);
        }
    }
    // Brings the entries of one body together, which the loop below relies on. Stable, so
    // candidates keep their order and equal fractions resolve the same way for the same input.
    std::stable_sort(_sweepWork.begin(), _sweepWork.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });

    struct Crossing {
        size_t candidate;
        float fraction;
    };
    std::vector<Crossing> crossings;
    for (size_t w = 0; w < _sweepWork.size();) {
        const int body = _sweepWork[w].first;
        BodyState& mover = _bodyStates[static_cast<size_t>(body)];
        // A fraction of the step's path: 0 is the start, 1 the end. With no solid hit it stays 1,
        // and the body keeps its full move.
        float first = 1.0f;
        size_t firstCandidate = _candidates.size();
        ShapeContact firstContact;
        crossings.clear();
        for (; w < _sweepWork.size() && _sweepWork[w].first == body; ++w) {
            const size_t ci = _sweepWork[w].second;
            const Candidate& c = _candidates[ci];
            const bool moverIsA = _states[static_cast<size_t>(c.a)].body == body;
            const ColliderState& m = _states[static_cast<size_t>(moverIsA ? c.a : c.b)];
            const ColliderState& o = _states[static_cast<size_t>(moverIsA ? c.b : c.a)];
            // If the other body was swept earlier in this loop, this is its shortened move, and
            // its shape was set back to match.
            const Vector3 otherMove =
                o.body >= 0 ? _bodyStates[static_cast<size_t>(o.body)].displacement : Vector3(0.0f);
            // Sweep in the other's frame, so a target moving across the path
            // is met where it really is.
            const Vector3 relative = mover.displacement - otherMove;
            const float length = glm::length(relative);
            if (length < kTinyMove) {
                continue;
            }
            const Vector3 direction = relative / length;
            // Both shapes stand at the end of the step, so each goes back by its own move to where
            // it was at the start.
            WorldShape moverStart = m.shape;
            moverStart.Translate(-mover.displacement);
            WorldShape otherStart = o.shape;
            otherStart.Translate(-otherMove);
            _probes.clear();
            moverStart.GetProbes(_probes);
            float fraction = std::numeric_limits<float>::infinity();
            Vector3 point{0.0f};
            Vector3 normal{0.0f};
            // The mover is stood for by the spheres of GetProbes, and the earliest hit among them
            // counts. Distances are divided by the length of the relative path, so they compare
            // with those of other candidates whose relative paths are longer or shorter.
            for (const WorldShape::Probe& probe : _probes) {
                float distance = 0.0f;
                Vector3 p{0.0f};
                Vector3 n{0.0f};
                if (otherStart.SphereCast(probe.center, probe.radius, direction, length, distance, p, n) &&
                    distance / length < fraction) {
                    fraction = distance / length;
                    point = p;
                    normal = n;
                }
            }
            // Infinity, meaning that no probe hit, ends here as well.
            if (fraction > 1.0f) {
                continue;
            }
            if (c.trigger) {
                // Held back until the body's stop is known, because a solid hit later in the list
                // may come before this trigger on the path.
                crossings.push_back({ci, fraction});
            } else if (fraction < first) {
                first = fraction;
                firstCandidate = ci;
                // The cast ran with the other side standing at its start. Adding the part of its
                // move done by then puts the point in the world: a target moving 2 along x and met
                // at fraction 0.5 shifts it by 1.
                firstContact.point = point + otherMove * fraction;
                // The cast's normal points from the other side to the mover.
                firstContact.normal = moverIsA ? normal : -normal;
                firstContact.depth = 0.0f;
            }
        }
        if (firstCandidate < _candidates.size()) {
            // Undoes the part of the move after the hit. With a displacement of 10 and a first hit
            // at 0.3, back is -7 and the body ends 3 from its start.
            const Vector3 back = -mover.displacement * (1.0f - first);
            Transform* t = mover.body->transform();
            t->SetPosition(t->position() + back);
            // Each collider of the body has to follow, or Narrow and the sweeps of later bodies
            // would test shapes at the old end point.
            for (ColliderState& s : _states) {
                if (s.body == body) {
                    s.shape.Translate(back);
                }
            }
            mover.displacement *= first;
            Candidate& hit = _candidates[firstCandidate];
            // The body now just touches its target, and rounding can leave a gap that the overlap
            // test misses. Narrow falls back on this stored contact.
            hit.swept = true;
            hit.sweptContact = firstContact;
        }
        for (const Crossing& crossing : crossings) {
            // With the stop at 0.5, a trigger at 0.2 was visited and one at 0.8 was never reached.
            if (crossing.fraction <= first) {
                _candidates[crossing.candidate].crossed = true;
            }
        }
    }
}

// A binary search, so the list must be sorted by key, as Narrow leaves it. The pointer is into the
// list and holds until the list changes.
const PhysicsWorld::PairRecord* PhysicsWorld::Find(const PairList& pairs, PairKey key) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                               [](const auto& entry, const PairKey& k) { return entry.first < k; });
    return it != pairs.end() && it->first == key ? &it->second : nullptr;
}

// Tests each candidate exactly and writes a record for those that touch. The result is sorted by
// id pair, which Dispatch and Find need.
void PhysicsWorld::Narrow(PairList& current) {
    for (const Candidate& c : _candidates) {
        const ColliderState& a = _states[static_cast<size_t>(c.a)];
        const ColliderState& b = _states[static_cast<size_t>(c.b)];
        ShapeContact contact;
        // A trigger visit needs no contact details; one passed through within
        // the step counts as a visit too.
        bool touching = c.trigger ? ContactTest::Overlap(a.shape, b.shape) || c.crossed
                                  : ContactTest::Overlap(a.shape, b.shape, contact);
        if (!touching && !c.trigger) {
            // The second chance for solid pairs. A sweep hit counts as touching; otherwise the
            // skin applies, but just to pairs that were in solid contact in the last step. A gap
            // of 0.005 thus keeps an old contact and does not start a new one.
            if (c.swept) {
                touching = true;
                contact = c.sweptContact;
            } else if (const PairRecord* previous = Find(_pairs, PairKey{std::min(a.id, b.id), std::max(a.id, b.id)});
                       previous && !previous->trigger) {
                touching = ContactTest::Overlap(a.shape, b.shape, contact, kContactSkin);
            }
        }
        if (!touching) {
            continue;
        }
        // The lower instance id goes first, whatever order the broad phase gave, so the same two
        // colliders have the same key in each step.
        const bool aFirst = a.id < b.id;
        const ColliderState& first = aFirst ? a : b;
        const ColliderState& second = aFirst ? b : a;
        PairRecord record;
        record.a = first.collider;
        record.b = second.collider;
        record.stateA = first.body;
        record.stateB = second.body;
        record.bodyA = first.body >= 0 ? _bodyStates[static_cast<size_t>(first.body)].body : nullptr;
        record.bodyB = second.body >= 0 ? _bodyStates[static_cast<size_t>(second.body)].body : nullptr;
        record.trigger = c.trigger;
        record.contact = contact;
        // The test gave a normal pointing to the candidate's a. Swapping the sides turns it, so
        // that in the record it points from b to a.
        if (!aFirst) {
            record.contact.normal = -contact.normal;
        }
        current.emplace_back(PairKey{first.id, second.id}, record);
    }
    std::sort(current.begin(), current.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
}

// Takes the approach speed out of each solid contact and separates overlapping bodies. Velocities
// change at once, contact by contact; position corrections are collected and applied at the end.
void PhysicsWorld::Respond(PairList& current) {
    auto velocityOf = [this](int state) {
        if (state < 0) {
            return Vector3(0.0f);
        }
        const BodyState& s = _bodyStates[static_cast<size_t>(state)];
        // A dynamic body's velocity is read live, so a contact sees what the contacts before it
        // did. A kinematic body keeps the velocity of its move.
        return s.dynamic ? s.body->_motion->velocity : s.velocity;
    };
    for (auto& [key, pair] : current) {
        if (pair.trigger) {
            continue;
        }
        BodyState* a = pair.stateA >= 0 ? &_bodyStates[static_cast<size_t>(pair.stateA)] : nullptr;
        BodyState* b = pair.stateB >= 0 ? &_bodyStates[static_cast<size_t>(pair.stateB)] : nullptr;
        const float inverseA = a && a->dynamic ? a->inverseMass : 0.0f;
        const float inverseB = b && b->dynamic ? b->inverseMass : 0.0f;
        const float inverseSum = inverseA + inverseB;
        Vector3 va = velocityOf(pair.stateA);
        Vector3 vb = velocityOf(pair.stateB);
        // Recorded before the impulse below, so handlers learn how hard the two met.
        pair.relativeVelocity = vb - va;
        // Neither side gives way, and the divisions below would be by 0.
        if (inverseSum <= 0.0f) {
            continue;
        }
        const Vector3 n = pair.contact.normal;
        if (pair.contact.depth > 0.0f) {
            // Push apart by the depth, shared by inverse mass; a body pushed
            // by several contacts the same way moves by the largest push.
            auto push = [&n](BodyState* s, float amount) {
                if (!s || amount == 0.0f) {
                    return;
                }
                const float done = glm::dot(s->correction, n);
                // Compares along the normal in the direction of the push. Two contacts with the
                // same normal and pushes of 0.1 and 0.3 add up to 0.3, not 0.4.
                if (amount > 0.0f ? done < amount : done > amount) {
                    s->correction += n * (amount - done);
                }
            };
            // With masses 1 and 3 the inverses are 1 and 1/3, so at a depth of 0.4 a moves 0.3
            // along the normal and b 0.1 against it. A side that is not dynamic has a share of 0.
            push(a, pair.contact.depth * inverseA / inverseSum);
            push(b, -pair.contact.depth * inverseB / inverseSum);
        }
        // The normal points towards a, so a negative value means that the two are closing. Bodies
        // already parting are left alone, or the contact would hold them together.
        const float approach = glm::dot(va - vb, n);
        if (approach < 0.0f) {
            // Just enough to cancel the approach, without a bounce. For two bodies of mass 1 with
            // va = -4, vb = 0 and n = +1 the sum of inverses is 2 and j is 2, so both end at -2.
            // The stored impulse is the one on a.
            const float j = -approach / inverseSum;
            va += n * (j * inverseA);
            vb -= n * (j * inverseB);
            pair.impulse = n * j;
            if (inverseA > 0.0f) {
                a->body->_motion->velocity = a->body->Unconstrained(va);
            }
            if (inverseB > 0.0f) {
                b->body->_motion->velocity = b->body->Unconstrained(vb);
            }
        }
    }
    // Done once per body after all contacts, so the transform moves by the combined push. Bodies
    // that are not dynamic have a correction of 0 and stay put.
    for (BodyState& s : _bodyStates) {
        const Vector3 correction = s.body->Unconstrained(s.correction);
        if (correction != Vector3(0.0f)) {
            Transform* t = s.body->transform();
            t->SetPosition(t->position() + correction);
        }
    }
}

// ---- callbacks --------------------------------------------------------------

void PhysicsWorld::Dispatch(PairList& current) {
    // Both lists are sorted: one walk finds what ended, began and lasted.
    _events.clear();
    // Three lists, joined below, so that handlers hear all exits of a step first, then the enters,
    // then the stays.
    _enterEvents.clear();
    _stayEvents.clear();
    size_t i = 0;
    size_t j = 0;
    while (i < _pairs.size() || j < current.size()) {
        // A key found in the old list alone has ended, and the exit carries the old record. One
        // found in the new list alone has begun.
        if (j == current.size() || (i < _pairs.size() && _pairs[i].first < current[j].first)) {
            _events.push_back({EventKind::Exit, _pairs[i++].second});
        } else if (i == _pairs.size() || current[j].first < _pairs[i].first) {
            _enterEvents.push_back({EventKind::Enter, current[j++].second});
        } else {
            // The same two colliders may have turned from solid to trigger or back since the last
            // step. That ends the one kind of contact and starts the other, so each kind of
            // handler gets a matching exit and enter.
            if (_pairs[i].second.trigger == current[j].second.trigger) {
                _stayEvents.push_back({EventKind::Stay, current[j].second});
            } else {
                _events.push_back({EventKind::Exit, _pairs[i].second});
                _enterEvents.push_back({EventKind::Enter, current[j].second});
            }
            ++i;
            ++j;
        }
    }
    _events.insert(_events.end(), _enterEvents.begin(), _enterEvents.end());
    _events.insert(_events.end(), _stayEvents.begin(), _stayEvents.end());
    // The new contacts are in place before any callback runs, so that what a
    // callback removes drops out of them.
    _pairs.swap(current);
    current.clear();
    if (_events.empty()) {
        return;
    }
    // The loop need not be an Engine; if it is not, the handlers are called without a callback
    // scope. Otherwise one scope spans all deliveries of the step.
    Engine* engine = dynamic_cast<Engine*>(&_loop);
    std::optional<ObjectStore::CallbackScope> scope;
    if (engine) {
        scope.emplace(engine->Objects());
    }
    for (const Event& event : _events) {
        Deliver(event);
    }
    _events.clear();
}

void PhysicsWorld::Deliver(const Event& event) {
    const PairRecord& pair = event.pair;
    // Checked for each event just before it is delivered, because a handler of an earlier event
    // may have switched off or removed either collider. Exits are dropped in that case too.
    if (!pair.a->InSimulation() || !pair.b->InSimulation()) {
        return;
    }
    // A body whose detection an earlier callback of this step switched off
    // takes part in no further contact of the step, on either side: a shell
    // that hit one hull hits no second one in the same step.
    for (const Rigidbody* body : {pair.bodyA, pair.bodyB}) {
        if (body && !body->IsDestroyed() && !body->_detectCollisions) {
            return;
        }
    }
    const ShapeContact& contact = pair.contact;
    // Both sides get the same contact, each from its own view: the normal, impulse and relative
    // velocity are negated for b, so each side's normal points towards itself.
    DeliverToSide(event.kind, pair.trigger, pair.a, pair.bodyA, pair.b, pair.bodyB, contact, contact.normal,
                  pair.impulse, pair.relativeVelocity);
    DeliverToSide(event.kind, pair.trigger, pair.b, pair.bodyB, pair.a, pair.bodyA, contact, -contact.normal,
                  -pair.impulse, -pair.relativeVelocity);
}

void PhysicsWorld::DeliverToSide(EventKind kind, bool trigger, Collider* self, Rigidbody* selfBody, Collider* other,
                                 Rigidbody* otherBody, const ShapeContact& contact, Vector3 normal, Vector3 impulse,
                                 Vector3 relativeVelocity) {
    // The record was made before the callbacks, and one of them may have destroyed the body since.
    // The contact then goes on as if the collider had none.
    if (selfBody && selfBody->IsDestroyed()) {
        selfBody = nullptr;
    }
    if (otherBody && otherBody->IsDestroyed()) {
        otherBody = nullptr;
    }
    GameObject* receivers[2] = {self->gameObject(), nullptr};
    // When collider and body share an object it is listed once, so its handlers are not called
    // twice.
    if (selfBody && selfBody->gameObject() != receivers[0]) {
        receivers[1] = selfBody->gameObject();
    }
    // Handlers may add or remove components: call through a list made first.
    const uint8_t wanted = trigger ? 1 : 2;
    // A member list reused from call to call to save allocations. That works because Simulate
    // refuses a nested step, so no second delivery can start while this one is calling handlers.
    std::vector<Component*>& handlers = _receivers;
    handlers.clear();
    for (GameObject* go : receivers) {
        if (!go || go->IsDestroyed() || !go->activeInHierarchy()) {
            continue;
        }
        for (const auto& c : go->components()) {
            // The bits are those of HandlerKinds: 1 for triggers, 2 for solid contacts.
            if (HandlerKinds(*c) & wanted) {
                handlers.push_back(c.get());
            }
        }
    }
    if (handlers.empty()) {
        return;
    }

    Collision collision;
    if (!trigger) {
        collision.collider = other;
        collision.rigidbody = otherBody;
        // The body's object stands for the other side when there is one, so a handler sees the
        // whole vehicle and not the child that carries the collider.
        collision.gameObject = otherBody ? otherBody->gameObject() : other->gameObject();
        collision.transform = otherBody ? otherBody->transform() : other->transform();
        // At an exit the two no longer touch, so velocity and impulse keep their defaults and the
        // contact list stays empty.
        if (kind != EventKind::Exit) {
            collision.relativeVelocity = relativeVelocity;
            collision.impulse = impulse;
            // The last value is a separation, the opposite of depth: an overlap of 0.02 is passed
            // as -0.02.
            collision.contacts.push_back({contact.point, normal, self, other, -contact.depth});
        }
    }
    for (Component* component : handlers) {
        // An earlier handler may have removed this side or this handler, or
        // destroyed the other side. The other side merely switched off (a
        // projectile that despawns at its hit) still touched this one in this
        // step: this side hears of it all the same, whichever side heard first.
        if (component->IsDestroyed() || !component->gameObject()->activeInHierarchy() || !self->InSimulation() ||
            other->IsDestroyed()) {
            continue;
        }
        // The casts below cannot give null, because the list holds only components whose class has
        // the matching bit.
        if (trigger) {
            auto* handler = dynamic_cast<ITriggerHandler*>(component);
            switch (kind) {
            case EventKind::Enter:
                Guarded(*component, "OnTriggerEnter", [&] { handler->OnTriggerEnter(other); });
                break;
            case EventKind::Stay:
                Guarded(*component, "OnTriggerStay", [&] { handler->OnTriggerStay(other); });
                break;
            case EventKind::Exit:
                Guarded(*component, "OnTriggerExit", [&] { handler->OnTriggerExit(other); });
                break;
            }
        } else {
            auto* handler = dynamic_cast<ICollisionHandler*>(component);
            switch (kind) {
            case EventKind::Enter:
                Guarded(*component, "OnCollisionEnter", [&] { handler->OnCollisionEnter(collision); });
                break;
            case EventKind::Stay:
                Guarded(*component, "OnCollisionStay", [&] { handler->OnCollisionStay(collision); });
                break;
            case EventKind::Exit:
                Guarded(*component, "OnCollisionExit", [&] { handler->OnCollisionExit(collision); });
                break;
            }
        }
    }
}

// Returns a bit set: 1 for a trigger handler, 2 for a collision handler, 3 for both and 0 for
// neither. Zeros are kept as well, which spares the casts for the many classes that are no
// handler.
uint8_t PhysicsWorld::HandlerKinds(const Component& component) {
    // A class either is a handler or it is not, so the answer is kept per
    // class instead of casting every component in every step.
    const std::type_info* type = &typeid(component);
    auto it = _handlerKinds.find(type);
    if (it != _handlerKinds.end()) {
        return it->second;
    }
    const uint8_t kinds = static_cast<uint8_t>((dynamic_cast<const ITriggerHandler*>(&component) ? 1 : 0) |
                                               (dynamic_cast<const ICollisionHandler*>(&component) ? 2 : 0));
    _handlerKinds.emplace(type, kinds);
    return kinds;
}

// ---- queries ----------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider* collider, int layerMask, QueryTriggerInteraction triggers) const {
    // Null comes from slots freed since the last Compact; queries can run at such a time, so the
    // test belongs here.
    if (!collider || !InMask(collider->gameObject()->layer(), layerMask)) {
        return false;
    }
    if (collider->isTrigger()) {
        // An explicit choice by the caller overrides the world's setting, which counts for
        // UseGlobal alone.
        return triggers == QueryTriggerInteraction::Collide ||
               (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
    }
    return true;
}

void PhysicsWorld::Fill(RaycastHit& hit, Collider* collider, float distance, Vector3 point, Vector3 normal) const {
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = collider;
    hit.rigidbody = BodyOf(collider);
    // The body's transform comes first, so hits on different child colliders of one body report
    // the same transform.
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : collider->transform();
}

// Calls onHit for each accepted collider that the ray meets, in list order, not by distance. The
// reach is a reference on purpose: Raycast passes its best distance so far, which its callback
// shrinks, and later colliders beyond that are ruled out early.
template <class OnHit>
void PhysicsWorld::ForEachRayHit(const Ray& ray, Vector3 origin, Vector3 unit, const float& reach, int layerMask,
                                 QueryTriggerInteraction triggers, OnHit&& onHit) const {
    for (Collider* c : _colliders) {
        if (!Accepts(c, layerMask, triggers)) {
            continue;
        }
        const WorldShape shape = c->GetWorldShape();
        float enter = 0.0f;
        // The box comes first because it is cheap. If even the box starts beyond the reach, the
        // shape inside it does too.
        if (!shape.GetBounds().IntersectRay(ray, enter) || enter > reach) {
            continue;
        }
        float distance = 0.0f;
        Vector3 normal{0.0f};
        if (shape.Raycast(origin, unit, reach, distance, normal)) {
            onHit(c, distance, normal);
        }
    }
}

// Finds the nearest hit. The details are filled in at the end, for the winner alone, as Fill
// climbs the parents to find the body.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) const {
    Vector3 unit{0.0f};
    if (!CastDirection(origin, direction, maxDistance, unit)) {
        return false;
    }
    const Ray ray(origin, unit);
    Collider* best = nullptr;
    float bestDistance = maxDistance;
    Vector3 bestNormal{0.0f};
    ForEachRayHit(ray, origin, unit, bestDistance, layerMask, triggers,
                  [&](Collider* c, float distance, Vector3 normal) {
                      // The first hit is taken whatever its distance, so one at exactly
                      // maxDistance counts. After that a hit must be strictly nearer, and at equal
                      // distances the collider listed first wins.
                      if (!best || distance < bestDistance) {
                          best = c;
                          bestDistance = distance;
                          bestNormal = normal;
                      }
                  });
    if (best && hit) {
        Fill(*hit, best, bestDistance, ray.GetPoint(bestDistance), bestNormal);
    }
    return best != nullptr;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) const {
    std::vector<RaycastHit> hits;
    Vector3 unit{0.0f};
    if (!CastDirection(origin, direction, maxDistance, unit)) {
        return hits;
    }
    const Ray ray(origin, unit);
    // The reach stays at maxDistance here, since no hit may hide the ones behind it.
    ForEachRayHit(ray, origin, unit, maxDistance, layerMask, triggers,
                  [&](Collider* c, float distance, Vector3 normal) {
                      RaycastHit hit;
                      Fill(hit, c, distance, ray.GetPoint(distance), normal);
                      hits.push_back(hit);
                  });
    // Hits arrive in list order and are put nearest first; stable, so equal distances keep that
    // order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers) const {
    // Checked apart from the direction because it logs: a bad direction is a quiet miss, a bad
    // radius an error. A radius of 0 is allowed.
    if (!std::isfinite(radius) || radius < 0.0f) {
        kit::Log::Error("Physics: SphereCast radius " + std::to_string(radius) + " is not a size");
        return false;
    }
    Vector3 unit{0.0f};
    if (!CastDirection(origin, direction, maxDistance, unit)) {
        return false;
    }
    const Ray ray(origin, unit);
    Collider* best = nullptr;
    float bestDistance = maxDistance;
    Vector3 bestPoint{0.0f};
    Vector3 bestNormal{0.0f};
    for (Collider* c : _colliders) {
        if (!Accepts(c, layerMask, triggers)) {
            continue;
        }
        const WorldShape shape = c->GetWorldShape();
        // Growing the box by the radius on each side lets the sphere's centre be tested as a plain
        // ray, hence twice the radius for the full size.
        Bounds grown = shape.GetBounds();
        grown.Expand(2.0f * radius);
        float enter = 0.0f;
        if (!grown.IntersectRay(ray, enter) || enter > bestDistance) {
            continue;
        }
        float distance = 0.0f;
        Vector3 point{0.0f};
        Vector3 normal{0.0f};
        // The best distance so far is passed as the reach, so colliders behind it drop out inside
        // the cast.
        if (shape.SphereCast(origin, radius, unit, bestDistance, distance, point, normal) &&
            (!best || distance < bestDistance)) {
            best = c;
            bestDistance = distance;
            bestPoint = point;
            bestNormal = normal;
        }
    }
    if (best && hit) {
        // The point comes from the cast, as the sphere's centre is still a radius away from the
        // surface when it touches. The distance is how far the centre travelled.
        Fill(*hit, best, bestDistance, bestPoint, bestNormal);
    }
    return best != nullptr;
}

// The result is in list order, not sorted by distance, and a body with several colliders can
// appear through each of them.
std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) const {
    std::vector<Collider*> found;
    if (!Finite(position) || !std::isfinite(radius) || radius < 0.0f) {
        kit::Log::Error("Physics: OverlapSphere needs a finite position and a radius of 0 or more");
        return found;
    }
    for (Collider* c : _colliders) {
        if (!Accepts(c, layerMask, triggers)) {
            continue;
        }
        if (SphereTouches(c->GetWorldShape(), position, radius)) {
            found.push_back(c);
        }
    }
    return found;
}

int PhysicsWorld::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask,
                                        QueryTriggerInteraction triggers) const {
    if (!Finite(position) || !std::isfinite(radius) || radius < 0.0f) {
        kit::Log::Error("Physics: OverlapSphereNonAlloc needs a finite position and a radius of 0 or more");
        return 0;
    }
    size_t count = 0;
    for (Collider* c : _colliders) {
        // Tested before the next write, so a full buffer ends the search and an empty one gives 0.
        // When more colliders touch than fit, those listed first are kept, not the nearest.
        if (count == results.size()) {
            break;
        }
        if (!Accepts(c, layerMask, triggers)) {
            continue;
        }
        if (SphereTouches(c->GetWorldShape(), position, radius)) {
            results[count++] = c;
        }
    }
    return static_cast<int>(count);
}

// A buffer of one makes the search stop at the first collider that touches. Bad input is logged
// under the name of the call below and gives false.
bool PhysicsWorld::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) const {
    Collider* first = nullptr;
    return OverlapSphereNonAlloc(position, radius, std::span<Collider*>(&first, 1), layerMask, triggers) > 0;
}

} // namespace engine
