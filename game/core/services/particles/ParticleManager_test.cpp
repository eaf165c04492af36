/*
 * Runs the effect manager against a real engine and small hand-made templates, with the services
 * wired through a container as in a project. The tests play an effect, advance time in fixed steps
 * of a sixtieth of a second, and look at the reference, the live count and the pooled instance.
 * They cover the ways an effect ends, following, references kept after the end, unknown ids and
 * instances taken without the manager. Frame counts are chosen to fall a little before or after a
 * limit, so changing a duration in a template means recounting them.
 */
#include "game/core/services/particles/ParticleManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/core/services/particles/ParticleContainer.h"
#include "game/core/services/particles/ParticleControllerComponent.h"
#include "game/core/services/particles/ParticleProvider.h"
#include "game/core/services/particles/ParticleSystemInstaller.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Core::ParticleManager_test {
namespace {

constexpr float Dt = 1.0f / 60.0f;

// A one-shot: five particles of half a second at its start (after its delay).
void OneShot(engine::ParticleSystem& system, float startDelay = 0.0f) {
    system.main().loop = false;
    system.main().duration = 0.2f;
    system.main().startDelay = startDelay;
    system.main().startLifetime = 0.5f;
    // With no steady rate, only the burst emits, which makes the particle counts exact.
    system.emission().rateOverTime = 0.0f;
    system.emission().bursts = {{0.0f, 5}};
}

// Builds a root with a controller and one particle system, which the given function then
// configures.
void Effect(engine::GameObject& root, const std::function<void(engine::ParticleSystem&)>& shape) {
    root.AddComponent<ParticleControllerComponent>();
    shape(*root.AddComponent<engine::ParticleSystem>());
}

// The project container's effect service over test templates.
class ParticleManagerTest : public ::testing::Test {
protected:
    ParticleManagerTest() {
        // Templates must be registered and listed before the first lookup, since the list is built
        // then and not rebuilt.
        engine.Prefabs().Register("Burst", [](engine::GameObject& root) {
            Effect(root, [](engine::ParticleSystem& s) { OneShot(s); });
            // A second system on a child is the effect's too.
            engine::GameObject* child = engine::GameObject::Create("Sparks");
            child->transform()->SetParent(root.transform());
            OneShot(*child->AddComponent<engine::ParticleSystem>());
        });
        engine.Prefabs().Register("Delayed",
                                  [](engine::GameObject& root) { Effect(root, [](auto& s) { OneShot(s, 0.5f); }); });
        engine.Prefabs().Register("Smoke", [](engine::GameObject& root) {
            Effect(root, [](engine::ParticleSystem& s) {
                s.main().loop = true;
                s.emission().rateOverTime = 30.0f;
            });
        });
        engine.Prefabs().Register("Nothing", [](engine::GameObject& root) { root.AddComponent<ParticleControllerComponent>(); });
        // Claims the id of the first template.
        engine.Prefabs().Register("BurstCopy", [](engine::GameObject& root) {
            Effect(root, [](auto& s) { OneShot(s); });
            root.GetComponent<ParticleControllerComponent>()->SetIdentifier("Burst");
        });
        // "Nothing" has a controller but no particle system, so it is listed and can be taken, yet
        // has nothing to play.
        templates.Particles = {"Burst", "Delayed", "Smoke", "Nothing", "BurstCopy"};
        // The template list is bound before the installer runs and the container starts, so the
        // services find this list.
        project.BindInstance(templates);
        project.Install<ParticleSystemInstaller>();
        project.Start();
        manager = &project.Resolve<ParticleManager>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // One tick also runs the late phase, and with it the manager's update.
            engine.Tick(Dt);
        }
    }
    // Finds the controller by way of the first particle system, so it gives null once the
    // reference has ended and its list is empty.
    static ParticleControllerComponent* InstanceOf(const IParticleReference& reference) {
        return reference.Particles().empty()
                   ? nullptr
                   : reference.Particles()[0]->GetComponentInParent<ParticleControllerComponent>();
    }
    static int Count(const IParticleReference& reference) {
        int count = 0;
        for (const auto& system : reference.Particles()) {
            count += system->particleCount();
        }
        return count;
    }

