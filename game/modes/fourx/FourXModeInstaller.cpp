/*
 * Adds no bindings of its own; the base installer makes them.
 */
#include "game/modes/fourx/FourXModeInstaller.h"

namespace Game::FourX {

void FourXModeInstaller::InstallBindings(kit::DiContainer& container) {
    PKBaseGameInstaller::InstallBindings(container);
}

} // namespace Game::FourX
