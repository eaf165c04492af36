/*
 * Answers the configuration's static UnlockProgress questions from one player's stored progress.
 * Inject finds the collaborators and hands them to Use, which watches the progress's Loaded signal
 * and installs this object once that reports true. Questions then arrive through the interface and
 * are passed on to the utilities. The installation ends with Dispose, with the destructor or when
 * the progress goes away, whichever comes first.
 */
#include "game/meta/progression/ItemUnlockProgress.h"

#include <stdexcept>

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ItemUnlockUtility.h"
#include "game/data/player/ProgressData.h"
#include "game/events/leagues/types/ILeaguesPlayerData.h"
#include "game/meta/progression/ChapterUtilities.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockProgress;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

ItemUnlockProgress::~ItemUnlockProgress() {
    Dispose();
}

void ItemUnlockProgress::Inject(kit::DiContainer& container) {
    auto* data = container.TryResolve<Data::DataManager>();
    auto* config = container.TryResolve<ConfigManager>();
    Data::ProgressData* progress = data ? data->Find<Data::ProgressData>() : nullptr;
    // League data is optional and may be null, but without progress or configuration nothing is
    // subscribed and so nothing gets installed.
    if (!progress || !config) {
        kit::Log::Error("ItemUnlockProgress: no player progress or configuration; unlock requirements stay locked");
        return;
    }
    Use(*progress, *config, container.TryResolve<Leagues::ILeaguesPlayerData>());
}

void ItemUnlockProgress::Use(Data::ProgressData& progress, ConfigManager& config,
                             const Leagues::ILeaguesPlayerData* leagues) {
    // The pointers are borrowed, and they are set before subscribing because progress that has
    // already loaded triggers the installation inside Subscribe.
    _progress = &progress;
    _config = &config;
    _leagues = leagues;
    // The progress container can go first when the project container is
    // torn down: its end takes the answers away with it.
    auto onLoaded = [this](bool loaded) {
        // A repeated load report leaves the existing installation in place.
        if (loaded && !_installation.Active()) {
            _installation = UnlockProgress::Install(*this);
            kit::Log::Info("Unlock requirements are answered from the player's progress");
        }
    };
    auto onGone = [this] {
        _installation = {};
        _progress = nullptr;
    };
    _loaded = progress.Loaded().Subscribe(onLoaded, onGone);
}

bool ItemUnlockProgress::CanBeUnlocked(
    const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement) const {
    // Null before Use and again once the progress has ended, so a late question is refused instead
    // of reading a destroyed object.
    if (!_progress) {
        return false;
    }
    return ItemUnlockUtility::CanBeUnlocked(requirement, *_progress, _leagues);
}

uint32_t ItemUnlockProgress::ReturnLevelForSaveData(uint32_t chapterIndex, uint32_t missionIndex) const {
    // Needs Use to have run, which sets _config; the answer depends on the chapter section alone,
    // not on the player's progress.
    return ChapterUtilities::ReturnLevelForSaveData(_config->Get<ChapterConfiguration>(), chapterIndex, missionIndex);
}

Pellan::PellanKeltaIntegration::Load::ChapterPosition
ItemUnlockProgress::ReturnChapterSaveDataForLevel(uint32_t level) const {
    return ChapterUtilities::ReturnChapterSaveDataForLevel(_config->Get<ChapterConfiguration>(), level);
}

void ItemUnlockProgress::Dispose() {
    // The subscription goes first so that no load report can install this object again. Clearing
    // empty handles changes nothing, so the destructor can follow an explicit call.
    _loaded = {};
    _installation = {};
}

} // namespace Game::Meta