    // Members are destroyed in reverse order, so the container and its services go before the
    // templates and the engine they use.
    engine::Engine engine;
    kit::LogCapture log;
    ParticleContainer templates;
    kit::DiContainer project{"Project"};
    ParticleManager* manager = nullptr;
};

TEST_F(ParticleManagerTest, AnEffectEndsOnceItsParticlesAreGoneAndItsInstanceIsTakenAgain) {
    std::shared_ptr<IParticleReference> burst = manager->PlayParticle("Burst");
    ASSERT_TRUE(burst);
    ASSERT_EQ(burst->Particles().size(), 2u);
    ParticleControllerComponent* instance = InstanceOf(*burst);
    EXPECT_TRUE(instance->gameObject()->activeSelf());
    EXPECT_EQ(instance->Identifier(), "Burst");

    Frames(1);
    // Five particles from the root and five from the child: both systems were collected and
    // played.
    EXPECT_EQ(Count(*burst), 10);
    Frames(28); // 29 frames: the particles live 0.5 s
    EXPECT_EQ(manager->LiveCount(), 1u);
    // 32 frames are about 0.53 s, past the particles' half second, so the count falls to zero and
    // the effect ends.
    Frames(3);
    EXPECT_TRUE(burst->IsDisposed());
    EXPECT_EQ(manager->LiveCount(), 0u);
    EXPECT_FALSE(instance->gameObject()->activeSelf()) << "back in its pool";

    std::shared_ptr<IParticleReference> again = manager->PlayParticle("Burst");
    // Getting the same pointer shows that the instance came from the pool instead of being made
    // anew.
    EXPECT_EQ(InstanceOf(*again), instance) << "no new scene object once the pool is warm";
    EXPECT_TRUE(instance->gameObject()->activeSelf());
    EXPECT_EQ(Count(*again), 0) << "given back cleared, played afresh";
}

// Nothing is emitted for the first half second: the effect must not be taken
// for dead in that time.
TEST_F(ParticleManagerTest, AStartDelayKeepsAnEffectThatHasNotEmittedYet) {
    std::shared_ptr<IParticleReference> delayed = manager->PlayParticle("Delayed");
    // 29 frames are about 0.48 s, just short of the 0.5 s delay, so the effect is held only by the
    // pending start.
    Frames(29);
    EXPECT_FALSE(delayed->IsDisposed());
    EXPECT_EQ(Count(*delayed), 0);
    Frames(10);
    EXPECT_GT(Count(*delayed), 0);
    // 59 frames in all, about 0.98 s, while the particles born at 0.5 s last until about 1 s.
    Frames(20); // about 1 s in: the delay and the particles' half second
    EXPECT_FALSE(delayed->IsDisposed());
    Frames(5);
    EXPECT_TRUE(delayed->IsDisposed());
}

TEST_F(ParticleManagerTest, ALifeTimeEndsAnEffectWhateverItsParticlesAndZeroChangesNothing) {
    std::shared_ptr<IParticleReference> timed = manager->PlayParticle("Smoke");
    timed->WithLifeTime(1.0f);
    std::shared_ptr<IParticleReference> untimed = manager->PlayParticle("Burst");
    // Zero fails the test for a positive time, so the default rule stays in force.
    untimed->WithLifeTime(0.0f);
    EXPECT_EQ(dynamic_cast<ParticleManager::ParticleUpdateData&>(*untimed).DespawnType(),
              ParticleDespawnType::ParticleDepletion);

    // 59 frames are about 0.98 s of the one second; the two further frames pass the limit without
    // depending on how sixty small subtractions round.
    Frames(59);
    EXPECT_FALSE(timed->IsDisposed());
    EXPECT_TRUE(untimed->IsDisposed()) << "depleted long before";
    Frames(2);
    EXPECT_TRUE(timed->IsDisposed());

    // A looping effect never depletes.
    std::shared_ptr<IParticleReference> smoke = manager->PlayParticle("Smoke");
    // Ten seconds, many times the length of a one-shot, and the steady rate keeps the particle
    // count above zero.
    Frames(600);
    EXPECT_FALSE(smoke->IsDisposed());
    EXPECT_GT(Count(*smoke), 0);
}

