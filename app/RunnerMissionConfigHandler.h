#pragma once

#include <memory>
#include <string>

#include "game/battle/mission/IMissionConfigHandler.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInitializable.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game {
class LevelRuntimeConfig;
class MissionConfigManager;
} // namespace Game
namespace Game::Data {
class DataManager;
}

namespace app {

// The runner's `--mission NAME`: the regular progression's next mission is
// the named level file instead of the one the level order picks, a regular
// level with the torpedoes the configuration gives its design (a tutorial
// file plays as the tutorial does, a bonus file as its kind: the rules the
// game's own pick gives that kind). NAME may also be a bonus kind
// ("TimeLimitedPlaneHunt"): the level the configuration forces for that
// kind, as the game plays it when its player level comes (the plane hunt has
// no file of its own). Only the runner binds it; at start-up it puts itself
// in front of the game's own handlers, which stay for every other
// progression.
class RunnerMissionConfigHandler final : public Game::IMissionConfigHandler, public kit::IInitializable {
public:
    // `levelFile`: the file of a level outside the shipped ones; empty for a
    // shipped level.
    RunnerMissionConfigHandler(std::string levelName, std::string levelFile, kit::DiContainer& container)
        : _levelName(std::move(levelName)), _levelFile(std::move(levelFile)), _container(&container) {}

    // Finds the game's services and goes in front of its handlers.
    void Initialize() override;

    bool CanHandle(Game::Core::MissionProgressType progressType) override;
    std::shared_ptr<Game::MissionConfig> GetNextMissionConfig() override;
    void OnMissionSuccess() override {}

    // Why `name` names no level the runner can play, from the shipped levels
    // of `assetsFolder` or else from `levelsFolder` (when not empty), or
    // empty when it does: no such file, no level's name, a file larger than
    // a level may be. `file` is then the level's file when it comes from
    // `levelsFolder`, else empty.
    static std::string CheckLevelName(const std::string& assetsFolder, const std::string& levelsFolder,
                                      const std::string& name, std::string& file);
    // Why the named level's file (the shipped one, or `file` when not empty)
    // does not read as a level the game plays (the level container's reasons,
    // with the shipped unit models), or empty. On an engine of its own, before
    // the run's engine exists: a level that cannot be played is found before
    // the session, not ten minutes into it.
    static std::string CheckLevelReads(const std::string& assetsFolder, const std::string& name,
                                       const std::string& file = {});
    // Whether `name` is a bonus kind's name rather than a level file's.
    static bool IsBonusKind(const std::string& name);

private:
    // The level the configuration forces for the bonus kind, with its rules.
    std::shared_ptr<Game::LevelRuntimeConfig> ForcedBonusRecord(int32_t playerLevel);

    std::string _levelName;
    std::string _levelFile;
    kit::DiContainer* _container = nullptr;
    Game::MissionConfigManager* _manager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
    Game::Data::DataManager* _dataManager = nullptr;
};

} // namespace app
