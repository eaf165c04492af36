/*
 * Checks the tile row through a real controller on a canvas, with a started test configuration and
 * made-up looks, and then checks the shipped look table by itself. BadgeRig sets up the
 * controller, and its Tiles method reduces the row to plain values that can be compared in one go.
 * Time moves only when a test ticks the bed, so the transition test can stop at chosen moments.
 * The made-up looks leave out CargoDestroyed on purpose, to exercise the path for a type without a
 * look.
 */
#include "game/battle/hud/results/BadgeViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/hud/results/BadgeItem.h"
#include "game/battle/hud/results/BadgeViewsData.h"
#include "game/battle/hud/types/LoseScreenProperties.h"
#include "game/battle/hud/types/WinScreenProperties.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core::UI::BadgeViewController_test {
namespace {

using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

// The length of one simulated frame in seconds; the pop interval of 0.25 s is five of them and the
// pop itself three.
constexpr float Step = 0.05f;

// Gives the registered name of a value, which the looks, the expected tiles and the failure
// messages share.
std::string Name(BadgeType type) {
    return kit::EnumOf<BadgeType>().ToText(static_cast<uint64_t>(static_cast<int32_t>(type)));
}

// A look for every type but CargoDestroyed: pictures named after the type,
// a currency icon for all but the enemies left, mono for the three
// single-value tiles.
std::shared_ptr<BadgeViewsData> Looks() {
    auto data = std::make_shared<BadgeViewsData>();
    // Stopping at 12 is what leaves out CargoDestroyed, which is 13.
    for (int32_t value = 0; value <= 12; ++value) {
        const auto type = static_cast<BadgeType>(value);
        BadgeViewConfig config;
        config.BadgeType = type;
        config.badgeIcon = "Icon" + Name(type);
        config.bannerImage = "Ribbon";
        config.currencyIcon = type == BadgeType::ShipsLeft || type == BadgeType::PlanesLeft ? "" : "Points";
        config.titleLocKey = "title_" + Name(type);
        config.isMono = type == BadgeType::MissionRankPoints || type == BadgeType::PortBonus ||
                        type == BadgeType::MissionMetaPoints;
        data->_badgeImages.push_back(config);
    }
    return data;
}

// A won mission's result: shown torpedoes unless it is a bonus mission, the
// vehicle firing torpedoes or shells.
std::shared_ptr<MissionResultData> Result(bool torpedoes, bool bonus = false) {
    // The level type is the one thing that differs for a bonus mission. The test sets no flag for
    // the torpedoes; it relies on the result to work out ShowTorpedoesLeft from the mission.
    std::vector<std::shared_ptr<LevelRuntimeConfig>> records{std::make_shared<LevelRuntimeConfig>(
        LevelIdentifier(1, bonus ? LevelType::BonusAirplane : LevelType::Regular), LevelConfig())};
    auto mission = std::make_shared<MissionConfig>(MissionProgressType::Regular, 5, records);
    auto vehicle = std::make_shared<MissionVehicleData>(nullptr, 1000, 1000);
    // This flag picks between the TorpedoLeft tile at full points and the ShellLeft tile at half.
    vehicle->IsPrimaryAmmoTorpedoType = torpedoes;
    mission->SetVehicleData(vehicle);
    auto result = std::make_shared<MissionResultData>(mission, nullptr, nullptr, true, false);
    return result;
}

// The controller on a canvas of a started configuration, the looks above,
// and the port and precision switches as a test wants them.
struct BadgeRig {
    ConfigTestbed bed;
    BadgeViewController* controller = nullptr;

    explicit BadgeRig(bool portsOn = true, bool precision = false) {
        // The switches have to be set before Start, which is why each combination needs a rig of
        // its own.
        bed.SetVariable("PortsConfiguration", "PortsOn", portsOn ? "true" : "false");
        bed.SetVariable("PrecisionConfiguration", "PrecisionHitActive", precision ? "true" : "false");
        EXPECT_TRUE(bed.Start());
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
        controller = BadgeViewController::Create(canvas->transform());
        // Create has loaded the shipped looks by now; replacing them keeps the expected titles
        // independent of the asset file. It must happen before the first show, since a tile gets
        // its look when it is made.
        controller->_badgeImageData = Looks();
        // Makes ReadRules use this bed's configuration and not the global instance.
        controller->UseConfiguration(&bed.Config());
        bed.Tick(Step);
    }

