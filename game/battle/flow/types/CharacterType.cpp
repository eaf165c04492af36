/*
 * Ties each hint speaker to its text name for reflection; a speaker added to the enum needs its
 * own entry in this table.
 */
#include "game/battle/flow/types/CharacterType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game {

void Describe(kit::EnumBuilder<CharacterType>& e) {
    e.Name("Game.CharacterType");
    e.Values({{CharacterType::None, "None"},
              {CharacterType::YoungWomanCaptain1, "YoungWomanCaptain1"},
              {CharacterType::Radio1, "Radio1"},
              {CharacterType::OldMaleCaptain1, "OldMaleCaptain1"},
              {CharacterType::YoungMaleSoldier1, "YoungMaleSoldier1"}});
}

} // namespace Game
