#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IComboPanel.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class CanvasGroup;
class Engine;
class GameObject;
class Image;
class RectMask2D;
class RectTransform;
class Text;
} // namespace engine

namespace Game::Data {
class DataManager;
}

// The combo counter: every torpedo hit on an enemy and every damage to an
// aircraft adds one and refills the timer (3 s); when the timer runs out the
// chain ends and shows its count, as a new record when it beat the best
// chain stored on the device ("core_combo_record"). The record is written at
// every hit that raises it, so a chain cut short by the end of a level still
// counts.
class ComboPanel : public Lumarth::UIFramework::UIScreen<>, public Game::Core::UI::IComboPanel {
public:
    static constexpr std::string_view TemplateName = "ComboPanel";
    static constexpr const char* ComboRecordKey = "core_combo_record";
    static constexpr float FillImageXFull = 850.0f;

    // Editor fields.
    float _ComboTimer = 3.0f;
    engine::Ref<engine::Text> _comboCountTxt;
    engine::Ref<engine::Text> _timerCountTxt;
    engine::Ref<engine::Text> _regularComboXTxt;
    engine::Ref<engine::Text> _highscoreCountText;
    engine::Ref<engine::Text> _comboEndsCountText;
    engine::Ref<engine::RectTransform> _fillImage;
    engine::Ref<engine::CanvasGroup> _fillGroup;
    engine::Ref<engine::Image> _badge;
    engine::Ref<engine::RectMask2D> _rectMask;
    engine::Color _defaultComboColor = engine::Color::white();
    engine::Color _highScoredComboColor{1.0f, 0.8f, 0.2f, 1.0f};
    engine::Ref<engine::GameObject> _highscoreActiveVfx;
    engine::Ref<engine::GameObject> _comboGainState;
    engine::Ref<engine::GameObject> _highscoreState;
    engine::Ref<engine::GameObject> _comboChainEndsState;
    Lumarth::UIFramework::ScreenType _screenType = Lumarth::UIFramework::ScreenType::Panel;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    void Inject(kit::DiContainer& container);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return _screenType; }
    bool ShowBackground() const override { return false; }

    void RegisterCombo();
    void OnComboChainEnds();
    bool CheckIfRecord();
    void ResetComboRecord();

    bool IsComboActive() const { return _state->comboActive; }
    int ComboNumber() const { return _state->comboNumber; }
    float TimeLeft() const { return _state->timer; }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void Update() override;

private:
    void UpdateFillView();
    Game::Data::DataManager* Data() const;

    struct State {
        kit::SignalBus* bus = nullptr;
        Game::Data::DataManager* dataManager = nullptr;
        bool comboActive = false;
        int comboNumber = 0;
        float timer = 0.0f;
        bool isHighscore = false;
        kit::CompositeDisposable hits;
    };
    engine::Transient<State> _state;
};
