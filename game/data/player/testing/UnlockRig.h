#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/levels/BonusLevelsConfigurationDeserialized.h"
#include "game/data/config/sections/progression/ChapterConfigurationDeserialized.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfigurationDeserialized.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"
#include "game/data/config/sections/vehicles/VehicleUnlockConfigurationDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/data/config/sections/weapons/WeaponConfigurationDeserialized.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/IRankManager.h"
#include "game/data/player/ItemUnlockUtility.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/events/leagues/types/ILeaguesPlayerData.h"
#include "game/events/timed/types/IEventIdProvider.h"
#include "game/events/timed/types/IEventValidator.h"
#include "game/meta/shop/types/IInfiniteOfferEventState.h"
#include "kit/core/Disposable.h"

namespace Game::Data::testing {

// The player's place in the leagues, as the test sets it.
class TestLeagues final : public Leagues::ILeaguesPlayerData {
public:
    bool HasPlayerJoinedLeague() const override { return joined; }
    int32_t CurrentLeagueIndex() const override { return current; }
    int32_t MaxUnlockedLeagueIndex() const override { return highest; }
    void IteratePosition(int32_t&, int32_t&, float) override {}
    void BoostPosition(int32_t&, int32_t&, float) override {}
    void CheckPromoteOnTop(bool, std::function<void(std::shared_ptr<Leagues::UserProfileData>)>) override {}

    bool joined = false;
    int32_t current = 0;
    int32_t highest = 0;
};

// The infinite offer that is on, if any.
class TestOfferState final : public Shop::IInfiniteOfferEventState {
public:
    bool IsEventOngoing(Shop::InfiniteOffersEventType type) const override { return on && type == ongoing; }

    bool on = false;
    Shop::InfiniteOffersEventType ongoing = Shop::InfiniteOffersEventType::regular;
};

// The reward calendar's current event, as the test sets it.
class TestCalendar final : public Events::IEventValidator, public Events::IEventIdProvider {
public:
    bool IsEventValid() const override { return valid; }
    int32_t CurrentEventId() const override { return eventId; }

    bool valid = false;
    int32_t eventId = 0;
};

// A rank table of 1,000 points a rank: rank 1 from 0, rank 2 from 1,000, ...
class ThousandsRanks final : public IRankManager {
public:
    int32_t GetRankForXp(int64_t experience) override { return static_cast<int32_t>(experience / 1000) + 1; }
    int64_t GetRequiredExpForRank(int32_t rank) override { return rank <= 1 ? 0 : (rank - 1) * 1000LL; }
    int32_t GetRankPointsEarn(int32_t upgradePoints, int32_t bonus) override { return upgradePoints + bonus; }
    void AddProgress(int32_t points) override { static_cast<void>(points); }
    bool HasPendingRankUp() override { return false; }
};

// The unlock rules' corner of a game: the configuration (the sections the
// rules read, shipped unless a test writes its own text before Start), the
// player's progress, guns, ammunition, vehicles and local values under a
// DataManager, the league data, the infinite offer and the reward calendar
// as the test sets them, and the configuration records' progression answering
// from the same rank, level and chapter position (Set).
class UnlockRig {
public:
    using ConfigTestbed = Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

    std::string weapons = Pellan::PellanKeltaIntegration::Load::testing::ShippedDefaultText<
        Pellan::PellanKeltaIntegration::Load::WeaponConfigurationDeserialized>();
    std::string ammunition = Pellan::PellanKeltaIntegration::Load::testing::ShippedDefaultText<
        Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized>();
    std::string features = Pellan::PellanKeltaIntegration::Load::testing::ShippedDefaultText<
        Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfigurationDeserialized>();
    std::string vehicleSection = Pellan::PellanKeltaIntegration::Load::testing::ShippedDefaultText<
        Pellan::PellanKeltaIntegration::Load::VehicleConfigurationDeserialized>();
    std::string vehicleUnlocks = Pellan::PellanKeltaIntegration::Load::testing::ShippedDefaultText<
        Pellan::PellanKeltaIntegration::Load::VehicleUnlockConfigurationDeserialized>();
    std::string chapters = Pellan::PellanKeltaIntegration::Load::testing::ShippedDefaultText<
        Pellan::PellanKeltaIntegration::Load::ChapterConfigurationDeserialized>();
    std::string bonusLevels = Pellan::PellanKeltaIntegration::Load::testing::ShippedDefaultText<
        Pellan::PellanKeltaIntegration::Load::BonusLevelsConfigurationDeserialized>();
    // A rank manager of the test's, else 1,000 points a rank.
    IRankManager* rankManager = nullptr;

    // Ships the sections and starts the configuration; false when it did not
    // start.
    bool Start() {
        namespace Load = Pellan::PellanKeltaIntegration::Load;
        Load::testing::ShipDefault<Load::WeaponConfigurationDeserialized>(bed, weapons);
        Load::testing::ShipDefault<Load::AmmoConfigDeserialized>(bed, ammunition);
        Load::testing::ShipDefault<Load::FeaturesUnlockConfigurationDeserialized>(bed, features);
        Load::testing::ShipDefault<Load::VehicleConfigurationDeserialized>(bed, vehicleSection);
        Load::testing::ShipDefault<Load::VehicleUnlockConfigurationDeserialized>(bed, vehicleUnlocks);
        Load::testing::ShipDefault<Load::ChapterConfigurationDeserialized>(bed, chapters);
        Load::testing::ShipDefault<Load::BonusLevelsConfigurationDeserialized>(bed, bonusLevels);
        if (!bed.Start()) {
            return false;
        }
        db.Init({});
        local.UseDatabase(&db);
        progress.UseRankManager(rankManager ? rankManager : &thousands);
        data.Use({&progress, &guns, &ammo, &vehicles, &local}, {});
        _answers = Pellan::PellanKeltaIntegration::Load::UnlockProgress::Install(answers);
        return true;
    }

    // The player's experience, level and chapter position, in the progress
    // container and in the configuration records' answers alike.
    void Set(int64_t xp, int32_t level, Meta::ChapterSaveData position = {}) {
        progress.Xp = xp;
        progress.SetLevel(level);
        progress.SetChapterSaveData(position);
        answers.Rank = static_cast<uint32_t>(progress.GetCurrentRank());
        answers.Level = static_cast<uint32_t>(level);
        answers.Position = position;
    }

    Meta::UnlockSources Sources() {
        Meta::UnlockSources sources;
        sources.data = &data;
        sources.config = &bed.Config();
        sources.leagues = &leagues;
        sources.infiniteOffers = &offers;
        sources.calendarValidator = &calendar;
        sources.calendarEvent = &calendar;
        return sources;
    }

    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& Config() { return bed.Config(); }

    ConfigTestbed bed;
    Pellan::Morsk::DB::DataBaseService db;
    ThousandsRanks thousands;
    ProgressData progress;
    GunProgressData guns;
    PlayerAmmoInventoryData ammo;
    VehicleData vehicles;
    LocalData local;
    DataManager data;
    TestLeagues leagues;
    TestOfferState offers;
    TestCalendar calendar;
    Pellan::PellanKeltaIntegration::Load::testing::ProgressStandIn answers;

private:
    kit::Disposable _answers;
};

} // namespace Game::Data::testing