TEST_F(ParticleManagerTest, ALinkedObjectThatGoesInactiveOrIsDestroyedEndsTheEffectWhateverItsDespawnType) {
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    std::shared_ptr<IParticleReference> manual = manager->PlayParticle("Smoke");
    // With manual disposal no despawn rule can end this effect, so its end can only come from the
    // link.
    manual->WithManualDisposal().Link(ship);
    std::shared_ptr<IParticleReference> timed = manager->PlayParticle("Smoke");
    // The life time is far longer than the test, so again only the link can be the cause.
    timed->WithLifeTime(100.0f).Link(boat);
    Frames(10);
    EXPECT_FALSE(manual->IsDisposed());

    ship->SetActive(false);
    engine::Object::Destroy(boat);
    Frames(1);
    EXPECT_TRUE(manual->IsDisposed());
    // The destroyed boat is allowed one frame more than the deactivated ship before its effect
    // must be over.
    Frames(1);
    EXPECT_TRUE(timed->IsDisposed());
    EXPECT_EQ(manager->LiveCount(), 0u);
}

TEST_F(ParticleManagerTest, AFollowedTransformThatVanishesEndsTheFollowingNotTheEffect) {
    engine::GameObject* torpedo = engine::GameObject::Create("Torpedo");
    torpedo->transform()->SetPosition(engine::Vector3(1.0f, 0.0f, 0.0f));
    std::shared_ptr<IParticleReference> trail = manager->PlayParticle("Smoke");
    trail->WithManualDisposal().Follow(torpedo->transform(), ParticleAttachmentType::PR);
    ParticleControllerComponent* instance = InstanceOf(*trail);
    // The position is copied in the manager's update, so a frame has to pass before the effect is
    // in place.
    Frames(1);
    EXPECT_NEAR(instance->transform()->position().x, 1.0f, 1e-5f);

    torpedo->transform()->SetPosition(engine::Vector3(5.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_NEAR(instance->transform()->position().x, 5.0f, 1e-5f);

    engine::Object::Destroy(torpedo);
    // With the target gone the update only resets the attachment type; manual disposal then keeps
    // the effect alive.
    Frames(2);
    EXPECT_FALSE(trail->IsDisposed());
    EXPECT_EQ(dynamic_cast<ParticleManager::ParticleUpdateData&>(*trail).AttachmentType(),
              ParticleAttachmentType::None);
    EXPECT_NEAR(instance->transform()->position().x, 5.0f, 1e-5f) << "it stays where it was";

    // The call returns the reference itself for chaining, and the null target overrides the
    // requested type.
    EXPECT_EQ(&trail->Follow(nullptr, ParticleAttachmentType::All), trail.get());
    EXPECT_EQ(dynamic_cast<ParticleManager::ParticleUpdateData&>(*trail).AttachmentType(),
              ParticleAttachmentType::None);
}

// A reference outlives its effect (the projectile trails keep theirs); once
// ended, the instance may play for someone else and must not be moved.
TEST_F(ParticleManagerTest, AnEndedReferenceChangesNothingAndASecondDisposeIsHarmless) {
    std::shared_ptr<IParticleReference> first = manager->PlayParticle("Smoke");
    ParticleControllerComponent* instance = InstanceOf(*first);
    first->Dispose();
    // The second call meets the disposed flag and returns before it reaches the instance.
    first->Dispose();
    EXPECT_FALSE(instance->gameObject()->activeSelf());
    EXPECT_TRUE(first->Particles().empty());

    std::shared_ptr<IParticleReference> second = manager->PlayParticle("Smoke");
    // The rest of the test depends on both references having held the same instance, so it stops
    // here if the pool gave another.
    ASSERT_EQ(InstanceOf(*second), instance);
    second->WithInitialTransformData(Util::Helpers::TransformData(engine::Vector3(3.0f, 0.0f, 0.0f)));
    // If the ended reference still had a hold on the instance, x would become 9 instead of staying
    // at 3.
    first->WithInitialTransformData(Util::Helpers::TransformData(engine::Vector3(9.0f, 0.0f, 0.0f)));
    // Without the flag this would give back the instance that the second effect is now using.
    first->Dispose();
    EXPECT_NEAR(instance->transform()->position().x, 3.0f, 1e-5f);
    EXPECT_TRUE(instance->gameObject()->activeSelf());
    Frames(1);
    // The first entry stayed in the list until this update swept it out, leaving only the second.
    EXPECT_EQ(manager->LiveCount(), 1u);
}

TEST_F(ParticleManagerTest, UnknownIdsPlayNothingAndDuplicatedIdsAreLoggedOnceWithTheFirstWinning) {
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u) << "the list is read when the first effect is asked for";
    // This first question builds the lookup, so the duplicate error appears now and not during the
    // set-up.
    EXPECT_FALSE(manager->CanPlay("BurstCopy")) << "known by its id, not its template's name";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Duplicated particle names found!\nBurst"));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u) << "said once; the pool adds only the winner";
    EXPECT_EQ(templates.Find("Burst")->gameObject()->name(), "Burst");

    EXPECT_FALSE(manager->CanPlay("Torpedo_Trail"));
    // A failed request adds no entry to the live list, as the count below confirms.
    EXPECT_EQ(manager->PlayParticle("Torpedo_Trail"), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Couldn't find the prefab: Torpedo_Trail!"));
    EXPECT_EQ(manager->LiveCount(), 0u);

    // A template without particle systems ends at its first update.
    std::shared_ptr<IParticleReference> nothing = manager->PlayParticle("Nothing");
    // Taking the instance succeeds, because an empty system list is only noticed in the update.
    ASSERT_TRUE(nothing);
    Frames(1);
    EXPECT_TRUE(nothing->IsDisposed());
}

TEST_F(ParticleManagerTest, AnInstanceTakenWithoutTheManagerIsItsTakersToGiveBack) {
    ParticleControllerComponent* loose = nullptr;
    ASSERT_TRUE(manager->TryGetParticleInstance("Burst", loose));
    // Two seconds, about four times what the manager would have let this burst live.
    Frames(120);
    EXPECT_TRUE(loose->gameObject()->activeSelf()) << "nobody looks after it";
    EXPECT_EQ(manager->LiveCount(), 0u);
    loose->Dispose();
    EXPECT_FALSE(loose->gameObject()->activeSelf());
    loose->Dispose(); // given back once: its action went with the release
    ParticleControllerComponent* again = nullptr;
    ASSERT_TRUE(manager->TryGetParticleInstance("Burst", again));
    // The second Dispose must not have put the instance into the pool twice; the next two requests
    // show this by returning different objects.
    EXPECT_EQ(again, loose);
    ParticleControllerComponent* third = nullptr;
    ASSERT_TRUE(manager->TryGetParticleInstance("Burst", third));
    EXPECT_NE(third, loose);
}

TEST_F(ParticleManagerTest, DisposingTheManagerStopsTheUpdates) {
    std::shared_ptr<IParticleReference> burst = manager->PlayParticle("Burst");
    manager->Dispose();
    // With updates running the burst would have ended after about half a second, so its being
    // undisposed after two shows that the hook is gone.
    Frames(120);
    EXPECT_FALSE(burst->IsDisposed());
}

} // namespace
} // namespace Game::Core::ParticleManager_test
