/*
 * Lets a part of a paratrooper be shot away on its own. The component is a complete health holder
 * with its own points and events, and its hit type tells the paratrooper which part was lost. Most
 * of the interface just stores or hands out values; the reaction to lost health sits in
 * OnHealthDepleted.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"

namespace engine {
class Collider;
class GameObject;
class Material;
class Renderer;
} // namespace engine

namespace Game::Units {

class ParatrooperView;

// Which of a paratrooper's two hit boxes was destroyed.
enum class ParatrooperHitType : int32_t {
    // ParatrooperView::GotHit tests for Parachute and treats any other value as a body hit, so a
    // new value would count as one.
    Body = 0,
    Parachute = 1,
};

// One hit box of a paratrooper, a health holder of its own on its collider:
// shot through, it tells its paratrooper, switches its collider off and
// shows its damage.
class ParatrooperHitbox : public engine::MonoBehaviour, public Weapons::IHaveHealthPoints {
public:
    // Serves as both the base and the starting health, so a change here moves the two together.
    static constexpr int HealthPoints = 10;

    ParatrooperHitbox() = default;
    ParatrooperHitbox(const ParatrooperHitbox& other);
    // Defined in the .cpp, where the types held through Ref are complete; here they are just
    // forward declared.
    ~ParatrooperHitbox() override;

    void SetParts(ParatrooperView* paratrooperView, ParatrooperHitType hitBoxType, engine::GameObject* hitFeedback,
                  engine::Material* damaged, const std::vector<engine::Renderer*>& submeshes);
    ParatrooperHitType HitBoxType() const { return _hitBoxType; }
    engine::Collider* Collider() const { return _col.Get(); }

    int BaseHealthPoints() const override { return HealthPoints; }
    int CurrentHealthPoints() const override { return _currentHealthPoints; }
    // Stores the value as given, with no clamping and no event; range and notification are up to
    // the caller.
    void SetCurrentHealthPoints(int value) override { _currentHealthPoints = value; }
    Weapons::HealthOperationEvent& OnHealthChangedEvent() override { return *_onHealthChanged; }
    Weapons::HealthOperationEvent& OnHealthDepletedEvent() override { return *_onHealthDepleted; }
    void OnHealthChanged(const Weapons::IHealthOperationData&) override {}
    void OnHealthDepleted(const Weapons::IHealthOperationData& data) override;

protected:
    void Awake() override;

private:
    engine::Ref<ParatrooperView> _paratrooperView;
    ParatrooperHitType _hitBoxType = ParatrooperHitType::Body;
    engine::Ref<engine::GameObject> _hitFeedback;
    // Null until Awake has run, and so is what Collider() returns.
    engine::Ref<engine::Collider> _col;
    engine::Ref<engine::Material> _damaged;
    std::vector<engine::Ref<engine::Renderer>> _submeshes;
    int _currentHealthPoints = HealthPoints;
    engine::Transient<Weapons::HealthOperationEvent> _onHealthChanged;
    engine::Transient<Weapons::HealthOperationEvent> _onHealthDepleted;
};

} // namespace Game::Units
