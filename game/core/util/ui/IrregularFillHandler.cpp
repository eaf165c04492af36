/*
 * Maps a clamped ratio linearly onto the image's fill interval; the ratio is kept even without an
 * image.
 */
#include "game/core/util/ui/IrregularFillHandler.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Game::Core {

void IrregularFillHandler::Awake() {
    if (!fillImage) {
        fillImage = gameObject()->GetComponent<engine::Image>();
    }
}

void IrregularFillHandler::SetFillRatio(float ratio) {
    _fillRatio = std::clamp(ratio, 0.0f, 1.0f);
    if (engine::Image* image = fillImage.Get()) {
        // For an interval of 0.1..0.9, ratio 0.5 gives 0.1 + 0.5 * 0.8 = 0.5.
        image->SetFillAmount(fillInterval.x + _fillRatio * (fillInterval.y - fillInterval.x));
    }
}

} // namespace Game::Core
