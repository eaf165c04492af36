#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Game::Core::UI {

// A level badge: the number, on the background of the highest threshold the
// level reaches. Shown levels count from 1.
class LevelUI : public engine::MonoBehaviour {
public:
    struct LevelToBackgroundMap {
        engine::Ref<engine::Sprite> iconSprite;
        float startLevel = 0.0f;
    };

    engine::Ref<engine::Text> _levelLabel;
    engine::Ref<engine::Image> _bg;
    // Listed from the highest threshold down: the first entry the level
    // reaches gives the background; with none it stays as it was.
    std::vector<LevelToBackgroundMap> _levelToBgMap;

    void Show(int level);
    // The level last shown; 0 before the first.
    int ShownLevel() const { return _shown; }

private:
    int _shown = 0;
};

} // namespace Game::Core::UI