    struct Tile {
        std::string type;
        std::string multiplier;
        std::string title;
        int sum;
        // The object's own switch, so a tile that exists but is hidden can be told from one that
        // was not made.
        bool shown;
        bool operator==(const Tile&) const = default;
    };
    std::vector<Tile> Tiles() const {
        std::vector<Tile> tiles;
        // Goes through Badges, so the tiles come in creation order, and comparing two lists checks
        // their order as well as their content.
        for (BadgeItem* tile : controller->Badges()) {
            tiles.push_back({Name(tile->BadgeType()), tile->multiplierText->text(), tile->titleText->text(),
                             tile->GetSumValue(), tile->gameObject()->activeSelf()});
        }
        return tiles;
    }
};

// Lets a failed comparison print tiles in readable form, with hidden ones marked.
std::ostream& operator<<(std::ostream& out, const BadgeRig::Tile& tile) {
    return out << tile.type << " \"" << tile.multiplier << "\" \"" << tile.title << "\" " << tile.sum
               << (tile.shown ? "" : " hidden");
}

TEST(BadgeViewController, TheWinTilesComeInTheirFixedOrder) {
    using Tile = BadgeRig::Tile;
    struct Case {
        const char* name;
        bool portsOn, precision, torpedoes, bonus;
        WinScreenProperties record;
        std::vector<Tile> tiles;
    };
    // Builds a record with the values most cases share, then lets the case change it. The ship and
    // torpedo points are set here without a count, so they make no tile until a case adds one.
    const auto record = [](auto fill) {
        WinScreenProperties properties;
        properties.MissionRankPoints = 300;
        properties.GoldLevelCount = 360;
        properties.ShipHitPoint = 15;
        properties.TorpedoLeftPoint = 20;
        fill(properties);
        return properties;
    };
    // Rank and gold appear in nearly every case because their count is a fixed 1. As mono tiles
    // they have a title without the leading count that the other tiles show.
    const Tile rank{"MissionRankPoints", "1 X 300", "title_MissionRankPoints", 300, true};
    const Tile gold{"MissionMetaPoints", "1 X 360", "title_MissionMetaPoints", 360, true};
    const Case cases[] = {
        {"three ships at 15, no planes, no precision feature",
         true, false, true, false,
         record([](WinScreenProperties& p) {
             // Three ships at 15 give 45, and four torpedoes at the shared 20 points give 80.
             p.ShipDestroyed = 3;
             p.TorpedoLeft = 4;
         }),
         {rank, gold, {"ShipSunk", "3 X 15", "3 title_ShipSunk", 45, true},
          {"TorpedoLeft", "4 X 20", "4 title_TorpedoLeft", 80, true}}},
        {"every deed, the port bonus and precision hits",
         true, true, true, false,
         record([](WinScreenProperties& p) {
             // Every count is at least 1 here, so this case pins down the whole order, from rank
             // to precision hits.
             p.PortsRankPoints = 12;
             p.ShipDestroyed = 1;
             p.BossDestroyed = 1;
             p.BossHitPoint = 30;
             p.PlanesDestroyed = 2;
             p.PlaneHitPoint = 10;
             p.PeopleKilled = 3;
             p.PeoplePointReward = 5;
             p.ParatrooperPlaneDestroyed = 1;
             p.ParatrooperPlanePointReward = 1000;
             p.CargoDestroyed = 2;
             p.CargoPointReward = 5;
             p.TorpedoLeft = 1;
             p.PerfectHitCount = 2;
             p.PerfectHitPoints = 10;
         }),
         {rank,
          {"PortBonus", "1 X 12", "title_PortBonus", 12, true},
          gold,
          {"ShipSunk", "1 X 15", "1 title_ShipSunk", 15, true},
          {"BossSunk", "1 X 30", "1 title_BossSunk", 30, true},
          {"Planes", "2 X 10", "2 title_Planes", 20, true},
          {"PeopleKilled", "3 X 5", "3 title_PeopleKilled", 15, true},
          {"ParatrooperPlaneDestroyed", "1 X 1000", "1 title_ParatrooperPlaneDestroyed", 1000, true},
          // The looks name no cargo tile: it comes without a title.
          {"CargoDestroyed", "2 X 5", "2 ", 10, true},
          {"TorpedoLeft", "1 X 20", "1 title_TorpedoLeft", 20, true},
          {"PerfectHit", "2 X 10", "2 title_PerfectHit", 20, true}}},
        {"no port tile with the ports off; no precision tile with the feature off",
         false, false, true, false,
         record([](WinScreenProperties& p) {
             // The record does hold a port bonus and precision hits; the configuration switches
             // alone keep their tiles away.
             p.PortsRankPoints = 12;
             p.PerfectHitCount = 2;
             p.PerfectHitPoints = 10;
         }),
         {rank, gold}},
        // 2.5 goes to the even 2; 3.5 to 4.
        {"a shell vehicle's rounds left at half the torpedo's points",
         true, false, false, false,
         record([](WinScreenProperties& p) {
             // The points are rounded before they are multiplied: 5 halves to 2.5 and rounds to 2,
             // so four shells give 8 and not 10.
             p.TorpedoLeft = 4;
             p.TorpedoLeftPoint = 5;
         }),
         {rank, gold, {"ShellLeft", "4 X 2", "4 title_ShellLeft", 8, true}}},
        {"halves to the even neighbour upwards too",
         true, false, false, false,
         record([](WinScreenProperties& p) {
             // Here 7 halves to 3.5 and rounds to 4, so the sum is 16 and not 14.
             p.TorpedoLeft = 4;
             p.TorpedoLeftPoint = 7;
         }),
         {rank, gold, {"ShellLeft", "4 X 4", "4 title_ShellLeft", 16, true}}},
        {"a bonus mission shows no torpedoes left",
         true, false, true, true,
         record([](WinScreenProperties& p) { p.TorpedoLeft = 4; }),
         {rank, gold}},
        {"a mono tile worth nothing hides, a zero count makes no tile",
         true, false, true, false,
         record([](WinScreenProperties& p) {
             // Shows the two ways a tile can be absent: rank with 0 points is made but switched
             // off, while torpedoes with a count of 0 are not made at all.
             p.MissionRankPoints = 0;
             p.GoldLevelCount = 70;
             p.TorpedoLeft = 0;
         }),
         {{"MissionRankPoints", "1 X 0", "title_MissionRankPoints", 0, false},
          {"MissionMetaPoints", "1 X 70", "title_MissionMetaPoints", 70, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BadgeRig rig(c.portsOn, c.precision);
        WinScreenProperties properties = c.record;
        // The result is attached here because it depends on the vehicle and level type of the
        // case, not on the record's numbers.
        properties.MissionResultData = Result(c.torpedoes, c.bonus);
        rig.controller->ShowWinBadges(properties);
        EXPECT_EQ(rig.Tiles(), c.tiles);
    }
}

TEST(BadgeViewController, TheirLabelsAndCurrencyFollowTheSum) {
    BadgeRig rig;
    // Three ships and no planes are left.
    LoseScreenProperties lost(LoseType::TorpedoFinished, nullptr, 3, 0, 120, 220, 320);
    rig.controller->ShowLoseBadges(lost);
    ASSERT_EQ(rig.Tiles(), (std::vector<BadgeRig::Tile>{{"ShipsLeft", "3 X 0", "3 title_ShipsLeft", 0, true}}))
        << "no tile for no plane left";
    // This pointer is good until the next show, which destroys the tile.
    BadgeItem* ships = rig.controller->Badges()[0];
    EXPECT_FALSE(ships->sumText->gameObject()->activeSelf()) << "nothing to sum";
    EXPECT_FALSE(ships->currencyImage->gameObject()->activeSelf());
    EXPECT_EQ(ships->iconImage->sprite()->name(), "IconShipsLeft");

    WinScreenProperties won;
    // The same rig is used again on purpose: the ship tile of the lost mission must be gone before
    // the win tiles are counted.
    won.MissionResultData = Result(true);
    won.MissionRankPoints = 250;
    rig.controller->ShowWinBadges(won);
    // The two are rank with 250 and gold, which the record leaves without points.
    ASSERT_EQ(rig.controller->Badges().size(), 2u) << "a new showing replaces the last one's tiles";
    EXPECT_FALSE(rig.controller->Badges()[1]->gameObject()->activeSelf()) << "no gold hammers: its tile hides";
    BadgeItem* rank = rig.controller->Badges()[0];
    EXPECT_TRUE(rank->sumText->gameObject()->activeSelf());
    EXPECT_EQ(rank->sumText->text(), "250");
    EXPECT_TRUE(rank->currencyImage->gameObject()->activeSelf());
    EXPECT_EQ(rank->currencyImage->sprite()->name(), "Points");
}

TEST(BadgeViewController, ARaidShowsItsCurrencyAndNoRankGoldOrPortTile) {
    BadgeRig rig;
    WinScreenProperties record;
    record.MissionResultData = Result(true);
    record.MissionRankPoints = 300;
    record.PortsRankPoints = 12;
    record.GoldLevelCount = 360;
    record.ShipDestroyed = 2;
    record.ShipHitPoint = 40;
    rig.controller->ShowWinBadges(record);
    // Rank, port bonus, gold and ships; the raid then takes away the first three.
    ASSERT_EQ(rig.controller->Badges().size(), 4u);
    rig.controller->SetRaid();
    const std::vector<BadgeItem*> tiles = rig.controller->Badges();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->BadgeType(), BadgeType::ShipSunk);
    // Compares the sprite object itself, so a picture that merely has the same name would not
    // pass.
    EXPECT_EQ(tiles[0]->currencyImage->sprite(), rig.controller->_raidCurrencyIcon.Get());
    // Gives the destroyed tiles a frame to leave the row before its children are counted.
    rig.bed.Tick(Step);
    size_t tileObjects = 0;
    for (int i = 0; i < rig.controller->transform()->childCount(); ++i) {
        // The template is also a child of the row but is switched off, so counting the active
        // children leaves it out.
        tileObjects += rig.controller->transform()->GetChild(i)->gameObject()->activeSelf() ? 1u : 0u;
    }
    EXPECT_EQ(tileObjects, 1u) << "the removed tiles are gone from the row";
}

TEST(BadgeViewController, TilesPopInOneAfterAnotherAndCountTheirSumUp) {
    BadgeRig rig;
    WinScreenProperties record;
    record.MissionResultData = Result(true);
    record.MissionRankPoints = 300;
    record.GoldLevelCount = 360;
    record.ShipDestroyed = 2;
    record.ShipHitPoint = 50;
    record.PlanesDestroyed = 1;
    record.PlaneHitPoint = 10;
    record.TorpedoLeft = 3;
    record.TorpedoLeftPoint = 20;
    rig.controller->ShowWinBadges(record);
    const std::vector<BadgeItem*> tiles = rig.controller->Badges();
    // Rank, gold, ships, planes and torpedoes, with sums of 300, 360, 100, 10 and 60.
    ASSERT_EQ(tiles.size(), 5u);

    const Lumarth::UIFramework::TransitionCallbackStruct transition = rig.controller->StartTransitions(true);
    // Five tiles at 0.25 s each plus one pop of 0.15 s.
    EXPECT_FLOAT_EQ(transition.SeqLength, 1.4f);
    for (BadgeItem* tile : tiles) {
        EXPECT_FLOAT_EQ(tile->transform()->localScale().x, 0.0f) << "every tile waits for its turn";
    }
    // Tile i pops from 0.25 i to 0.25 i + 0.15 and then counts its sum up
    // until 0.5 s later.
    float now = 0.0f;
    // Ticks up to a moment counted from the start of the transition, not by a duration. The half
    // step absorbs rounding in the running total: at about 0.25 a call for 0.25 ticks no more,
    // while at 0.2 it ticks once.
    const auto stepTo = [&](float time) {
        while (now + Step / 2.0f < time) {
            rig.bed.Tick(Step);
            now += Step;
        }
    };
    for (size_t i = 0; i < tiles.size(); ++i) {
        const float pop = 0.25f * static_cast<float>(i);
        stepTo(pop);
        EXPECT_LT(tiles[i]->transform()->localScale().x, 1.0f) << "tile " << i << " has not popped yet at " << now;
        // This is one step after the pop ends and one before the next tile starts: tile 0 is
        // checked at 0.2 s, when it is about 0.05 s into its 0.5 s count.
        stepTo(pop + 0.2f);
        EXPECT_FLOAT_EQ(tiles[i]->transform()->localScale().x, 1.0f) << "tile " << i;
        EXPECT_NE(tiles[i]->sumText->text(), std::to_string(tiles[i]->GetSumValue()))
            << "tile " << i << " is still counting at " << now;
    }
    // The last tile starts at 1.0 s, has popped at 1.15 s and finishes counting at 1.65 s, so 1.7
    // s is one step past the end, well after the 1.4 s the transition reports.
    stepTo(1.0f + 0.15f + 0.55f);
    for (BadgeItem* tile : tiles) {
        EXPECT_EQ(tile->sumText->text(), std::to_string(tile->GetSumValue()));
    }
}

TEST(BadgeViewController, MissingLooksAndTransitionsBeforeAnyTileAreSaidAndSafe) {
    BadgeRig rig;
    // Starts after the rig is built, so messages from the setup are not captured.
    kit::LogCapture log;
    // No show has run yet, so the tile list is absent, and the result is a default one with no
    // sequence and no length.
    const Lumarth::UIFramework::TransitionCallbackStruct none = rig.controller->StartTransitions(true);
    EXPECT_FALSE(none.Sequence.IsActive());
    EXPECT_FLOAT_EQ(none.SeqLength, 0.0f);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "No badges were registered!"));

    WinScreenProperties record;
    record.MissionResultData = Result(true);
    record.MissionRankPoints = 10;
    record.GoldLevelCount = 10;
    record.CargoDestroyed = 2;
    record.CargoPointReward = 5;
    rig.controller->ShowWinBadges(record);
    // The warning comes from GetConfig, which then hands back a blank look that keeps the type.
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "No item data for badge type <<CargoDestroyed>>"));
    const std::vector<BadgeItem*> tiles = rig.controller->Badges();
    ASSERT_EQ(tiles.size(), 3u);
    // The type has to survive a missing look, because RemoveBadge finds tiles by it.
    EXPECT_EQ(tiles[2]->BadgeType(), BadgeType::CargoDestroyed) << "the tile keeps its kind";
    EXPECT_EQ(tiles[2]->iconImage->sprite(), nullptr);
    EXPECT_EQ(tiles[2]->GetSumValue(), 10);
    // Three tiles give 3 x 0.25 + 0.15 s; the one without a look takes its slot like the others.
    EXPECT_EQ(rig.controller->StartTransitions(false).SeqLength, 0.9f);
}

