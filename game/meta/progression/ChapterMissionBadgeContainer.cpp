/*
 * Maps mission types to badge sprite names and weathers to lists of banner sprite names, both read
 * from one JSON text resource. Load fetches the text and FromJson fills the two tables; the
 * lookups then try the exact key, fall back to a general one and end in an empty optional. Loading
 * problems are logged and give an empty container, not null, so callers have just the empty
 * optional to deal with.
 */
#include "game/meta/progression/ChapterMissionBadgeContainer.h"

#include "engine/device/Resources.h"
#include "engine/device/ResourceStore.h"
#include "game/meta/progression/ChapterUtilities.h"
#include "kit/core/Log.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonValue.h"

namespace Game::Meta {

std::shared_ptr<ChapterMissionBadgeContainer> ChapterMissionBadgeContainer::Load() {
    std::shared_ptr<const engine::TextAsset> asset = engine::Resources::LoadText(ResourceName);
    if (!asset) {
        kit::Log::Error(std::string("The chapter badge pictures are missing: ") + ResourceName +
                        " cannot be found, badges and banners stay empty");
        return std::make_shared<ChapterMissionBadgeContainer>();
    }
    return FromJson(asset->text, ResourceName);
}

std::shared_ptr<ChapterMissionBadgeContainer> ChapterMissionBadgeContainer::FromJson(const std::string& text,
                                                                                     const std::string& source) {
    auto container = std::make_shared<ChapterMissionBadgeContainer>();
    const kit::JsonDocument document = kit::JsonDocument::Parse(text);
    // A failed parse puts an empty value in place of each list, so it ends in the same check and
    // error as a missing list.
    const kit::JsonValue badges = document.Ok() ? document.Root().FindExact("badges") : kit::JsonValue();
    const kit::JsonValue banners = document.Ok() ? document.Root().FindExact("banners") : kit::JsonValue();
    // Both lists are required: if only one can be read, neither is used.
    if (!badges.IsArray() || !banners.IsArray()) {
        kit::Log::Error("The chapter badge pictures in " + source +
                        " cannot be read (no \"badges\" and \"banners\" lists): badges and banners stay empty");
        return container;
    }
    for (size_t i = 0; i < badges.Size(); ++i) {
        const kit::JsonValue entry = badges.At(i);
        // An entry without a numeric type or a text sprite is passed over without a log line. If a
        // type appears twice, emplace keeps the first sprite.
        if (entry.FindExact("mission_type").IsNumber() && entry.FindExact("sprite").IsString()) {
            container->_badges.emplace(static_cast<int32_t>(entry.FindExact("mission_type").GetInt()),
                                       entry.FindExact("sprite").GetString());
        }
    }
    for (size_t i = 0; i < banners.Size(); ++i) {
        const kit::JsonValue entry = banners.At(i);
        const kit::JsonValue sprites = entry.FindExact("sprites");
        if (!entry.FindExact("weather").IsNumber() || !sprites.IsArray()) {
            continue;
        }
        // The list is created when a weather first appears and reused afterwards, so entries for
        // the same weather are joined: one with two sprites and one with three give five to draw
        // from. An entry without any text sprite can leave the list empty.
        std::vector<std::string>& list = container->_banners[static_cast<int32_t>(entry.FindExact("weather").GetInt())];
        for (size_t s = 0; s < sprites.Size(); ++s) {
            if (sprites.At(s).IsString()) {
                list.push_back(sprites.At(s).GetString());
            }
        }
    }
    return container;
}

std::optional<std::string> ChapterMissionBadgeContainer::ReturnMissionBadge(const MissionData& mission) const {
    if (auto exact = _badges.find(static_cast<int32_t>(mission.MissionType)); exact != _badges.end()) {
        return exact->second;
    }
    // Type 0 doubles as the general badge for types without an entry of their own.
    if (auto fallback = _badges.find(0); fallback != _badges.end()) {
        return fallback->second;
    }
    return std::nullopt;
}

std::optional<std::string> ChapterMissionBadgeContainer::ReturnMissionBanner(const MissionData& mission) {
    // A mission whose level config cannot be found is treated as having regular weather.
    const std::optional<LevelConfig> level = ChapterUtilities::TryGetConfig(mission);
    return ReturnBannerForWeather(level ? level->WeatherType : LevelWeatherType::Regular);
}

std::optional<std::string> ChapterMissionBadgeContainer::ReturnBannerForWeather(LevelWeatherType weather) {
    // The regular banners stand in only for a weather that has no list at all. A weather whose
    // list is there but empty gives no banner.
    auto list = _banners.find(static_cast<int32_t>(weather));
    if (list == _banners.end()) {
        list = _banners.find(static_cast<int32_t>(LevelWeatherType::Regular));
    }
    if (list == _banners.end() || list->second.empty()) {
        return std::nullopt;
    }
    // The size serves as the excluded upper bound, so three sprites give index 0, 1 or 2; the
    // check for an empty list has to stay ahead of the draw. Each call draws anew and advances
    // _random, so a caller that wants one steady banner per mission has to keep the result.
    return list->second[static_cast<size_t>(_random.Next(0, static_cast<int32_t>(list->second.size())))];
}

} // namespace Game::Meta
