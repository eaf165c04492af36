/*
 * Plays one mission from the title scene and back, as a state machine that a LateUpdate hook steps
 * once per frame. OnFrame reads the active scene and whether a level is ongoing, while signal
 * handlers on the project's bus only set flags and times that later frames act on. On the way it
 * prepares the player data, taps Play, answers hints, boosters and the load-out, hands the level
 * to the scripted player and leaves the result screen. Back at the title it waits for the rank
 * view if asked to, then lets the menu visitor run; at the ports it ends at once.
 */
#include "app/MissionPlayer.h"

#include <memory>
#include <string>

#include "app/BattleStory.h"
#include "app/BoosterChoicePlayer.h"
#include "app/BattleView.h"
#include "app/MenuVisitor.h"
#include "app/ScriptedPlayer.h"
#include "app/StartupWatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiAutomation.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/types/HintScreenProps.h"
#include "engine/ui/Button.h"
#include "game/battle/hud/loadout/CombinedPurchaseButtonBase.h"
#include "game/battle/hud/types/ILoadOutScreen.h"
#include "game/battle/hud/types/IHintScreen.h"
#include "game/battle/hud/types/ILoseScreen.h"
#include "game/battle/hud/types/IWinScreen.h"
#include "game/battle/hud/types/LoseScreenProperties.h"
#include "game/battle/hud/types/WinScreenProperties.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/GameFlowManager.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreenBase.h"
#include "game/core/types/CurrencyType.h"
#include "game/data/player/AmmoTutorialData.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/main/MenuScreen.h"
#include "game/meta/progression/types/RankSignals.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"

