/*
 * Supplies the built-in level lists and registers the configuration's fields for reflection and
 * JSON. A new LevelsConfiguration starts with these texts, and the registered fields can then
 * replace them.
 */
#include "game/data/config/sections/levels/LevelsConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Adjacent literals are joined as they stand, so each line but the last must end in a comma:
// without it, 90077 and 51 would become 9007751.
const char* const LevelsConfiguration::DefaultLevelOrder =
    "1,2,4,10,11,13,15,16,17,19,20,20090,101,41,44,59,45,60,20091,95,90096,42,106,100,9,99,102,90083,92,46,90077,"
    "51,20087,90016,52,105,123,74,71,90014,126,97,6,90076,20088,78,79,114,7,76,67,20085,48,120,98,103,53,20083,77,"
    "116,50,109,96,90074,5,12,90086,54,108,68,69,111,72,124,113,61,49,8,115,112,90088,118,75,90013,90042,73,20089,"
    "56,90078,125,84,18,110,81,90056,104,20082,43,80,14,90082,127,90052,122,107,121,90081,117,20086";

// Paired with DefaultLevelOrder by position: entry 12 is 18, the budget of design 20090, which is
// entry 12 there. Inserting a value in just one list shifts every later pair.
const char* const LevelsConfiguration::DefaultTorpedoCount =
    "12,12,14,10,14,14,14,10,14,12,6,18,12,14,10,12,18,12,26,20,22,24,10,4,14,8,16,32,16,12,22,14,14,12,8,36,12,20,"
    "10,16,20,14,12,22,14,16,8,18,8,20,18,24,22,10,18,14,26,24,24,24,8,24,24,18,6,8,30,20,12,18,6,14,18,10,14,10,22,"
    "6,20,26,14,18,20,14,22,12,10,8,18,12,18,14,36,24,6,16,16,16,16,14,18,16,10,14,8,10,22,22,22";

// Holds design ids, not player levels: 20090 here marks the design played at level 12.
const char* const LevelsConfiguration::DefaultHardLevels =
    "90083,126,20090,53,90086,60,99,20087,118,121,20,45,125,73,95,52,99,90077";

void LevelsConfiguration::Describe(kit::TypeBuilder<LevelsConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LevelsConfiguration");
    type.Field("LevelOrder", &LevelsConfiguration::LevelOrder).Json("LevelOrder");
    type.Field("TorpedoCount", &LevelsConfiguration::TorpedoCount).Json("TorpedoCount");
    type.Field("NoAmmoAdsRewards", &LevelsConfiguration::NoAmmoAdsRewards).Json("NoAmmoAdsRewards");
    type.Field("UseLevelsConfigsWithBigHp", &LevelsConfiguration::UseLevelsConfigsWithBigHp)
        .Json("UseLevelsConfigsWithBigHp");
    type.Field("HardLevels", &LevelsConfiguration::HardLevels).Json("HardLevels");
}

} // namespace Pellan::PellanKeltaIntegration::Load
