/*
 * Gives the reflection builder the enum's name and the text of its values; a value added to the
 * enum needs its entry here too.
 */
#include "game/menus/types/MainMenuSettingType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Menus {

void Describe(kit::EnumBuilder<MainMenuSettingType>& e) {
    e.Name("Game.Menus.MenuVehicleManager+MainMenuSettingType");
    e.Values({{MainMenuSettingType::DefaultUnderwater, "DefaultUnderwater"},
              {MainMenuSettingType::DefaultSurface, "DefaultSurface"},
              {MainMenuSettingType::ValentinesUnderwater, "ValentinesUnderwater"}});
}

} // namespace Game::Menus
