/*
 * Carries a level-load request through to applied boosters. UseConfiguration subscribes to the
 * load and unload signals; a load request starts RunLevelStart, which waits for the guns, picks
 * the booster list for the mission's progress type and queues the screens. When the queue runs the
 * booster step, BuildOptions makes the choices, and the screen's callbacks lead to
 * ActivatePreLevelBooster and the apply signal. The steps share the current chunk, the chosen
 * booster list and the active boosters, so the order matters: until a level start has chosen the
 * list, no booster counts as possible.
 */
#include "game/battle/player/boosters/BoostersManager.h"

#include <algorithm>
#include <utility>

#include "game/battle/flow/level/LevelDefinitionConfig.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/hud/types/IBoosterPreLevelScreen.h"
#include "game/battle/hud/types/IHardLevelScreen.h"
#include "game/battle/player/boosters/LoadOutUtil.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/types/TorpedoTypeConverter.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ActionQueue.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"
#include "game/data/config/sections/boosters/BoostersConfiguration.h"
#include "game/data/config/sections/lootbox/LoadOutEconomyConfiguration.h"
#include "game/data/player/DataManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Player {

using namespace Pellan::PellanKeltaIntegration::Load;
using Core::MissionProgressType;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

// Unlock levels count for regular missions only. For any other progress type no booster is held
// back by its level, shown as locked or added as a teaser.
bool IsRegular(MissionProgressType type) { return type == MissionProgressType::Regular; }

} // namespace

// The signal bus is the one service that must exist; the others are looked up with TryResolve, and
// the steps that use them check for null.
BoostersManager::BoostersManager(kit::DiContainer& container)
    : BoostersManager(container.Resolve<kit::SignalBus>(), container.TryResolve<Core::UIManager>(),
                      container.TryResolve<Data::DataManager>(), container.TryResolve<LevelDefinitionConfig>(),
                      container.ResolveAll<IBoosterRequester>(), container.TryResolve<Core::ActionQueue>(),
                      container.TryResolve<Weapons::PlayerGunSystemsManager>()) {}

// The services are kept as plain pointers and not owned, so they have to outlive the manager.
BoostersManager::BoostersManager(kit::SignalBus& bus, Core::UIManager* uiManager, Data::DataManager* dataManager,
                                 const LevelDefinitionConfig* levelDefinitionConfig,
                                 std::vector<IBoosterRequester*> requesters, Core::ActionQueue* actionQueue,
                                 Weapons::PlayerGunSystemsManager* gunSystems)
    : _bus(&bus),
      _uiManager(uiManager),
      _dataManager(dataManager),
      _levelDefinitionConfig(levelDefinitionConfig),
      _requesters(std::move(requesters)),
      _actionQueue(actionQueue),
      _gunSystems(gunSystems),
      _tasks(std::make_unique<kit::TaskGroup>()) {}

BoostersManager::~BoostersManager() { Dispose(); }

void BoostersManager::OnInitFinishedFor(ConfigManager& config) {
    // The provider source is kept and called again at each level start, so it holds a pointer to
    // the config manager, which must stay alive as long as this configuration is in use.
    ConfigManager* source = &config;
    UseConfiguration(config.Get<BoostersConfiguration>(), &config.Get<LoadOutEconomyConfiguration>(),
                     [source](MissionProgressType type) -> IBoosterConfigProvider& {
                         return BoostersConfiguration::GetBoosterConfigProvider(type, *source);
                     });
}

void BoostersManager::UseConfiguration(BoostersConfiguration& boosters, LoadOutEconomyConfiguration* loadOut,
                                       ProviderSource providers) {
    _boostersConfiguration = &boosters;
    _loadOutConfiguration = loadOut;
    _providers = std::move(providers);
    // Dropping the old subscriptions first keeps a second call from handling every load request
    // twice.
    _subscriptions.Clear();
    _subscriptions.Add(_bus->Subscribe<LevelLoadRequestSignal>(
        [this](const LevelLoadRequestSignal& signal) { HandleLevelStart(signal); }));
    _subscriptions.Add(_bus->Subscribe<LevelUnloadRequestSignal>([this] { CancelLevelStart(); }));
}

