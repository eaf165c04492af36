#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace Game::Meta::Shop {

// A row of the live-ops shop that grows with what it holds: each frame it
// takes the height (and, when asked, the width) of its content.
class TakeSizeFromContent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> content;
    bool isHorizontal = false;
    bool isVertical = true;

    // One frame's follow; Update runs it.
    void Follow();

protected:
    void Update() override { Follow(); }
};

} // namespace Game::Meta::Shop
