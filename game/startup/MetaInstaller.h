#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "game/core/containers/PKBaseGameInstaller.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "game/meta/ports/DioramaTemplateContainer.h"

namespace Game::Core {

// The container of the menu, meta and fleet scenes. Its scene objects
// (menuVehicleManager, dioramaTemplateContainer) come with the menus and the
// ports.
class MetaInstaller final : public PKBaseGameInstaller {
public:
    MetaInstaller() : PKBaseGameInstaller(SceneContextType::Meta) {}
    void InstallBindings(kit::DiContainer& container) override;

    // The menu scene's vehicles; the scene sets it.
    engine::Ref<Menus::MenuVehicleManager> menuVehicleManager;
    // The port templates; the shipped ones unless set before the bindings.
    std::shared_ptr<Meta::DioramaTemplateContainer> dioramaTemplateContainer;
};

} // namespace Game::Core