// Listening stops first, so no signal can start a new step during the teardown. The tasks are
// killed last because their coroutines work on this object. A second call finds nothing left to
// do, which lets the destructor call it again.
void BoostersManager::Dispose() {
    _subscriptions.Clear();
    CancelLevelStart();
    if (_tasks) {
        _tasks->KillAll();
    }
}

void BoostersManager::CancelLevelStart() {
    _waiting = false;
    if (_levelStart) {
        _levelStart->Cancel();
        _levelStart->Dispose();
        _levelStart.reset();
    }
}

// --- level start -----------------------------------------------------------

void BoostersManager::HandleLevelStart(const LevelLoadRequestSignal& signal) {
    // A request without a chunk, or one that comes before the configuration, is ignored and leaves
    // the current chunk as it was.
    if (!signal.MissionChunkData || !_boostersConfiguration) {
        return;
    }
    // Set before anything is applied, because ApplyBooster sends the current chunk along with its
    // signal.
    _currentChunk = signal.MissionChunkData;
    // With boosters per chunk switched off, moving to the next chunk offers no new choice: what
    // the player activated for the level is applied again to the new chunk.
    if (signal.IsChunkTransition && !_boostersConfiguration->UsePreChunkBoosters) {
        // Each apply signal runs its listeners, which may reach back into this manager. Walking a
        // copy keeps the loop valid if the active list changes meanwhile.
        const std::vector<Option> active = _activeBoosters;
        for (const Option& option : active) {
            ApplyBooster(*option);
        }
        return;
    }
    // A newer request ends an older step still waiting for the guns.
    CancelLevelStart();
    _levelStart = std::make_unique<kit::CancellationTokenSource>();
    _tasks->Run(RunLevelStart(_currentChunk, _levelStart->Token()), "BoostersManager.LevelStart");
}

// The chunk and the token are taken by value, so they live in the coroutine and survive the wait
// even when the signal is gone and a newer request has replaced the members.
kit::Task<void> BoostersManager::RunLevelStart(std::shared_ptr<MissionChunkData> chunk, kit::CancellationToken token) {
    Weapons::PlayerGunSystemsManager* guns = _gunSystems;
    _waiting = true;
    // Without a gun system this never holds, and the step waits until an unload or a newer request
    // cancels it.
    auto ready = [guns] { return guns != nullptr && guns->IsInitialized(); };
    co_await kit::WaitUntil(ready, token);
    _waiting = false;
    // The wait can end through cancellation as well as through ready guns. A cancelled step must
    // stop here, before it clears the active boosters or queues screens for a level that is gone.
    if (token.IsCancellationRequested()) {
        co_return;
    }
    const MissionProgressType progressType = chunk->MissionConfig().MissionProgressType;
    _configProvider = _providers ? &_providers(progressType) : nullptr;
    // Cleared ahead of the early return below, so that a bonus level does not inherit the last
    // level's boosters and apply them at its next chunk.
    _activeBoosters.clear();
    const LevelRuntimeConfig& runtime = *chunk->RuntimeConfig;
    const int32_t playerLevel = _dataManager ? _dataManager->CurrentLevel() : runtime.PlayerLevel;
    if (runtime.IsBonusLevel() || playerLevel < _boostersConfiguration->StartLevel || !_actionQueue) {
        co_return;
    }
    // Queued ahead of the booster choice. Whether the mission has a hard chunk at all is tested
    // only when the queued step runs.
    if (_boostersConfiguration->ShouldDisplayHardLevelTorpedoesScreen) {
        _actionQueue->AddAction(std::make_shared<Core::ActionPair>(
            Core::ActionPair::AsyncAction(
                [this](kit::CancellationToken cancellation) { return ShowHardLevelTorpedoesScreen(cancellation); }),
            -1, Core::InteractionBlockType::MissionPause));
    }
    // The player's level counts finished missions, so level 6 means that mission 7 is about to
    // start. The list is built here only to avoid queueing a screen with nothing to offer;
    // ShowBoosterScreen builds it again for display.
    if (_boostersConfiguration->PreLevelBoostersAmount > 0 &&
        !GetPossibleLevelBoosters(*chunk, progressType, runtime.PlayerLevel + 1).empty()) {
        _actionQueue->AddAction(std::make_shared<Core::ActionPair>(
            Core::ActionPair::AsyncAction(
                [this](kit::CancellationToken cancellation) { return ShowBoosterScreen(cancellation); }),
            0, Core::InteractionBlockType::MissionPause));
    }
}

