/*
 * Writes the level into the label and takes the background from the first threshold in the list
 * that the level reaches.
 */
#include "game/menus/common/LevelUI.h"

#include <string>

namespace Game::Core::UI {

void LevelUI::Show(int level) {
    _shown = level;
    if (_levelLabel) {
        _levelLabel->SetText(std::to_string(level));
    }
    // With thresholds 20, 10 and 1, level 12 skips 20 and stops at 10. Listed upwards, it would
    // stop at 1.
    for (const LevelToBackgroundMap& entry : _levelToBgMap) {
        if (entry.startLevel <= static_cast<float>(level)) {
            if (_bg) {
                _bg->SetSprite(entry.iconSprite.Get());
            }
            return;
        }
    }
}

} // namespace Game::Core::UI
