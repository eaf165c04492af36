#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

// The enums the game defines on the live-ops service. The service's content
// names them, so they keep their own namespace beside the game's enums of
// the same names (and values).
namespace Game::Meta::Shop::LiveOps {

enum class CurrencyType : int32_t {
    UpgradePoints = 0,
    GoldHammers = 1,
    Zeradov = 2,
    RankPoints = 3,
    MapFuel = 4,
    Key = 5,
};
void Describe(kit::EnumBuilder<CurrencyType>& e);

enum class LootBoxType : int32_t { Small = 0, Medium = 1, Big = 2 };
void Describe(kit::EnumBuilder<LootBoxType>& e);

enum class OtherRewardType : int32_t { None = 0, AdditionalTorpedoes = 1 };
void Describe(kit::EnumBuilder<OtherRewardType>& e);

enum class UnlockType : int32_t { Rank = 0, Level = 1, Chapter = 2, League = 3, None = 999 };
void Describe(kit::EnumBuilder<UnlockType>& e);

} // namespace Game::Meta::Shop::LiveOps