// Each missing condition ends the step without a screen, and the action queue simply moves on. The
// torpedoes are granted through the signal, and only when the screen reports that the player took
// them.
kit::Task<void> BoostersManager::ShowHardLevelTorpedoesScreen(kit::CancellationToken cancellationToken) {
    const int32_t torpedoes = _boostersConfiguration ? _boostersConfiguration->HardLevelTorpedoes : 0;
    if (!_currentChunk || !_uiManager || torpedoes <= 0 || !_currentChunk->MissionConfig().HasHardChunk()) {
        co_return;
    }
    auto* screen =
        _uiManager->TryOpen<Core::UI::IHardLevelScreen>(std::make_shared<Core::UI::HardLevelScreenProperties>(torpedoes));
    if (screen == nullptr) {
        co_return;
    }
    kit::Task<bool> handled = screen->HandleHardLevelTorpedoes(cancellationToken);
    const bool taken = co_await handled;
    if (taken) {
        _bus->Fire(CoreSignals::AddHardLevelTorpedoes(torpedoes));
    }
}

kit::Task<void> BoostersManager::ShowBoosterScreen(kit::CancellationToken cancellationToken) {
    if (!_currentChunk || !_uiManager) {
        co_return;
    }
    const std::shared_ptr<MissionChunkData> chunk = _currentChunk;
    const int32_t missionNumber = chunk->RuntimeConfig->PlayerLevel + 1;
    const std::vector<Row> possible =
        GetPossibleLevelBoosters(*chunk, chunk->MissionConfig().MissionProgressType, missionNumber);
    auto props = std::make_shared<Core::UI::BoostersPreLevelScreenProperties>();
    props->Boosters = BuildOptions(possible);
    props->PossibleBoosters = possible;
    props->MissionChunk = chunk;
    props->OnBoosterActivated = [this](const Option& option) { ActivatePreLevelBooster(option); };
    props->OnContinue = [this] { ClosePreLevelBoostersScreen(); };
    // The flag is shared between the screen's callback and the wait below. The screen may keep its
    // callback longer than this coroutine lives, so the callback must not refer to a local
    // variable.
    auto closed = std::make_shared<bool>(false);
    props->OnClosed = [closed] { *closed = true; };
    // Every callback is set before the screen opens, so even a screen that closes at once raises
    // the flag and the wait ends.
    _uiManager->Open<Core::UI::IBoosterPreLevelScreen>(props);
    auto isClosed = [closed] { return *closed; };
    // The step lasts until the screen has closed, not until a booster is picked, so the queue does
    // not go on beneath an open screen. Cancellation ends it too.
    co_await kit::WaitUntil(isClosed, cancellationToken);
}

