#pragma once

#include <optional>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/dotnet/DateTime.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Tweener.h"

namespace engine {
class Button;
class Transform;
} // namespace engine

namespace Game::Shop {

class IInfiniteOfferScreenController;
class InfinityOfferCountdownView;

// The offer's entry in the main menu's left panel: it pops in while a run is
// live, counts down to the run's end and opens the offer screen when pressed.
// Its countdown reaching zero ends the run.
class InfiniteOffersWidgetView final : public engine::MonoBehaviour {
public:
    static constexpr float PopInSeconds = 0.35f;
    static constexpr const char* RegularTemplate = "InfiniteOfferWidgets/Regular";
    static constexpr const char* VeteransDayTemplate = "InfiniteOfferWidgets/VeteransDay";

    engine::Ref<engine::Button> offerButton;
    engine::Ref<engine::Transform> container;
    engine::Ref<InfinityOfferCountdownView> countdownView;

    // The shipped widget templates the mapping asset names, once per engine.
    static void RegisterTemplates(engine::Engine& engine);

    // Its services, when the one who made it has them; else it takes them
    // from the meta scene at its first frame.
    void Use(IInfiniteOfferScreenController& screenController, kit::SignalBus& bus);
    void SetState(bool visible, std::optional<kit::DateTime> endTime);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCountdownFinished();

    IInfiniteOfferScreenController* _screenController = nullptr;
    kit::SignalBus* _bus = nullptr;
    engine::Transient<kit::Disposable> _click;
    engine::Transient<kit::Tweener> _popIn;
};

} // namespace Game::Shop
