/*
 * Sets an object's active state from androidOnly when running on Android, and changes nothing on
 * any other platform.
 */
#include "game/core/util/scene/PlatformDependentActive.h"

#include "engine/device/Application.h"

namespace Game::Core {

void PlatformDependentActive::Activate() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        return;
    }
    engine::GameObject* object = gameObjectToActivate ? gameObjectToActivate.Get() : gameObject();
    object->SetActive(androidOnly);
}

} // namespace Game::Core
