#pragma once

#include "engine/scene/Component.h"
#include "kit/tasks/Task.h"

namespace Game::Core {

// Puts its object's canvas on top (override sorting, order 2000) shortly
// after each enable.
class RefreshCanvasOnActivate : public engine::MonoBehaviour {
protected:
    void OnEnable() override;

private:
    kit::Task<> Refresh();
};

} // namespace Game::Core
