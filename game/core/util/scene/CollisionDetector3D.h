/*
 * Turns the engine's trigger and collision callbacks into lists that other code can listen on.
 * Each override invokes its own list at once, within the engine's call, and keeps nothing.
 */
#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "game/core/util/tasks/CallbackList.h"

namespace Game::Core {

// Hands its collider's contacts to whoever listens.
class CollisionDetector3D : public engine::MonoBehaviour,
                            public engine::ICollisionHandler,
                            public engine::ITriggerHandler {
public:
    engine::Transient<CallbackList<engine::Collider*>> TriggerEnter;
    engine::Transient<CallbackList<engine::Collider*>> TriggerExit;
    // The contact is handed on by reference, so a listener that needs it after the call should
    // copy what it uses.
    engine::Transient<CallbackList<const engine::Collision&>> CollisionEnter;
    engine::Transient<CallbackList<const engine::Collision&>> CollisionExit;

    // Passes the collider on without a filter; listeners pick out the tags or layers they want.
    void OnTriggerEnter(engine::Collider* other) override { TriggerEnter->Invoke(other); }
    void OnTriggerExit(engine::Collider* other) override { TriggerExit->Invoke(other); }
    void OnCollisionEnter(const engine::Collision& collision) override { CollisionEnter->Invoke(collision); }
    void OnCollisionExit(const engine::Collision& collision) override { CollisionExit->Invoke(collision); }
};

} // namespace Game::Core
