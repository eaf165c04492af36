#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Game::Menus {

// A flip-book: the image shows the next sprite of the array every `m_Speed`
// seconds, round and round, from when the object is enabled until it is
// disabled or the animation is stopped. It goes on from the frame it stopped at.
class UiSpriteAnim : public engine::MonoBehaviour {
public:
    // Editor fields.
    engine::Ref<engine::Image> m_Image;
    std::vector<engine::Ref<engine::Sprite>> m_SpriteArray;
    float m_Speed = 0.02f;

    // Starts the frames over from a fresh wait. A start while they run
    // replaces the running chain, so the frames never step twice as fast.
    void Func_PlayUIAnim();
    // The chain ends at its next step.
    void Func_StopUIAnim();
    bool IsPlaying() const { return _state->routine->Count() > 0; }
    int32_t NextFrame() const { return _IndexSprite; }

protected:
    void OnEnable() override { Func_PlayUIAnim(); }
    // A disabled object runs no routines: the chain stops where it is.
    void OnDisable() override;
    void OnDestroy() override { _state->routine->KillAll(); }

private:
    kit::Task<> Func_PlayAnimUI();

    int32_t _IndexSprite = 0;
    struct State {
        // At most one frame step: the chain continues inside it.
        std::unique_ptr<kit::TaskGroup> routine = std::make_unique<kit::TaskGroup>();
        bool isDone = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
