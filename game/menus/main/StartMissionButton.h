#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/flow/types/MissionGameplayType.h"
#include "game/core/flow/types/MissionProgressType.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine
namespace Game {
class IMissionConfigManager;
class MissionConfig;
} // namespace Game
namespace Game::Data {
class DataManager;
class IGameFlowProgression;
} // namespace Game::Data
namespace Game::Fleet {
class IFleetDefenseManager;
}
namespace Game::Menus {

class ButtonMaskedFlasher;

// The main menu's battle button: it shows which kind of battle comes next
// (normal, bonus, with a hard chunk, or the defence against an attacking
// fleet), labels itself for the progression, and a tap asks the game flow
// for a battle of the matching gameplay type (StartMissionButtonPressedSignal,
// fired under IMissionStartRequest too). It looks again at each start, each
// bonus unlock and each time the menu shows it again, so a finished mission
// never leaves it showing the last battle.
class StartMissionButton : public engine::MonoBehaviour {
public:
    // Editor fields.
    engine::Ref<engine::Text> _battleText;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _normalState;
    engine::Ref<engine::GameObject> _bonusState;
    engine::Ref<engine::GameObject> _hardState;
    engine::Ref<engine::GameObject> _fleetState;
    engine::Ref<ButtonMaskedFlasher> _normalButtonMaskedFlasher;

    // Which looks show and what a tap asks for, from the next mission's facts.
    struct Looks {
        bool normal = false;
        bool bonus = false;
        bool hard = false;
        bool fleet = false;
        Core::MissionGameplayType missionType = Core::MissionGameplayType::FirstPersonBattle;
        bool operator==(const Looks&) const = default;
    };
    static Looks ChooseLooks(Core::MissionProgressType progression, bool bonus, bool hardChunk, bool attackedByFleet);

    // The label of the progression at that level; a progression the game
    // never sets throws std::out_of_range.
    static std::string GetBattleText(Core::MissionProgressType progression, int level);

    // Looks, gameplay type and label for the next mission; without one they
    // stay as they were.
    void UpdateState();
    void StartMission();
    Core::MissionGameplayType MissionType() const { return _state->missionType; }

    static constexpr const char* ObjectName = "StartMissionButton";
    // The button's tree under `parent`, each editor field a child named after
    // it; the tappable button is "StartMissionButton/_button".
    static StartMissionButton* Create(engine::Transform* parent);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Inject();

    struct State {
        kit::SignalBus* bus = nullptr;
        Data::DataManager* data = nullptr;
        IMissionConfigManager* missions = nullptr;
        const Data::IGameFlowProgression* progression = nullptr;
        // None bound: no fleet attacks.
        const Fleet::IFleetDefenseManager* fleet = nullptr;
        Core::MissionGameplayType missionType = Core::MissionGameplayType::FirstPersonBattle;
        bool started = false;
        kit::Disposable click;
        kit::Disposable bonusUnlocked;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
