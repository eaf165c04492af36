/*
 * Adds a special case for the meta scene to the base show and hide. Leaving for Meta pauses the
 * particles and returning from it plays them; for other scenes the shared objects and the
 * particles' objects are switched off and on together. The base OnSceneChange picks show or hide,
 * and each override calls its base version first.
 */
#include "game/core/flow/MenuSceneController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/flow/types/GameFlowSignals.h"

namespace Game::Core {

void MenuSceneController::SetObjectsSharedWithMeta(const std::vector<engine::GameObject*>& objects) {
    _objectsSharedWithMeta.assign(objects.begin(), objects.end());
}

void MenuSceneController::SetParticlesToPauseOnMeta(const std::vector<engine::ParticleSystem*>& particles) {
    _particlesToPauseOnMeta.assign(particles.begin(), particles.end());
}

void MenuSceneController::OnSceneChange(const SceneChangedSignal& signal) {
    SceneController::OnSceneChange(signal);
    // Applies whichever scene was left. After Menu to Mission the shared objects are off; a later
    // Mission to Meta does not show the menu, so they are turned back on here.
    if (signal.ActivatedScene == SceneType::Meta) {
        for (auto& object : _objectsSharedWithMeta) {
            if (object) {
                object->SetActive(true);
            }
        }
    }
}

void MenuSceneController::OnSceneShow(SceneType origin) {
    SceneController::OnSceneShow(origin);
    if (origin == SceneType::Meta) {
        for (auto& particles : _particlesToPauseOnMeta) {
            if (particles && particles->gameObject()->activeInHierarchy()) {
                particles->Play();
            }
        }
        return;
    }
    SetSharedActive(true);
}

void MenuSceneController::OnSceneHide(SceneType target) {
    SceneController::OnSceneHide(target);
    if (target == SceneType::Meta) {
        for (auto& particles : _particlesToPauseOnMeta) {
            if (particles) {
                particles->Pause();
            }
        }
        return;
    }
    SetSharedActive(false);
}

void MenuSceneController::SetSharedActive(bool active) {
    for (auto& object : _objectsSharedWithMeta) {
        if (object) {
            object->SetActive(active);
        }
    }
    for (auto& particles : _particlesToPauseOnMeta) {
        if (particles) {
            particles->gameObject()->SetActive(active);
        }
    }
}

} // namespace Game::Core
