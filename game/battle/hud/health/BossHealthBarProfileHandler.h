#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine
namespace Game::Core::UI {

// The boss bar's portrait: each time the bar shows, one of its pictures,
// drawn from a generator seeded with the player's level, so a level always
// shows the same boss.
class BossHealthBarProfileHandler : public engine::MonoBehaviour {
public:
    // Editor fields.
    engine::Ref<engine::Image> profileImage;
    std::vector<engine::Ref<engine::Sprite>> profilePictures;

    // The picture of a level: the only one, else the first draw in
    // [0, count) of a generator seeded with the level.
    static size_t PictureIndexFor(int level, size_t count);

protected:
    void OnEnable() override;
};

} // namespace Game::Core::UI
