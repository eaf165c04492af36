/*
 * Runs PellanInstaller against a live engine with one loaded scene and checks what lands in that
 * scene, in the log and in the container. The fixture registers two templates and puts the
 * installer on a scene object; each test then hands it a holder and calls InstallBindings
 * directly, without starting the container.
 */
#include "game/core/containers/PellanInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/SceneSystem.h"
#include "game/core/containers/InitialSetupHolder.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Core::PellanInstaller_test {
namespace {

class PellanInstallerTest : public testing::Test {
protected:
    PellanInstallerTest() {
        engine.Scenes().RegisterScene("Loader", [](engine::Scene) {});
        engine.Scenes().LoadScene("Loader");
        // "Overlay" has a child so that a test can tell a deep copy from a copy of the root alone;
        // "Console" is bare.
        engine.Prefabs().Register(
            "Overlay", [](engine::GameObject& root) { engine::GameObject::Create("Child", root.transform()); });
        engine.Prefabs().Register("Console", [](engine::GameObject&) {});
        installer = engine::GameObject::Create("ProjectContext")->AddComponent<PellanInstaller>();
    }

    engine::Engine engine;
    kit::DiContainer container{"Project"};
    PellanInstaller* installer = nullptr;
};

TEST_F(PellanInstallerTest, CopiesEachSetUpObjectUnderExactlyItsTemplatesName) {
    installer->SetInitialSetupHolder(std::make_shared<InitialSetupHolder>(
        std::vector<engine::GameObject*>{engine.Prefabs().Get("Overlay"), engine.Prefabs().Get("Console")}));
    installer->InstallBindings(container);

    const engine::Scene scene = engine.Scenes().GetSceneByName("Loader");
    std::vector<std::string> roots;
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        roots.push_back(root->name());
    }
    // ProjectContext comes first because the fixture created it before the copies, which follow in
    // holder order. A leftover "(Clone)" suffix would break the comparison.
    EXPECT_EQ(roots, (std::vector<std::string>{"ProjectContext", "Overlay", "Console"}));
    EXPECT_NE(scene.FindGameObject("Child"), nullptr) << "children come along";
    EXPECT_TRUE(container.DescribeBindings().empty()) << "it binds nothing";
}

TEST_F(PellanInstallerTest, AnEmptyHolderCopiesNothingAndAMissingOneSaysSo) {
    installer->SetInitialSetupHolder(std::make_shared<InitialSetupHolder>());
    kit::LogCapture log;
    installer->InstallBindings(container);
    EXPECT_TRUE(log.Entries().empty());

    installer->SetInitialSetupHolder(nullptr);
    installer->InstallBindings(container);
    // The capture spans both installs and was empty after the first, so this one error belongs to
    // the null holder.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(engine.Scenes().GetSceneByName("Loader").rootCount(), 1);
}

} // namespace
} // namespace Game::Core::PellanInstaller_test
