#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace Game::Units {

// One crew figure thrown from a ship: it may trail blood while it flies, and
// once it is down to the water it splashes and, as a rule, goes a few seconds
// later with its splash.
class CrewView : public engine::MonoBehaviour {
public:
    static constexpr float DestroyDelay = 4.0f;

    void SetParts(engine::GameObject* waterCollisionParticle, engine::GameObject* bloodTrailsParticle);
    void SetBleeding(bool isBleeding) { _isBleeding = isBleeding; }
    void SetDestroyCrewAfterFinale(bool destroy) { _destroyCewAfterFinale = destroy; }
    bool HasSplashed() const { return _isAlreadyCalled; }
    engine::GameObject* WaterCollisionParticle() const { return _waterCollisionParticle.Get(); }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _waterCollisionParticle;
    bool _isBleeding = false;
    engine::Ref<engine::GameObject> _bloodTrailsParticle;
    bool _destroyCewAfterFinale = true;
    float currentHeight = 0.0f;
    bool _isAlreadyCalled = false;
};

} // namespace Game::Units
