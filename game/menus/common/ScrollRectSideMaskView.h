#pragma once

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class ScrollRect;
} // namespace engine

namespace Game::Menus {

// The fade at one side of a horizontal scroll view: invisible while the
// content is scrolled to that side's end, fading in over a stretch of the
// scroll position (`_bounds`, two horizontal positions) as more content
// lies beyond it.
class ScrollRectSideMaskView : public engine::MonoBehaviour {
public:
    enum class Side { left = 0, right = 1 };

    Side _side = Side::left;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Image> _img;
    engine::Vector2 _bounds{0.0f, 0.1f};

protected:
    void Start() override;
    void Update() override;

private:
    engine::Color _cachedCol;
};

} // namespace Game::Menus
