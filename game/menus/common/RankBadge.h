#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
} // namespace engine

namespace Game::Menus {

// A rank drawn as a background, a stripe and lit stars: the ranks of one
// background step through its stripes, then keep the last stripe and light
// one star after another; past the last background the badge stays the last
// rank's.
class RankBadge : public engine::MonoBehaviour {
public:
    struct Hierarcy {
        engine::Ref<engine::Image> target;
        std::vector<engine::Ref<engine::Sprite>> views;
    };

    Hierarcy backgrounds;
    Hierarcy stripes;
    std::vector<engine::Ref<engine::GameObject>> stars;

    // Ranks start at 1: a lower one is logged and drawn as rank 1.
    void SetRank(int rank);
};

} // namespace Game::Menus
