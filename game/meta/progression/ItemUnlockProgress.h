#pragma once

#include "game/data/config/sections/progression/IUnlockProgress.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"

namespace Game::Data {
class DataManager;
class ProgressData;
} // namespace Game::Data
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Leagues {
class ILeaguesPlayerData;
}

namespace Game::Meta {

// Progression's answers to the configuration's unlock questions
// (UnlockProgress): requirements through ItemUnlockUtility against the
// player's stored progress and league data, chapter positions through
// ChapterUtilities over
// the chapter section. It installs itself as soon as the progress container
// has loaded this start, before the other containers repair their unlocks,
// and uninstalls when it goes.
class ItemUnlockProgress final : public Pellan::PellanKeltaIntegration::Load::IUnlockProgress, public kit::IDisposable {
public:
    ItemUnlockProgress() = default;
    ~ItemUnlockProgress() override;
    ItemUnlockProgress(const ItemUnlockProgress&) = delete;
    ItemUnlockProgress& operator=(const ItemUnlockProgress&) = delete;

    void Inject(kit::DiContainer& container);
    // For a service built by hand; without league data no league
    // requirement is met.
    void Use(Data::ProgressData& progress, Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& config,
             const Leagues::ILeaguesPlayerData* leagues = nullptr);

    bool IsInstalled() const { return _installation.Active(); }

    bool CanBeUnlocked(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement) const override;
    uint32_t ReturnLevelForSaveData(uint32_t chapterIndex, uint32_t missionIndex) const override;
    Pellan::PellanKeltaIntegration::Load::ChapterPosition ReturnChapterSaveDataForLevel(uint32_t level) const override;

    void Dispose() override;

private:
    Data::ProgressData* _progress = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    const Leagues::ILeaguesPlayerData* _leagues = nullptr;
    kit::Disposable _loaded;
    kit::Disposable _installation;
};

} // namespace Game::Meta
