/*
 * Stores the clamped value even without a fill, and leaves the fill's vertical anchor alone.
 */
#include "game/core/util/ui/AnchorProgressBar.h"

#include <algorithm>

namespace Game::Core {

void AnchorProgressBar::SetValue(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    if (fill) {
        fill->SetAnchorMax(engine::Vector2(_value, fill->anchorMax().y));
    }
}

} // namespace Game::Core
