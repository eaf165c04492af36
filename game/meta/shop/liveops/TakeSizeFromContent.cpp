/*
 * Resizes its own rect by the difference to the content's size on the axes asked for, and does
 * nothing while either rect is absent.
 */
#include "game/meta/shop/liveops/TakeSizeFromContent.h"

#include "engine/ui/RectTransform.h"

namespace Game::Meta::Shop {

void TakeSizeFromContent::Follow() {
    engine::RectTransform* target = content.Get();
    engine::RectTransform* own = engine::RectTransform::Of(transform());
    if (!target || !own) {
        return;
    }
    const engine::Vector2 wanted = target->size();
    const engine::Vector2 have = own->size();
    engine::Vector2 delta = own->sizeDelta();
    // Through sizeDelta, so a stretched row follows as a fixed one does.
    if (isVertical && have.y != wanted.y) {
        // With a height of 80, a content of 120 and a sizeDelta of -20, the new sizeDelta is 20.
        delta.y += wanted.y - have.y;
    }
    if (isHorizontal && have.x != wanted.x) {
        delta.x += wanted.x - have.x;
    }
    if (delta.x != own->sizeDelta().x || delta.y != own->sizeDelta().y) {
        own->SetSizeDelta(delta);
    }
}

} // namespace Game::Meta::Shop
