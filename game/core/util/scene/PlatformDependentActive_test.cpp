/*
 * Runs two components that act in Awake and checks the active state they leave on a separate
 * target. Each test adds the component to an inactive holder, fills in its fields and only then
 * activates the holder, which is what triggers Awake.
 */
#include "game/core/util/scene/PlatformDependentActive.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "game/core/util/scene/DeactivateOnAwake.h"

namespace Game::Core::PlatformDependentActive_test {
namespace {

TEST(PlatformDependentActive, OnAndroidShowsExactlyTheAndroidOnlyObjects) {
    struct Case {
        engine::RuntimePlatform platform;
        bool androidOnly;
        bool active;
    };
    // The target starts active, so the iPhone rows expect true whatever the flag says; only the
    // Android rows follow androidOnly.
    const Case cases[] = {{engine::RuntimePlatform::Android, true, true},
                          {engine::RuntimePlatform::Android, false, false},
                          {engine::RuntimePlatform::IPhonePlayer, true, true}, // left as the scene has it
                          {engine::RuntimePlatform::IPhonePlayer, false, true}};
    for (const Case& c : cases) {
        engine::Engine engine;
        engine::ApplicationSettings settings;
        settings.platform = c.platform;
        engine.Service<engine::ApplicationService>().Configure(settings);
        auto* holder = engine::GameObject::Create("Holder");
        // On an active holder Awake would run inside AddComponent, before the target and flag
        // below are set, and would act on the holder itself.
        holder->SetActive(false);
        auto* target = engine::GameObject::Create("Target");
        auto* component = holder->AddComponent<PlatformDependentActive>();
        component->gameObjectToActivate = target;
        component->androidOnly = c.androidOnly;
        holder->SetActive(true);
        EXPECT_EQ(target->activeSelf(), c.active) << static_cast<int>(c.platform) << " " << c.androidOnly;
    }
}

TEST(DeactivateOnAwake, HidesItsTargetInTheScene) {
    engine::Engine engine;
    auto* holder = engine::GameObject::Create("Holder");
    // Inactive for the same reason: Awake must not run until target is assigned, or it would find
    // none and hide nothing.
    holder->SetActive(false);
    auto* target = engine::GameObject::Create("Tutorial arrow");
    holder->AddComponent<DeactivateOnAwake>()->target = target;
    holder->SetActive(true);
    EXPECT_FALSE(target->activeSelf());
}

} // namespace
} // namespace Game::Core::PlatformDependentActive_test
