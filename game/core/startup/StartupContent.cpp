#include "game/core/startup/StartupContent.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/SceneSystem.h"
#include "game/core/containers/InitialSetupHolder.h"
#include "game/core/containers/LoadingInstaller.h"
#include "game/core/containers/PellanInstaller.h"
#include "game/core/containers/ProjectContext.h"
#include "game/core/containers/ProjectInstaller.h"
#include "game/core/containers/SceneContext.h"
#include "game/core/loading/LoadingController.h"
#include "game/core/startup/PublisherSdkInstaller.h"

namespace Game::Core {

void StartupContent::Register(engine::Engine& engine) {
    RegisterProjectContext(engine);
    RegisterLoaderScene(engine);
}

void StartupContent::RegisterProjectContext(engine::Engine& engine) {
    engine.Prefabs().Register(std::string(ProjectContext::TemplateName), [](engine::GameObject& root) {
        root.AddComponent<ProjectContext>();
        // The installers run in this order.
        root.AddComponent<ProjectInstaller>();
        root.AddComponent<PublisherSdkInstaller>();
        root.AddComponent<PellanInstaller>()->SetInitialSetupHolder(std::make_shared<InitialSetupHolder>());
    });
}

void StartupContent::RegisterLoaderScene(engine::Engine& engine) {
    engine.Scenes().RegisterScene(std::string(LoaderScene), [](engine::Scene) {
        // Still active from the start, so the containers build on the
        // loader's first frame and the loading controller's switch finds it
        // on. Made inactive here, it waits for the controller's 0.1 s.
        engine::GameObject* context = engine::GameObject::Create("SceneContext");
        context->AddComponent<SceneContext>();
        context->AddComponent<LoadingInstaller>();
        engine::GameObject::Create("LoadingController")->AddComponent<LoadingController>()->SetSceneContext(context);
    });
}

} // namespace Game::Core
