/*
 * Shows the mission number by following one reactive level, chosen when the label is switched on.
 * Awake has the project's container inject the data, the game flow and the configuration; OnEnable
 * reads the progression, works out the shift and subscribes; Show then writes the text for each
 * level it receives. The progression and the configuration are read only in OnEnable, so a change
 * in either shows after the label is next switched on.
 */
#include "game/menus/common/MissionNumberLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IGameFlowProgression.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/RaidEventData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Each lookup may find nothing and leave a null pointer; OnEnable handles each of them being null.
void MissionNumberLabel::Inject(kit::DiContainer& container) {
    _state->dataManager = container.TryResolve<Data::DataManager>();
    _state->gameFlowManager = container.TryResolve<Data::IGameFlowProgression>();
    _state->config = container.TryResolve<ConfigManager>();
}

void MissionNumberLabel::Awake() {
    // Without a project context the pointers stay null, so OnEnable finds no level to follow and
    // leaves the text as it is.
    if (!Core::PKSceneContext::HasContext(Core::SceneContextType::Project)) {
        kit::Log::Error("MissionNumberLabel was made outside the game: it shows no mission number");
        return;
    }
    Core::PKSceneContext::Inject(*this, Core::SceneContextType::Project);
}

void MissionNumberLabel::OnEnable() {
    if (!_label) {
        _label = GetComponent<engine::Text>();
    }
    State& state = *_state;
    // Drops any earlier subscription first, so the early returns below cannot leave the label
    // listening to a level it no longer shows.
    state.levelListener.Dispose();
    // With no game flow the label counts as being in the regular progression.
    const Core::MissionProgressType progression =
        state.gameFlowManager ? state.gameFlowManager->CurrentProgression().Value() : Core::MissionProgressType::Regular;
    if (progression == Core::MissionProgressType::FourXMap) {
        gameObject()->SetActive(false);
        return;
    }
    const bool regular = progression == Core::MissionProgressType::Regular;
    // A first run that starts in the tutorial mission numbers the first
    // regular mission one lower.
    bool tutorialFirst = CoreGameConfiguration().ShouldDirectlyStartTutorialLevel;
    ConfigManager* config = state.config ? state.config : ConfigManager::Instance();
    // The loaded value is used only once the configuration is ready; until then the default of a
    // freshly made CoreGameConfiguration stands.
    if (config && config->InitFinished()) {
        tutorialFirst = config->Get<CoreGameConfiguration>().ShouldDirectlyStartTutorialLevel;
    }
    // Show adds 1 to the level, and the lower shift takes it away again. Level 4 with diff 0 gives
    // 4 + 0 + 1 = 5 in the regular progression, but 4 - 1 + 1 = 4 when the tutorial comes first.
    // Other progressions always take the lower shift.
    _adjustedDiff = regular && !tutorialFirst ? diff : diff - 1;

    Data::DataManager* data = state.dataManager;
    const kit::IReadOnlyReactiveProperty<int32_t>* level = nullptr;
    if (regular) {
        if (const Data::ProgressData* progress = data ? data->Find<Data::ProgressData>() : nullptr) {
            level = &progress->LevelReactive();
        }
    } else if (const Data::RaidEventData* raid = data ? data->Find<Data::RaidEventData>() : nullptr) {
        level = &raid->LevelReactive();
    }
    if (!level) {
        return;
    }
    // Subscribing also delivers the current level at once, which writes the first text; the shift
    // must therefore be set before this line.
    state.levelListener = level->Subscribe([this](int32_t value) { Show(value); });
}

void MissionNumberLabel::Show(int level) {
    if (engine::Text* label = _label.Get()) {
        label->SetText(Core::LocaHelper::GetText(TextKey, level + _adjustedDiff + 1));
    }
}

} // namespace Game::Menus
