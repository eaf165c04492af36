#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/ICoreAmmoPurchaseScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine
namespace Game {
class MissionManager;
}
namespace Game::Data {
class DataManager;
class PlayerAmmoInventoryData;
} // namespace Game::Data

namespace Game::Core::UI {

class PurchaseButtonCurrency;

// The popup that sells ammunition during a mission: its name, the rounds and
// the price; buying adds the rounds to the player's inventory, closing buys
// nothing. Either way it tells its properties once.
class CoreAmmoPurchaseScreen final : public Lumarth::UIFramework::UIScreen<CoreAmmoPurchaseScreenProps>,
                                     public ICoreAmmoPurchaseScreen {
public:
    static constexpr const char* TemplateName = "CoreAmmoPurchaseScreen";

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<PurchaseButtonCurrency> _purchaseButton;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Image> _torpedoImage;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }

    void Inject(kit::DiContainer& container);
    // Registers the template, its fields as named children.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    const Pellan::PellanKeltaIntegration::AnalyticsPlacement& Placement() const { return _placement; }
    void OnCloseClicked();
    void OnPurchaseCompleted();

protected:
    void OnCreated() override;
    void OnOpening() override;

private:
    ::Game::MissionManager* _missionManager = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Data::PlayerAmmoInventoryData* _ammoData = nullptr;
    Pellan::PellanKeltaIntegration::AnalyticsPlacement _placement;
    bool _answered = false;
    engine::Transient<kit::CompositeDisposable> _subscriptions;
    engine::Ref<engine::Sprite> _shopSprite;
};

} // namespace Game::Core::UI
