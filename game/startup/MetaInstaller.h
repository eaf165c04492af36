#pragma once

#include "game/core/containers/PKBaseGameInstaller.h"

namespace Game::Core {

// The container of the menu, meta and fleet scenes. Its scene objects
// (menuVehicleManager, dioramaTemplateContainer) come with the menus and the
// ports.
class MetaInstaller final : public PKBaseGameInstaller {
public:
    MetaInstaller() : PKBaseGameInstaller(SceneContextType::Meta) {}
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Core
