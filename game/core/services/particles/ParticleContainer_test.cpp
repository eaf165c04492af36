/*
 * Checks the effect template list in two ways: the shipped asset against the templates registered
 * at start-up, and a hand-made list with an unknown name, a template without a controller and
 * three templates sharing one id. Both tests read the outcome from the lookup and from the
 * captured error log. The list is built on first use, so templates must be registered and the log
 * capture started before anything is asked of the container.
 */
#include "game/core/services/particles/ParticleContainer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/core/services/particles/ParticleControllerComponent.h"
#include "game/core/services/particles/ParticleTemplates.h"
#include "kit/core/Log.h"

namespace Game::Core::ParticleContainer_test {
namespace {

// A name listed on one side only would quietly play nothing.
TEST(ParticleContainer, TheShippedListNamesEveryShippedTemplateOnceEachAPlayableEffect) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    // The asset is read through the configured assets path, so this must be in place before
    // GetInstance.
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    ParticleTemplates::Register(engine.Prefabs());

    kit::LogCapture log;
    std::shared_ptr<ParticleContainer> shipped = ParticleContainer::GetInstance();
    ASSERT_TRUE(shipped);
    ASSERT_FALSE(shipped->Particles.empty());
    // Names without a usable template are left out, so equal sizes mean that nothing was dropped.
    EXPECT_EQ(shipped->Templates().size(), shipped->Particles.size());
    for (const std::string& name : shipped->Particles) {
        ParticleControllerComponent* effect = shipped->Find(name);
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_TRUE(effect->IsValid()) << name;
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_EQ(ParticleContainer::GetInstance(), shipped) << "one asset per engine";
}

TEST(ParticleContainer, MissingTemplatesAreLeftOutAndDuplicatedIdsAreLoggedOnceTheFirstWinning) {
    engine::Engine engine;
    for (const char* name : {"A", "B", "C"}) {
        engine.Prefabs().Register(name, [](engine::GameObject& root) {
            root.AddComponent<ParticleControllerComponent>()->SetIdentifier("Same");
        });
    }
    engine.Prefabs().Register("NoController", [](engine::GameObject&) {});
    ParticleContainer container;
    container.Particles = {"A", "Missing", "B", "NoController", "C"};
    kit::LogCapture log;
    EXPECT_EQ(container.Templates().size(), 3u);
    EXPECT_EQ(container.Find("Same")->gameObject()->name(), "A");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Duplicated particle names found!\nSame"));
    EXPECT_FALSE(log.Contains(kit::LogLevel::Error, "Same\nSame")) << "each id once";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "no effect template \"Missing\""));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "no effect template \"NoController\""));
    // One report for the shared id plus one for each of the two names left out makes three.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 3u);
    container.Find("Other");
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 3u) << "built once";
}

} // namespace
} // namespace Game::Core::ParticleContainer_test
