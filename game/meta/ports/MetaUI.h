#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/ITutorialable.h"
#include "game/core/pools/SceneObjectPool.h"
#include "game/core/ui/IMetaScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/menus/common/DooberViewBase.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"
#include "kit/tween/Sequence.h"
#include "kit/tween/Tweener.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Engine;
class GameObject;
class ParticleSystem;
class RectTransform;
class Slider;
class Text;
} // namespace engine
namespace Game::Core::UI {
class AdsButton;
}
namespace Game::Data {
class CurrencyData;
class PortData;
} // namespace Game::Data
namespace Game::Menus {
class HoldButton;
}
namespace Pellan::PellanKeltaIntegration::Load {
class MetaGameConfiguration;
class PassiveIncomeConfiguration;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Meta {

class MetaPassiveIncomeUI;
class MetaPriceHint;
class PassiveIncomeManager;
class PortsManager;

// The port screen's controls over the diorama: the name, the arrows, the
// build button held to build, the hammer counter, the floating price, the
// bonus texts and bar, the end-of-content warning and the gold-hammer video.
// It talks to the diorama through signals; the diorama calls the setters.
class MetaUI : public Lumarth::UIFramework::UIScreen<>, public Core::IMetaScreen, public Core::UI::ITutorialable {
public:
    static constexpr float EndOfContentSeconds = 0.1f;
    static constexpr float EndOfContentDelay = 0.5f;
    static constexpr float EndOfContentDelayAfterSlide = 2.5f;
    static constexpr float CounterSeconds = 0.5f;
    static constexpr int32_t HammerRvStep = 500;
    static constexpr float BannerStepSeconds = 0.25f;
    static constexpr float BannerHoldSeconds = 1.5f;
    static constexpr float NumberHoldSeconds = 1.8f;
    static constexpr float BannerWiden = 300.0f;
    static constexpr float BannerCollapsed = 0.01f;
    static constexpr float CoinSpeed = 2000.0f;
    static constexpr float CoinShrinkAfter = 0.35f;
    static constexpr float CoinEndSeconds = 0.15f;

    // Editor fields.
    engine::Ref<engine::GameObject> _levelCompletionObj;
    std::vector<engine::Ref<engine::RectTransform>> _levelCompleteBannerPieces;
    engine::Ref<engine::Text> _levelCompleteTxt;
    engine::Ref<engine::Text> _levelNumber;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::ParticleSystem> _levelCompleteParticle;
    engine::Ref<engine::GameObject> _dooberStart;
    // The flying coin's template; the screen's pool makes its coins from it.
    engine::Ref<Menus::DooberViewBase> _currencyDoober;
    engine::Vector2 _dooberRandomRangeX{-50.0f, 50.0f};
    float _dooberSpeed = 1500.0f;
    engine::Ref<Menus::HoldButton> _buildButton;
    engine::Ref<engine::Button> _next;
    engine::Ref<engine::Button> _previous;
    engine::Ref<MetaPriceHint> _price;
    engine::Ref<engine::Text> _endOfContent;
    engine::Ref<engine::Text> _currencyText;
    engine::Ref<engine::CanvasGroup> _currencyGroup;
    std::vector<engine::Ref<engine::Slider>> _bonusMultiplierSliders;
    engine::Ref<engine::Text> _bonusMultiplierText;
    engine::Ref<engine::Text> _portName;
    engine::Ref<engine::GameObject> _bonusView;
    engine::Ref<engine::GameObject> _rewardedHammerGo;
    engine::Ref<engine::Text> _rewardedHammerAmountText;
    float _buttonCooldownTime = 0.25f;
    engine::Ref<engine::GameObject> originalHud;
    engine::Ref<MetaPassiveIncomeUI> passiveIncomeHud;
    engine::Ref<engine::Canvas> _canvas;

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
    bool ShowBackground() const override { return false; }

    struct Services {
        kit::SignalBus* Bus = nullptr;
        PortsManager* Ports = nullptr;
        PassiveIncomeManager* PassiveIncome = nullptr;
        Data::CurrencyData* Currencies = nullptr;
        Data::PortData* PortData = nullptr;
        Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration* MetaGame = nullptr;
        Pellan::PellanKeltaIntegration::Load::PassiveIncomeConfiguration* Passive = nullptr;
    };
    // The services, when the screen is made outside the meta scene (tests).
    void Use(const Services& services);
    void Inject(kit::DiContainer& container);

    // What the diorama tells the screen.
    void SetBonusView(bool enabled);
    void SetMultiplierNumber(float number, int32_t index);
    void SetDioramaName(const std::string& name);
    void SetBonusProgressBar(float value);
    void SetBuildButton(bool enable);
    void SetEndOfContentWarning(bool show, bool delayed);
    void SetUpArrowStates(int32_t active, int32_t current);
    void SetPriceIndicatorText(int32_t value);
    void ShowPriceIndicator(engine::Vector3 screenPos, bool bounce);
    void HidePriceIndicator();
    void UpdateCurrency(int64_t amount);
    // The port-complete banner with the new port's number; it slides the
    // diorama on to that port when its first text has gone.
    void PlayLevelCompleteUIEffects(int32_t number);
    bool IsBannerPlaying() const;
    // A coin from the counter to a screen position.
    void FlyCoin(engine::Vector3 targetScreenPos);
    int32_t CoinsFlying() const;
    // The coins, made under the screen when it is first enabled.
    SceneObjectPool<Menus::DooberViewBase>* DooberPool() const { return _state->dooberPool.get(); }

    // The build button for the port tutorial's building step.
    engine::RectTransform* GetTutorialElement(EMetaTutorialStep step) override;

    // The hold button's changes.
    void OnBuildButtonUsed(bool pressed);
    bool IsBuilding() const;
    int32_t HammerRvReward() const { return _state->hammerRvReward; }
    // The reward of a video for a port of that total price.
    static int32_t HammerRvRewardFor(int32_t totalPrice, float multiplier, int32_t maxAmount);

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    void EnsureServices();
    void SwitchPressed(bool next);
    void LockArrows();
    void StopBuildStream();
    void HandleBuild();
    void HandleStopBuild();
    void InitializeHammerRv();
    void GrantHammerRv();
    kit::Task<> BuildStream();
    kit::Task<> UnlockArrowsLater();
    engine::Vector3 ToCanvas(engine::Vector3 screenPos);
    bool HasCanvas();

    struct State {
        Services services;
        bool injected = false;
        bool startBuildHandled = false;
        int32_t hammerRvReward = 0;
        bool hammerRvShown = false;
        kit::Task<> buildPressed;
        kit::Task<> arrowCooldown;
        kit::CompositeDisposable handlers;
        kit::CompositeDisposable buttons;
        kit::Sequence endOfContentSeq;
        kit::Sequence levelCompleteSeq;
        bool loggedNoCanvas = false;
        kit::Tweener counter;
        std::unique_ptr<SceneObjectPool<Menus::DooberViewBase>> dooberPool;
    };
    engine::Transient<State> _state;
};

// The port screen the screen manager knows as IMetaScreen.
class MetaScreen final : public MetaUI {
public:
    static constexpr std::string_view TemplateName = "MetaScreen";
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
};

} // namespace Game::Meta