namespace app {
namespace {

using Game::Core::PKSceneContext;
using Game::Core::SceneContextType;

// Gives null when the container or the type cannot be resolved, as can happen while the game
// loads, so callers test the result on each use.
template <class T> T* Find(SceneContextType type) {
    T* found = nullptr;
    PKSceneContext::TryResolveUsingDi(type, found);
    return found;
}

} // namespace

// The scripted player and the story are built over *_view, so _view has to be declared before them
// in the class: members are initialised in declaration order, not in the order of this list. The
// hook's callback captures this and must not run once the object is gone.
MissionPlayer::MissionPlayer(engine::Engine& engine, bool veteran, bool waitForRankView)
    : _view(std::make_unique<BattleView>(engine)), _player(std::make_unique<ScriptedPlayer>(*_view)),
      _story(std::make_unique<BattleStory>(*_view)), _boosters(std::make_unique<BoosterChoicePlayer>()),
      _menu(std::make_unique<MenuVisitor>()),
      _veteran(veteran), _waitForRankView(waitForRankView) {
    _player->TryEachAmmunition(veteran);
    _frameHook = engine.AddHook(kit::Phase::LateUpdate, 0, [this] { OnFrame(); });
}

// Defined here, where the owned classes are complete types, as their unique_ptr members need for
// deletion.
MissionPlayer::~MissionPlayer() = default;

// Leaves out a part whose data is not there, and the separator with it, so the text can be empty;
// "no player data" stands only for a missing data manager.
std::string MissionPlayer::PlayerDataSummary() {
    auto* data = Find<Game::Data::DataManager>(SceneContextType::Project);
    if (!data) {
        return "no player data";
    }
    std::string summary;
    if (const auto* progress = data->Find<Game::Data::ProgressData>()) {
        summary = "level " + std::to_string(progress->Level()) + ", Xp " + std::to_string(progress->Xp);
    }
    if (const auto* currencies = data->Find<Game::Data::CurrencyData>()) {
        summary += (summary.empty() ? "" : ", ") + StartupWatcher::Balances(*currencies);
    }
    return summary;
}

int MissionPlayer::PlayerLevel() {
    auto* data = Find<Game::Data::DataManager>(SceneContextType::Project);
    return data ? data->CurrentLevel() : 0;
}

int64_t MissionPlayer::PlayerXp() {
    auto* data = Find<Game::Data::DataManager>(SceneContextType::Project);
    const auto* progress = data ? data->Find<Game::Data::ProgressData>() : nullptr;
    return progress ? progress->Xp : 0;
}

void MissionPlayer::OnFrame() {
    auto* flow = Find<Game::Core::GameFlowManager>(SceneContextType::Project);
    auto* scenes = Find<Game::Core::GameSceneManager>(SceneContextType::Project);
    auto* bus = Find<kit::SignalBus>(SceneContextType::Project);
    // Until all three resolve, no step moves and no wait is judged, so a frame in the middle of a
    // reload is simply passed over.
    if (!flow || !scenes || !bus) {
        return;
    }
    // The bus's address tells whether the subscriptions still belong to the current container.
    // Staying with the old bus would leave the mission's end and the scene changes unheard.
    if (bus != _subscribedBus) {
        // A reload of the game brings a new project container and bus.
        _subscribedBus = bus;
        _missionEnded = bus->Subscribe<Game::MissionEndedSignal>([this](const Game::MissionEndedSignal& signal) {
            _ended = true;
            // A signal without a result counts as not won.
            _won = signal.MissionResult && signal.MissionResult->MissionSuccess;
            kit::Log::Info(std::string("[Runner] The mission ended ") + (_won ? "won" : "without a win"));
        });
        // The flow listens to the battle start once it has shown the title
        // scene; the press waits for that, and for its fade.
        _sceneChanged =
            bus->Subscribe<Game::Core::SceneChangedSignal>([this, flow](const Game::Core::SceneChangedSignal& signal) {
                // The time matters as well as the scene: WaitForTitle adds TitleSettleTime to it
                // before the first tap.
                if (signal.ActivatedScene == flow->TitleScene()) {
                    _titleShownAt = engine::Time::time();
                }
                // Follows the latest scene change, so leaving the ports clears it again.
                _portsShown = signal.ActivatedScene == Game::Core::SceneType::Meta;
            });
        _rankUpdated = bus->Subscribe<Game::Meta::RankUpdatedSignal>([this](const Game::Meta::RankUpdatedSignal& signal) {
            // Rank updates from before or during the mission are not the ones waited for. One that
            // arrives while the title is still awaited does count, and WaitForRankView then passes
            // on its first frame.
            if (_step != Step::WaitForTitleAgain && _step != Step::WaitForRankView) {
                return;
            }
            const Game::Meta::RankUpdateData& data = signal.Data;
            _rankShown = true;
            kit::Log::Info("[Runner] The top pane's rank view showed the rank points: " + std::to_string(data.PrevXp) +
                           " -> " + std::to_string(data.CurrentXp) + ", rank " +
                           std::to_string(data.PrevXpRankData.Rank) + " -> " +
                           std::to_string(data.CurrentXpRankData.Rank));
        });
    }
    _story->Follow();
    const Game::Core::SceneType active = scenes->ActiveScene().Value();
    switch (_step) {
    case Step::WaitForTitle:
        if (active == Game::Core::SceneType::Loader) {
            return;
        }
        // The title steps are passed over here, and PrepareForTheMission with them, so the figures
        // to compare with afterwards are taken on the spot.
        if (_view->LevelOngoing()) {
            kit::Log::Info("[Runner] The game started a mission by itself; playing it");
            _dataBefore = PlayerDataSummary();
            _xpBefore = PlayerXp();
            _step = Step::Play;
            return;
        }
        // A negative time means that the title scene has not been announced yet.
        if (_titleShownAt >= 0.0 && engine::Time::time() >= _titleShownAt + TitleSettleTime) {
            // This branch runs on each frame until the button takes the tap, so the flag keeps the
            // preparation to a single time.
            if (!_preparedForTheMission) {
                PrepareForTheMission();
            }
            switch (TapWhenItTakesIt(Game::Menus::MenuScreen::PlayButtonPath, "the menu's Play button")) {
            case TapOutcome::Tapped:
                _step = Step::WaitForLevel;
                break;
            case TapOutcome::TimedOut:
                _step = Step::Done;
                break;
            case TapOutcome::Waiting:
                break;
            }
        }
        return;
    case Step::WaitForLevel:
        // Hints, boosters and the load-out may each come up before the level starts, in any order
        // or not at all, so all three are tried on each frame.
        ContinueHints();
        _boosters->Answer();
        AnswerLoadOut();
        if (_view->LevelOngoing()) {
            kit::Log::Info("[Runner] The level is being played: the scripted player takes the stick and the fire "
                           "button");
            _step = Step::Play;
        }
        return;
    case Step::Play:
        ContinueHints();
        LeaveResultScreens();
        if (_ended) {
            _player->Stop();
            // Forgets the title's first showing; otherwise its old time would pass for the return
            // after the mission.
            _titleShownAt = -1.0;
            _step = Step::WaitForTitleAgain;
            return;
        }
        // Between the level's start and the mission's end play can pause, as under a result
        // screen; the scripted player is stopped then, so that it holds no input.
        if (_view->LevelOngoing()) {
            _player->Play();
        } else {
            _player->Stop();
        }
        return;
    case Step::WaitForTitleAgain:
        // A won mission whose win screen offered the ports continues there.
        if (active == Game::Core::SceneType::Meta && _portsShown) {
            kit::Log::Info("[Runner] At the ports after the mission: the win screen's continue led there");
        }
        // The active scene has to agree with the signal seen since the mission, so neither an old
        // announcement nor a scene still being switched to counts as the return.
        if ((active == flow->TitleScene() && _titleShownAt >= 0.0) ||
            (active == Game::Core::SceneType::Meta && _portsShown)) {
            if (active == flow->TitleScene()) {
                kit::Log::Info("[Runner] Back at the title scene after the mission");
            }
            // The earned points are the difference to the snapshot: 40 before and 65 now gives 25.
            kit::Log::Info("[Runner] The player data holds " + PlayerDataSummary() + " (before the mission: " +
                           _dataBefore + "); the mission earned " + std::to_string(PlayerXp() - _xpBefore) +
                           " rank points");
            _rankWaitSince = engine::Time::time();
            // The rank view and the menu visit belong to the title scene, so a return to the ports
            // ends the run here.
            if (active != flow->TitleScene()) {
                _step = Step::Done;
            } else {
                _step = _waitForRankView ? Step::WaitForRankView : Step::VisitMenu;
            }
        }
        return;
    case Step::WaitForRankView:
        // The rank view plays before the player opens anything over the menu.
        if (_rankShown) {
            _step = Step::VisitMenu;
        } else if (engine::Time::time() >= _rankWaitSince + RankViewTimeout) {
            // A rank view that does not show is logged as an error but does not hold up the run:
            // the menu is visited all the same.
            kit::Log::Error("[Runner] The top pane's rank view did not show the mission's rank points within " +
                            std::to_string(static_cast<int>(RankViewTimeout)) + " s");
            _step = Step::VisitMenu;
        }
        return;
    case Step::VisitMenu:
        if (_menu->Visit()) {
            _step = Step::Done;
        }
        return;
    case Step::Done:
        return;
    }
}

// Raises the saved player data to an experienced player's before the mission. Progress, guns,
// inventory and currencies are needed and fetched with Get; the tutorial data is optional and
// tested for null.
void MissionPlayer::BecomeVeteran() {
    auto* data = Find<Game::Data::DataManager>(SceneContextType::Project);
    if (!data) {
        kit::Log::Error("[Runner] No player data to make a veteran's");
        return;
    }
    data->Get<Game::Data::ProgressData>().SetLevel(VeteranLevel);
    auto& guns = data->Get<Game::Data::GunProgressData>();
    for (const char* gun : {"BraunM2", "FlakGun", "GatlingGun"}) {
        guns.SetUnlocked(gun);
    }
    auto& ammunition = data->Get<Game::Data::PlayerAmmoInventoryData>();
    // Long since introduced to each and taught it in a mission.
    auto* taught = data->Find<Game::Core::Tutorial::Ammo::AmmoTutorialData>();
    for (const char* ammo : {"HomingTorpedo", "GuidedTorpedo", "HeavyTorpedo", "DoubleTorpedo", "TripleTorpedo",
                             "ScatteredTorpedo"}) {
        ammunition.SetUnlocked(ammo);
        ammunition.SetInventoryFor(ammo, VeteranStock, Pellan::PellanKeltaIntegration::AnalyticsPlacement());
        if (taught) {
            // Changes a copy of the ammunition's present state and writes it back, so whatever
            // else the state holds is kept.
            Game::Core::Tutorial::Ammo::AmmoTutorialState state = taught->GetTutorialState(ammo);
            state.Introduced = true;
            state.TutorialShown = true;
            taught->SetTutorialState(ammo, state);
        }
    }
    // Points saved up over the chapters, enough for the boosters a veteran
    // buys before a level.
    auto& currencies = data->Get<Game::Data::CurrencyData>();
    const int64_t points = currencies.UpgradePoints();
    // Tops the points up to the target and never lowers them: with a target of 500, a player
    // holding 120 gets 380 and one holding 600 gets nothing.
    if (points < VeteranUpgradePoints) {
        // The runner's own grant, told apart from the game's movements.
        currencies.Add(Game::Data::CurrencyType::UpgradePoints, VeteranUpgradePoints - points,
                       Pellan::PellanKeltaIntegration::AnalyticsPlacement(Pellan::PellanKeltaIntegration::Placement::debug,
                                                                          std::nullopt, "runner_veteran"));
    }
    kit::Log::Info("[Runner] The player data is a veteran's: player level " + std::to_string(VeteranLevel) +
                   ", the machine gun, the flak gun and the gatling gun unlocked, " + std::to_string(VeteranStock) +
                   " of every premium torpedo owned, " + std::to_string(VeteranUpgradePoints) + " upgrade points");
}

// The order matters: the veteran's grant comes before the snapshots, so that what it adds is not
// counted as earned by the mission.
void MissionPlayer::PrepareForTheMission() {
    _preparedForTheMission = true;
    if (_veteran) {
        BecomeVeteran();
    }
    _dataBefore = PlayerDataSummary();
    _xpBefore = PlayerXp();
    _menu->SetLevelBeforeTheMission(PlayerLevel());
}

// Tries the element once per call, to be called again on each frame while it returns Waiting. The
// wait is kept by path, so asking for another path starts a new clock; that suits one awaited
// element at a time, while two asked for in turn would keep restarting each other's.
MissionPlayer::TapOutcome MissionPlayer::TapWhenItTakesIt(const std::string& path, const std::string& what) {
    if (_waitingFor != path) {
        _waitingFor = path;
        _waitingSince = engine::Time::time();
    }
    const engine::UiTapResult check = engine::UiAutomation::Check(path);
    if (!check) {
        if (engine::Time::time() < _waitingSince + TapTimeout) {
            return TapOutcome::Waiting;
        }
        kit::Log::Error("[Runner] " + what + " (" + path + ") took no tap within " +
                        std::to_string(static_cast<int>(TapTimeout)) + " s: " + check.reason);
        // Cleared at the end of a wait, so that a later wait on the same path starts with a fresh
        // clock.
        _waitingFor.clear();
        return TapOutcome::TimedOut;
    }
    _waitingFor.clear();
    kit::Log::Info("[Runner] Tapping " + what + " (" + path + ")");
    const engine::UiTapResult tap = engine::UiAutomation::Tap(path);
    if (!tap) {
        kit::Log::Error("[Runner] " + what + " (" + path + ") took no tap: " + tap.reason);
        // A refusal right after a passed check is reported as TimedOut too, so callers see one
        // failure and do not try again.
        return TapOutcome::TimedOut;
    }
    return TapOutcome::Tapped;
}

void MissionPlayer::ContinueHints() {
    auto* ui = Find<Game::Core::UIManager>(SceneContextType::Project);
    Game::Core::UI::IHintScreen* hint = nullptr;
    if (!ui || !ui->TryGetScreen(hint) || !ui->IsOpen<Game::Core::UI::IHintScreen>()) {
        return;
    }
    auto props = std::dynamic_pointer_cast<Game::Core::UI::HintScreenProps>(hint->PropertiesBase());
    if (!props) {
        return;
    }
    // The properties object tells one hint from the next, as the screen can be the same for both.
    // It is held weakly: an expired one locks to null, which cannot equal the live `props`, so a
    // new hint is not taken for an old one.
    if (_toldHint.lock() != props) {
        _toldHint = props;
        kit::Log::Info("[Runner] A mission hint is shown: \"" + props->HintText + "\"");
    }
    // Without its background the hint's owner closes it.
    auto* screen = dynamic_cast<Lumarth::UIFramework::UIScreenBase*>(hint);
    engine::Transform* background = props->ShowBg && screen ? screen->transform()->Find("_bgButton") : nullptr;
    // A background that does not take a tap yet is tried again on the next frame.
    if (!background || _tappedHint.lock() == props || !engine::UiAutomation::Check(background->gameObject())) {
        return;
    }
    // Noted before the tap, so each hint is tapped once even if the tap is refused.
    _tappedHint = props;
    kit::Log::Info("[Runner] Tapping the hint's background to continue");
    const engine::UiTapResult tap = engine::UiAutomation::Tap(background->gameObject());
    if (!tap) {
        kit::Log::Error("[Runner] The hint's background took no tap: " + tap.reason);
    }
}

void MissionPlayer::AnswerLoadOut() {
    auto* ui = Find<Game::Core::UIManager>(SceneContextType::Project);
    Game::Core::UI::ILoadOutScreen* screen = nullptr;
    if (!ui || !ui->TryGetScreen(screen) || !ui->IsOpen<Game::Core::UI::ILoadOutScreen>()) {
        return;
    }
    auto props = screen->PropertiesBase();
    Game::Core::UI::CombinedPurchaseButtonBase* free = screen->CombinedFreeLoadOutButton();
    engine::Button* button = free ? free->button.Get() : nullptr;
    // Uses the properties object like ContinueHints does, to answer each showing once; a missing
    // or not yet tappable button leaves it unanswered for the next frame.
    if (!props || _answeredLoadOut.lock() == props || !button || !engine::UiAutomation::Check(button->gameObject())) {
        return;
    }
    // As a player does: the free load-out, not a supply paid for.
    _answeredLoadOut = props;
    kit::Log::Info("[Runner] The load-out: tapping the free load-out");
    const engine::UiTapResult tap = engine::UiAutomation::Tap(button->gameObject());
    if (!tap) {
        kit::Log::Error("[Runner] The free load-out took no tap: " + tap.reason);
    }
}

// Called on each frame of Play, and does nothing once a result screen was dealt with or the
// mission has ended. The win screen is looked for first, and while it is open the loss screen is
// not considered.
void MissionPlayer::LeaveResultScreens() {
    auto* ui = Find<Game::Core::UIManager>(SceneContextType::Project);
    if (!ui || _left || _ended) {
        return;
    }
    Game::Core::UI::IWinScreen* win = nullptr;
    if (ui->TryGetScreen(win) && ui->IsOpen<Game::Core::UI::IWinScreen>()) {
        // As a player, who looks at the result until it has all come in.
        auto* shown = dynamic_cast<Lumarth::UIFramework::UIScreenBase*>(win);
        if (shown && shown->GetState() != Lumarth::UIFramework::ScreenState::Opened) {
            return;
        }
        // The button may take many frames to accept the tap, so the flag keeps the result from
        // being noted again on each of them.
        if (!_notedResult) {
            _notedResult = true;
            if (auto record = std::dynamic_pointer_cast<Game::Core::UI::WinScreenProperties>(win->PropertiesBase())) {
                _story->NoteWinRecord(*record);
            }
        }
        // A time-out sets _left as well as a taken tap does, so the error is logged once and the
        // button is not tried again.
        _left = TapWhenItTakesIt(WinContinuePath, "the win screen's continue button") != TapOutcome::Waiting;
        return;
    }
    Game::Core::UI::ILoseScreen* lose = nullptr;
    if (ui->TryGetScreen(lose) && ui->IsOpen<Game::Core::UI::ILoseScreen>()) {
        auto properties = std::dynamic_pointer_cast<Game::Core::UI::LoseScreenProperties>(lose->PropertiesBase());
        // Without its properties the loss screen is left alone until a later frame, so the record
        // is noted before the screen is given up.
        if (!properties) {
            return;
        }
        if (!_notedResult) {
            _notedResult = true;
            _story->NoteLoseRecord(*properties);
        }
        _left = TapWhenItTakesIt(LossGiveUpPath, "the loss screen's give-up button") != TapOutcome::Waiting;
    }
}

} // namespace app
