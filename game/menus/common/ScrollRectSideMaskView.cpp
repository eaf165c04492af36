/*
 * Recomputes the image's alpha from the scroll position in each Update, on top of the colour read
 * in Start, so other changes to that colour are overwritten.
 */
#include "game/menus/common/ScrollRectSideMaskView.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace Game::Menus {

void ScrollRectSideMaskView::Start() {
    if (const engine::Image* image = _img.Get()) {
        _cachedCol = image->color();
    }
}

void ScrollRectSideMaskView::Update() {
    const engine::ScrollRect* scroll = _scrollRect.Get();
    engine::Image* image = _img.Get();
    if (!scroll || !image) {
        return;
    }
    const float p = scroll->horizontalNormalizedPosition();
    // InverseLerp clamps to 0..1. The right side swaps the bounds: with 0.8 and 1.0, position 0.9
    // gives 0.5 and 1.0 gives 0.
    const float alpha = _side == Side::left ? engine::Mathf::InverseLerp(_bounds.x, _bounds.y, p)
                                            : engine::Mathf::InverseLerp(_bounds.y, _bounds.x, p);
    engine::Color colour = _cachedCol;
    colour.a = alpha;
    image->SetColor(colour);
}

} // namespace Game::Menus
