#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"

namespace engine {
class DestructibleBody;
class FeedbackPlayer;
} // namespace engine

namespace Game::Units {

// Listens, while enabled, to the destruction kit's demolitions: its own
// body's (smoke and fire where the blow landed) and, for a debugging look,
// every body's in the engine (logged).
class DemolitionEvent : public engine::MonoBehaviour {
public:
    // The model's values (the authors' public fields).
    bool globalSubscription = false;
    bool localSubscription = false;
    engine::Ref<engine::DestructibleBody> localRigidComponent;
    engine::Ref<engine::FeedbackPlayer> smokefireFeedback;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLocalDemolition(engine::DestructibleBody& body);
    static void OnGlobalDemolition(engine::DestructibleBody& body);

    engine::Transient<kit::Disposable> _global;
    engine::Transient<kit::Disposable> _local;
};

} // namespace Game::Units
