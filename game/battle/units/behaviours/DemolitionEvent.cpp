/*
 * Connects demolition events to a feedback effect and to the log. OnEnable opens up to two
 * subscriptions, as the two flags ask, and OnDisable closes them. The local handler plays the
 * feedback at the contact point, while the global one only writes log lines and needs no instance.
 */
#include "game/battle/units/behaviours/DemolitionEvent.h"

#include <string>

#include "engine/destruction/DestructibleBody.h"
#include "engine/destruction/DestructionEvents.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/dotnet/NumberFormat.h"

namespace Game::Units {
namespace {

// The engine's text of a vector: "(x, y, z)" with two decimals.
std::string VectorText(engine::Vector3 v) {
    // For example, (1.5, 2, -3.25) becomes "(1.50, 2.00, -3.25)".
    return "(" + kit::NumberFormat::Format(v.x, "F2") + ", " + kit::NumberFormat::Format(v.y, "F2") + ", " +
           kit::NumberFormat::Format(v.z, "F2") + ")";
}

} // namespace

void DemolitionEvent::OnEnable() {
    // The flags and the body are read only here, so a change made while enabled takes effect at
    // the next enabling.
    if (globalSubscription) {
        *_global = kit::MainLoop::Require().Service<engine::DestructionEvents>().Demolished.Subscribe(
            [](engine::DestructibleBody& body) { OnGlobalDemolition(body); });
    }
    if (localSubscription && localRigidComponent) {
        *_local = localRigidComponent->Demolished().Subscribe(
            [this](engine::DestructibleBody& body) { OnLocalDemolition(body); });
    }
}

void DemolitionEvent::OnDisable() {
    // The local handler captures this, so its subscription must not outlast the component. Both
    // are disposed whichever of them OnEnable opened.
    _global->Dispose();
    _local->Dispose();
}

void DemolitionEvent::OnLocalDemolition(engine::DestructibleBody& body) {
    if (smokefireFeedback) {
        smokefireFeedback->PlayFeedbacks(body.contactPoint(), 1.0f);
    }
}

void DemolitionEvent::OnGlobalDemolition(engine::DestructibleBody& body) {
    kit::Log::Info("Global demolition: " + body.gameObject()->name() + " was just demolished and created " +
                   std::to_string(body.fragmentCount()) + " fragments");
    kit::Log::Info("Contact point: " + VectorText(body.contactPoint()));
}

} // namespace Game::Units