TEST(BadgeViewsData, TheShippedTableHasALookForEveryKindOfTile) {
    // Reads the shipped file directly and not through GetInstance, so the table is checked without
    // the singleton or its loader.
    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / "BadgeViewsData.json", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    BadgeViewsData data;
    kit::LogCapture log;
    ASSERT_TRUE(kit::Json::Populate(text, data, {"BadgeViewsData"}));
    std::set<BadgeType> seen;
    for (const BadgeViewConfig& config : data._badgeImages) {
        // GetConfig returns the first match, so a second entry for a type would go unused without
        // any message.
        EXPECT_TRUE(seen.insert(config.BadgeType).second) << Name(config.BadgeType) << " twice";
        EXPECT_FALSE(config.badgeIcon.empty()) << Name(config.BadgeType);
        EXPECT_FALSE(config.titleLocKey.empty()) << Name(config.BadgeType);
        // These are the three types that the controller creates with a fixed count of 1, so a
        // count in the title would say nothing.
        const bool single = config.BadgeType == BadgeType::MissionRankPoints ||
                            config.BadgeType == BadgeType::PortBonus ||
                            config.BadgeType == BadgeType::MissionMetaPoints;
        EXPECT_EQ(config.isMono, single) << Name(config.BadgeType) << ": only the single values are mono";
    }
    // The enum has 14 values, 0 to 13. A new kind of tile needs an entry in the table and a higher
    // number here.
    EXPECT_EQ(seen.size(), 14u);
    // Filling the table must not log anything either, so an entry that loads with a complaint
    // fails the test.
    EXPECT_EQ(log.Count(kit::LogLevel::Warning) + log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Game::Core::UI::BadgeViewController_test
