#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
} // namespace engine

namespace Game::Meta {

// One mission's badge on the chapter bar: its mission-type picture, green
// with a tick once the mission is done, and a short effect when it is reached.
class MissionBadge final : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> completedIcon;
    engine::Ref<engine::GameObject> vfx;

    void SetBadgeState(bool completed);
    void SetBadgeSprite(engine::Sprite* sprite);
    bool IsCompleted() const { return _completed; }
    // Restarts the effect.
    void PlayVfx();
    void DisableVfx();

protected:
    void OnEnable() override { DisableVfx(); }

private:
    bool _completed = false;
};

} // namespace Game::Meta
