/*
 * Registers the text name of each BadgeType value with the reflection library, under the full type
 * name. That is what lets other code turn a value into text, as BadgeViewsData::GetConfig does for
 * its warning.
 */
#include "game/battle/hud/results/BadgeType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Core::UI {

void Describe(kit::EnumBuilder<BadgeType>& e) {
    e.Name("Game.Core.UI.BadgeType");
    // A value added to the enum needs its pair here too; the number comes from the enum, so the
    // order of the pairs is free.
    e.Values({{BadgeType::TorpedoLeft, "TorpedoLeft"},
              {BadgeType::ShipSunk, "ShipSunk"},
              {BadgeType::PerfectHit, "PerfectHit"},
              {BadgeType::Planes, "Planes"},
              {BadgeType::PortBonus, "PortBonus"},
              {BadgeType::ShipsLeft, "ShipsLeft"},
              {BadgeType::PlanesLeft, "PlanesLeft"},
              {BadgeType::MissionMetaPoints, "MissionMetaPoints"},
              {BadgeType::MissionRankPoints, "MissionRankPoints"},
              {BadgeType::ShellLeft, "ShellLeft"},
              {BadgeType::BossSunk, "BossSunk"},
              {BadgeType::PeopleKilled, "PeopleKilled"},
              {BadgeType::ParatrooperPlaneDestroyed, "ParatrooperPlaneDestroyed"},
              {BadgeType::CargoDestroyed, "CargoDestroyed"}});
}

} // namespace Game::Core::UI
