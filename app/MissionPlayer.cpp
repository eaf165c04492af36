#include "app/MissionPlayer.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/types/ILoseScreen.h"
#include "game/battle/hud/types/IWinScreen.h"
#include "game/battle/hud/types/LoseScreenProperties.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/types/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/GameFlowManager.h"
#include "game/core/flow/GameFlowSignals.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/ui/UIManager.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"

namespace app {
namespace {

using Game::Core::PKSceneContext;
using Game::Core::SceneContextType;

template <class T> T* Find(SceneContextType type) {
    T* found = nullptr;
    PKSceneContext::TryResolveUsingDi(type, found);
    return found;
}

Game::Weapons::IHaveHealthPoints* HealthOf(Game::Units::CoreGameUnit* unit) {
    engine::GameObject* object = unit ? unit->SceneObject() : nullptr;
    return object ? object->GetComponentInChildren<Game::Weapons::IHaveHealthPoints>(true) : nullptr;
}

} // namespace

MissionPlayer::MissionPlayer(engine::Engine& engine, Outcome outcome) : _engine(engine), _outcome(outcome) {
    _frameHook = engine.AddHook(kit::Phase::LateUpdate, 0, [this] { OnFrame(); });
}

MissionPlayer::~MissionPlayer() = default;

void MissionPlayer::OnFrame() {
    auto* flow = Find<Game::Core::GameFlowManager>(SceneContextType::Project);
    auto* scenes = Find<Game::Core::GameSceneManager>(SceneContextType::Project);
    auto* bus = Find<kit::SignalBus>(SceneContextType::Project);
    if (!flow || !scenes || !bus) {
        return;
    }
    if (bus != _subscribedBus) {
        // A reload of the game brings a new project container and bus.
        _subscribedBus = bus;
        _missionEnded = bus->Subscribe<Game::MissionEndedSignal>([this](const Game::MissionEndedSignal& signal) {
            _ended = true;
            _won = signal.MissionResult && signal.MissionResult->MissionSuccess;
            kit::Log::Info(std::string("[Runner] The mission ended ") + (_won ? "won" : "without a win"));
        });
        // The flow listens to the battle start once it has shown the title
        // scene; the press waits for that, and for its fade.
        _sceneChanged =
            bus->Subscribe<Game::Core::SceneChangedSignal>([this, flow](const Game::Core::SceneChangedSignal& signal) {
                if (signal.ActivatedScene == flow->TitleScene()) {
                    _titleShownAt = engine::Time::time();
                }
            });
    }
    const Game::Core::SceneType active = scenes->ActiveScene().Value();
    auto* mission = Find<Game::MissionManager>(SceneContextType::Mission);
    switch (_step) {
    case Step::WaitForTitle:
        if (active == Game::Core::SceneType::Loader) {
            return;
        }
        if (mission && mission->CurrentMissionState == Game::MissionState::Ongoing) {
            kit::Log::Info("[Runner] The game started a mission by itself; playing it");
            _step = Step::Play;
            return;
        }
        if (_titleShownAt >= 0.0 && engine::Time::time() >= _titleShownAt + TitleSettleTime) {
            PressBattleStart();
            _step = Step::WaitForLevel;
        }
        return;
    case Step::WaitForLevel:
        if (mission && mission->CurrentMissionState == Game::MissionState::Ongoing) {
            kit::Log::Info("[Runner] The level is being played");
            _nextAction = engine::Time::time() + ActionInterval;
            _step = Step::Play;
        }
        return;
    case Step::Play:
        LeaveResultScreens();
        if (_ended) {
            if (_won != (_outcome == Outcome::Win)) {
                _failed = true;
                kit::Log::Error(std::string("[Runner] The mission was to be ") +
                                (_outcome == Outcome::Win ? "won" : "lost") + " but ended the other way");
            }
            _titleShownAt = -1.0;
            _step = Step::WaitForTitleAgain;
            return;
        }
        if (mission && mission->CurrentMissionState == Game::MissionState::Ongoing &&
            engine::Time::time() >= _nextAction) {
            _nextAction = engine::Time::time() + ActionInterval;
            Act();
        }
        return;
    case Step::WaitForTitleAgain:
        if (active == flow->TitleScene() && _titleShownAt >= 0.0) {
            kit::Log::Info("[Runner] Back at the title scene after the mission");
            _step = Step::Done;
        }
        return;
    case Step::Done:
        return;
    }
}

void MissionPlayer::PressBattleStart() {
    auto* bus = Find<kit::SignalBus>(SceneContextType::Project);
    kit::Log::Info("[Runner] Pressing the battle start in place of the menu's Play button");
    bus->AbstractFire(Game::Core::StartMissionButtonPressedSignal(Game::Core::MissionGameplayType::FirstPersonBattle));
}

void MissionPlayer::Act() {
    if (_outcome == Outcome::Win) {
        DestroyNextEnemy();
    } else {
        FireAShot();
    }
}

void MissionPlayer::DestroyNextEnemy() {
    auto* units = Find<Game::Units::IUnitsContainer>(SceneContextType::Mission);
    auto* bus = Find<kit::SignalBus>(SceneContextType::Mission);
    if (!units || !bus) {
        return;
    }
    for (Game::Units::CoreGameUnit* unit : units->AllEnemyUnits()) {
        Game::Weapons::IHaveHealthPoints* health = HealthOf(unit);
        if (!health || !health->IsAlive()) {
            continue;
        }
        const std::string name = unit->SceneObject()->name();
        kit::Log::Info("[Runner] Destroying " + name + " with a damage request from the player");
        auto info = std::make_shared<Game::Weapons::DamageOperationInfo>(
            std::make_shared<Game::Weapons::ProjectileDamageData>(unit->Transform()->position(), 1), health,
            Game::Player::PlayerConstants::PlayerOwnershipKey);
        Game::Weapons::DamageRegistrationRequestSignal request(std::move(info));
        request.WithStrategy<Game::Weapons::OneShotDamageStrategy>();
        bus->AbstractFire(request);
        return;
    }
}

void MissionPlayer::FireAShot() {
    auto* bus = Find<kit::SignalBus>(SceneContextType::Mission);
    if (!bus) {
        return;
    }
    kit::Log::Info("[Runner] Firing a shot that hits nothing");
    bus->AbstractFire(Game::Weapons::PlayerFiredSignal(nullptr, nullptr));
}

void MissionPlayer::LeaveResultScreens() {
    auto* ui = Find<Game::Core::UIManager>(SceneContextType::Project);
    auto* bus = Find<kit::SignalBus>(SceneContextType::Project);
    if (!ui || !bus) {
        return;
    }
    Game::Core::UI::IWinScreen* win = nullptr;
    if (_left || _ended) {
        return;
    }
    if (ui->TryGetScreen(win) && ui->IsOpen<Game::Core::UI::IWinScreen>()) {
        _left = true;
        kit::Log::Info("[Runner] Dismissing the win screen");
        bus->Fire(Game::MissionWinUiDismissSignal{});
        return;
    }
    Game::Core::UI::ILoseScreen* lose = nullptr;
    if (ui->TryGetScreen(lose) && ui->IsOpen<Game::Core::UI::ILoseScreen>()) {
        auto properties = std::dynamic_pointer_cast<Game::Core::UI::LoseScreenProperties>(lose->PropertiesBase());
        if (properties) {
            _left = true;
            kit::Log::Info("[Runner] Leaving the mission from the loss screen");
            properties->OnAbort.SafeInvoke(false);
        }
    }
}

} // namespace app
