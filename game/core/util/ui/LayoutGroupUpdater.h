#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UiFwd.h"
#include "game/core/util/tasks/CoroutineRunner.h"

namespace Game::Core {

// Rebuilds its object's layout a couple of frames after each enable, once
// the content placed in the meantime has settled.
class LayoutGroupUpdater : public engine::MonoBehaviour {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    kit::Task<> RebuildLater();

    engine::Ref<engine::LayoutGroup> _layoutGroup;
};

} // namespace Game::Core
