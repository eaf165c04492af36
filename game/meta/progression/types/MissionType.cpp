/*
 * Gives the mission types their reflected names and marks the enum as flags, so one value can
 * combine several types, such as Boss with Naval.
 */
#include "game/meta/progression/types/MissionType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Meta {

void Describe(kit::EnumBuilder<MissionType>& e) {
    e.Name("Game.Meta.MissionType").Flags();
    e.Values({{MissionType::SearchAndDestroy, "SearchAndDestroy"},
              {MissionType::Escort, "Escort"},
              {MissionType::Boss, "Boss"},
              {MissionType::Naval, "Naval"},
              {MissionType::Aerial, "Aerial"},
              {MissionType::Underwater, "Underwater"},
              {MissionType::Port, "Port"}});
}

} // namespace Game::Meta
