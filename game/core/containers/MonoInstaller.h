#pragma once

#include "engine/scene/Component.h"
#include "kit/di/Installer.h"

namespace Game::Core {

// An installer that sits on a context object as a component. The context runs
// the installers on its object in component order when it builds its
// container; fields set on the template or in the scene builder are the
// installer's data.
class MonoInstaller : public engine::MonoBehaviour, public kit::Installer {};

} // namespace Game::Core