std::vector<BoostersManager::Option> BoostersManager::BuildOptions(const std::vector<Row>& possible) {
    const LevelRuntimeConfig& runtime = *_currentChunk->RuntimeConfig;
    const MissionProgressType progressType = _currentChunk->MissionConfig().MissionProgressType;
    const int32_t amount = _boostersConfiguration->PreLevelBoostersAmount;
    const int32_t missionNumber = runtime.PlayerLevel + 1;
    // The locked teaser takes one of the slots rather than adding one: with an amount of 3, two
    // boosters are picked and the teaser is the third.
    const int32_t lockedSlot = ShouldAddLockedBooster(missionNumber, progressType) ? 1 : 0;
    const std::vector<Row> forced = GetForcedBoosters(*_currentChunk, possible);
    std::vector<Row> picks = GetRandomBoosters(amount - lockedSlot, possible, forced);
    if (lockedSlot == 1) {
        if (Row locked = GetLockedBooster(missionNumber, progressType)) {
            picks.push_back(locked);
        }
    }
    std::vector<Option> options;
    options.reserve(picks.size());
    for (Row row : picks) {
        options.push_back(GetBoosterOptionData(row, missionNumber, progressType));
    }
    // Locked options come first, then the lower order priority, then the lower unlock level. A
    // locked option of priority 9 with open ones of 2 and 1 ends up as 9, 1, 2. Full ties keep the
    // order of the picks.
    std::stable_sort(options.begin(), options.end(), [](const Option& a, const Option& b) {
        if (a->Locked != b->Locked) {
            return a->Locked;
        }
        if (a->BoosterConfig->OrderPriority != b->BoosterConfig->OrderPriority) {
            return a->BoosterConfig->OrderPriority < b->BoosterConfig->OrderPriority;
        }
        return a->BoosterConfig->UnlockLevel < b->BoosterConfig->UnlockLevel;
    });
    // Asked after the sort, so the requesters see the options in their final order. Undefined
    // accents nothing, and a locked option stays plain even when its type was asked for.
    const BoosterType accent = SelectAccentedBooster(runtime, options);
    for (const Option& option : options) {
        option->Accented = option->Type == accent && !option->Locked;
    }
    return options;
}

// --- the options -------------------------------------------------------------

std::vector<BoostersManager::Row> BoostersManager::GetPossibleLevelBoosters(const MissionChunkData& chunk,
                                                                           MissionProgressType progressType,
                                                                           int32_t missionNumber) {
    std::vector<Row> possible;
    if (!_configProvider) {
        return possible;
    }
    for (Row row : _configProvider->GetAvailableBoosterTypes()) {
        // A booster that unlocks at exactly this mission is already on offer: unlock level 7
        // passes in mission 7 and is skipped in mission 6.
        if (IsRegular(progressType) && row->UnlockLevel > missionNumber) {
            continue;
        }
        if (IsBoosterAllowed(row->Type, chunk)) {
            possible.push_back(row);
        }
    }
    return possible;
}

bool BoostersManager::IsBoosterAllowed(BoosterType type, const MissionChunkData& chunk) const {
    const LevelConfig& level = chunk.RuntimeConfig->LevelConfig;
    const LevelEnvironmentType environment = level.EnvironmentType;
    switch (type) {
    case BoosterType::Undefined:
        return false;
    case BoosterType::AirSupport:
        return environment != LevelEnvironmentType::Underwater;
    case BoosterType::ThermalVision: {
        if (environment == LevelEnvironmentType::Underwater) {
            return false;
        }
        // Without level definitions only the night-vision environment counts as dark. A bright
        // level still allows the booster when the skybox limitation is off.
        const bool dark = environment == LevelEnvironmentType::NightVision ||
                          (_levelDefinitionConfig && _levelDefinitionConfig->IsLevelDark(level.Skybox.value_or("")));
        return dark || !_boostersConfiguration->SkyboxLimitationForThermal;
    }
    case BoosterType::DoubleTorpedoes:
    // Worth offering only if some gun can load a torpedo. This reads the fitted guns, which is why
    // the level start waits for them before it asks for the possible boosters.
    case BoosterType::MaxTorpedoSpeed: {
        if (!_gunSystems) {
            return false;
        }
        for (Weapons::IGunController* controller : _gunSystems->GunControllers()) {
            for (const auto& ammo : controller->AvailableAmmunitionTypes()) {
                if (ammo && Weapons::TorpedoTypeConverter::IsTorpedoType(ammo->Identifier())) {
                    return true;
                }
            }
        }
        return false;
    }
    default:
        return true;
    }
}

