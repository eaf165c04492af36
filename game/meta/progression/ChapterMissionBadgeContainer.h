#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/flow/types/LevelWeatherType.h"
#include "game/meta/progression/types/MissionData.h"
#include "kit/dotnet/SeededRandom.h"

namespace Game::Meta {

// The shipped data asset "ChapterMissionBadgeContainer": the badge picture
// of each mission type value and the banner pictures of each weather type,
// by sprite name. Banners are drawn from the container's own generator,
// which starts at seed 1 whenever a container is made, so the same requests
// give the same banners on every run.
//
// {"badges": [{"mission_type": 9, "sprite": "..."}], "banners": [{"weather": 0, "sprites": ["..."]}]}
class ChapterMissionBadgeContainer {
public:
    static constexpr const char* ResourceName = "ChapterMissionBadgeContainer";
    static constexpr int32_t BannerSeed = 1;

    ChapterMissionBadgeContainer() = default;
    // The running engine's asset; an empty container, after one logged
    // error, when it is missing or damaged.
    static std::shared_ptr<ChapterMissionBadgeContainer> Load();
    // The same checks on a text (tests, tools).
    static std::shared_ptr<ChapterMissionBadgeContainer> FromJson(const std::string& text, const std::string& source);

    // The picture of the mission's exact type value, else the one stored
    // under 0, else none.
    std::optional<std::string> ReturnMissionBadge(const MissionData& mission) const;
    // One draw over the weather's pictures, else over Regular's; none (and no
    // draw) for an empty list. The weather is that of the mission's first
    // chunk's level, Regular when it cannot be found.
    std::optional<std::string> ReturnMissionBanner(const MissionData& mission);
    std::optional<std::string> ReturnBannerForWeather(LevelWeatherType weather);

private:
    std::map<int32_t, std::string> _badges;
    std::map<int32_t, std::vector<std::string>> _banners;
    kit::SeededRandom _random{BannerSeed};
};

} // namespace Game::Meta
