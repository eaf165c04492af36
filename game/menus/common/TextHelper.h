#pragma once

#include <string>

#include "engine/math/Color.h"
#include "game/core/types/CurrencyType.h"

namespace Game::Menus {

// Rich-text pieces the screens put into their labels.
class TextHelper {
public:
    // "<color=#RRGGBBAA>origin</color>", each channel times 255 cut to a
    // byte (not rounded).
    static std::string ColorString(const std::string& origin, engine::Color colour);
    // The inline sprite tag of a currency ("<sprite name=\"hammer\">"); for a
    // currency without a sprite a warning and the empty text.
    static std::string GetCurrencySprite(Data::CurrencyType type);
};

} // namespace Game::Menus