std::vector<BoostersManager::Row> BoostersManager::GetForcedBoosters(const MissionChunkData& chunk,
                                                                    const std::vector<Row>& possible) {
    std::vector<BoosterType> types;
    for (IBoosterRequester* requester : _requesters) {
        for (BoosterType type : requester->GetRequestedBoosters(*chunk.RuntimeConfig, possible)) {
            if (std::find(types.begin(), types.end(), type) == types.end()) {
                types.push_back(type);
            }
        }
    }
    std::vector<Row> forced;
    for (BoosterType type : types) {
        // A requested type that is not possible in this level is dropped, so a requester cannot
        // force a booster past the unlock level or the level's own rules.
        const auto found = std::find_if(possible.begin(), possible.end(), [type](Row row) { return row->Type == type; });
        if (found != possible.end()) {
            forced.push_back(*found);
        }
    }
    for (Row row : possible) {
        if (row->AlwaysShown) {
            forced.push_back(row);
        }
    }
    // The highest priority goes first here, the reverse of the order on screen: GetRandomBoosters
    // keeps the front of this list when there are more forced boosters than slots.
    std::stable_sort(forced.begin(), forced.end(),
                     [](Row a, Row b) { return a->OrderPriority > b->OrderPriority; });
    // A booster both requested and always shown is in the list twice. Both entries point to the
    // same row, so comparing pointers is enough to keep one.
    std::vector<Row> unique;
    for (Row row : forced) {
        if (row->Type != BoosterType::Undefined && std::find(unique.begin(), unique.end(), row) == unique.end()) {
            unique.push_back(row);
        }
    }
    return unique;
}

std::vector<BoostersManager::Row> BoostersManager::GetRandomBoosters(int32_t count, const std::vector<Row>& possible,
                                                                    const std::vector<Row>& forced) {
    // A negative count, such as an amount of 0 less the locked slot, becomes 0 here; cast directly
    // it would turn into a huge unsigned number.
    const size_t wanted = static_cast<size_t>(std::max(count, 0));
    // Forced boosters alone can fill the slots: with 2 wanted and 3 forced, the two of highest
    // priority stay and nothing is drawn.
    if (forced.size() >= wanted) {
        return std::vector<Row>(forced.begin(), forced.begin() + static_cast<std::ptrdiff_t>(wanted));
    }
    std::vector<Row> rest;
    for (Row row : possible) {
        if (std::find(forced.begin(), forced.end(), row) == forced.end()) {
            rest.push_back(row);
        }
    }
    // No draw is needed when everything fits, as with 3 wanted, 1 forced and 2 others. The
    // subtraction cannot wrap, because fewer are forced than wanted at this point.
    if (rest.size() <= wanted - forced.size()) {
        rest.insert(rest.end(), forced.begin(), forced.end());
        return rest;
    }
    std::vector<Row> chosen = forced;
    // With 3 wanted, 1 forced and 5 others, this draws one of 5 and then one of 4. Each drawn row
    // leaves the rest, so none comes twice, and the test above ensures that the rest does not run
    // out.
    while (chosen.size() < wanted) {
        const int index = kit::EngineRandom::Shared().Range(0, static_cast<int>(rest.size()));
        chosen.push_back(rest[static_cast<size_t>(index)]);
        rest.erase(rest.begin() + index);
    }
    return chosen;
}

bool BoostersManager::ShouldAddLockedBooster(int32_t missionNumber, MissionProgressType progressType) const {
    if (!IsRegular(progressType) || !_boostersConfiguration->ShowLockedBooster || !_configProvider) {
        return false;
    }
    const std::vector<Row> available = _configProvider->GetAvailableBoosterTypes();
    // One booster beyond this mission is enough. When all are unlocked no slot is set aside, and
    // the full amount goes to open boosters.
    return std::any_of(available.begin(), available.end(),
                       [missionNumber](Row row) { return row->UnlockLevel > missionNumber; });
}

