/*
 * Pairs each currency with its name for reflection; the list is written by hand, so a new enum
 * value needs an entry here too.
 */
#include "game/core/types/CurrencyType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Data {

void Describe(kit::EnumBuilder<CurrencyType>& e) {
    e.Name("Game.Data.CurrencyType");
    e.Values({{CurrencyType::UpgradePoints, "UpgradePoints"},
              {CurrencyType::GoldHammers, "GoldHammers"},
              {CurrencyType::Zeradov, "Zeradov"},
              {CurrencyType::RankPoints, "RankPoints"},
              {CurrencyType::MapFuel, "MapFuel"},
              {CurrencyType::Key, "Key"}});
}

} // namespace Game::Data
