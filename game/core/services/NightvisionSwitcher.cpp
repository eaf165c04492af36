/*
 * Writes the switch to the renderer's first feature at each update, skipping a missing renderer or
 * feature.
 */
#include "game/core/services/NightvisionSwitcher.h"

namespace Game::Core {

void NightvisionSwitcher::Update() {
    if (!feature || feature->rendererFeatures().empty() || !feature->rendererFeatures().front()) {
        return;
    }
    feature->rendererFeatures().front()->SetActive(enableNightVision);
}

} // namespace Game::Core