BoostersManager::Row BoostersManager::GetLockedBooster(int32_t missionNumber, MissionProgressType progressType) const {
    if (!IsRegular(progressType) || !_configProvider) {
        return nullptr;
    }
    Row lowest = nullptr;
    for (Row row : _configProvider->GetAvailableBoosterTypes()) {
        // The teaser is the next booster the player will reach: in mission 5, unlock levels 4, 9
        // and 7 give 7. On equal levels the first in the list stays.
        if (row->UnlockLevel > missionNumber && (lowest == nullptr || row->UnlockLevel < lowest->UnlockLevel)) {
            lowest = row;
        }
    }
    return lowest;
}

BoostersManager::Option BoostersManager::GetBoosterOptionData(Row row, int32_t missionNumber,
                                                              MissionProgressType progressType) {
    auto option = std::make_shared<BoosterOptionData>();
    option->Type = row->Type;
    option->BoosterConfig = row;
    option->Locked = IsRegular(progressType) && missionNumber < row->UnlockLevel;
    // The two load-out boosters show how much extra supply they bring in the current chunk, or 0
    // without the load-out configuration. They use the slot animation even when locked, unlike the
    // others.
    if (row->Type == BoosterType::BiggerLoadOut || row->Type == BoosterType::GenerousLoadOut) {
        option->UseSlotAnim = true;
        option->Amount = 0;
        if (_loadOutConfiguration && _currentChunk) {
            const LoadOutSupplyType supply =
                row->Type == BoosterType::BiggerLoadOut ? LoadOutSupplyType::Bigger : LoadOutSupplyType::Generous;
            option->Amount = LoadOutUtil::GetSupplyConfig(supply, *_currentChunk, *_loadOutConfiguration).ExtraAmount;
        }
    } else {
        option->UseSlotAnim = _boostersConfiguration->UseSlotAnim && !option->Locked;
        option->Amount = 1;
    }
    return option;
}

BoosterType BoostersManager::SelectAccentedBooster(const LevelRuntimeConfig& config,
                                                   const std::vector<Option>& options) {
    std::vector<IBoosterRequester::AccentRequest> answers;
    for (IBoosterRequester* requester : _requesters) {
        answers.push_back(requester->GetAccentRequest(config, options));
    }
    // The smallest second value wins, and the stable sort lets the earlier requester win a tie:
    // values 2, 1 and 1 choose the second requester's type.
    std::stable_sort(answers.begin(), answers.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return answers.empty() ? BoosterType::Undefined : answers.front().first;
}

// --- activation --------------------------------------------------------------

void BoostersManager::ActivatePreLevelBooster(const Option& option) {
    if (!option) {
        return;
    }
    // Recorded before it is applied, so a listener of the apply signal already finds it among the
    // active boosters, and a later chunk can apply it again.
    _activeBoosters.push_back(option);
    ApplyBooster(*option);
    // The new booster is already counted, so with a maximum of 2 the screen closes right after the
    // second activation.
    if (static_cast<int32_t>(_activeBoosters.size()) >= _boostersConfiguration->MaxBoostersPerLevel) {
        ClosePreLevelBoostersScreen();
    }
}

void BoostersManager::ApplyBooster(const BoosterOptionData& option) {
    // The manager changes nothing in the battle itself; the effect is up to whoever listens to
    // this signal. A first activation and a repeat at a chunk change look the same to them.
    _bus->Fire(CoreSignals::ApplyBoosterSignal(_currentChunk, option));
}

// Reached from the screen's continue callback and from the booster limit. Closing does not end the
// queued step directly: ShowBoosterScreen waits for the screen's own closed callback.
void BoostersManager::ClosePreLevelBoostersScreen() {
    if (_uiManager) {
        _uiManager->TryClose<Core::UI::IBoosterPreLevelScreen>();
    }
}

} // namespace Game::Player
