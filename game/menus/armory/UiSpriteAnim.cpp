#include "game/menus/armory/UiSpriteAnim.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "kit/tasks/Waits.h"

namespace Game::Menus {

void UiSpriteAnim::Func_PlayUIAnim() {
    State& state = *_state;
    state.isDone = false;
    state.routine->KillAll();
    state.routine->Run(Func_PlayAnimUI(), "UiSpriteAnim.Func_PlayAnimUI");
}

void UiSpriteAnim::Func_StopUIAnim() {
    _state->isDone = true;
}

void UiSpriteAnim::OnDisable() {
    _state->isDone = true;
    _state->routine->KillAll();
}

kit::Task<> UiSpriteAnim::Func_PlayAnimUI() {
    // One routine loops rather than each step starting the next: a step that
    // started its successor would outlive the kill of a restart.
    while (true) {
        co_await kit::Delay(m_Speed);
        if (m_SpriteArray.empty()) {
            co_return;
        }
        if (_IndexSprite < 0 || _IndexSprite >= static_cast<int32_t>(m_SpriteArray.size())) {
            _IndexSprite = 0;
        }
        if (engine::Image* image = m_Image.Get()) {
            image->SetSprite(m_SpriteArray[static_cast<size_t>(_IndexSprite)].Get());
        }
        ++_IndexSprite;
        if (_state->isDone) {
            co_return;
        }
    }
}

} // namespace Game::Menus
