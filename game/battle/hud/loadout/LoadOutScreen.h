#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/battle/hud/types/ILoadOutScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Game::Core::UI {

class CombinedModePurchaseButton;
class FreeLoadOutButton;

// The load-out popup: the mission's number (or the hard mission's title), the
// suggested ammunition and the player's upgrade points over the three choice
// buttons, which the controller runs.
class LoadOutScreen final : public Lumarth::UIFramework::UIScreen<LoadOutScreenProperties>, public ILoadOutScreen {
public:
    static constexpr const char* TemplateName = "LoadOutScreen";

    engine::Ref<engine::Text> rankPointText;
    engine::Ref<engine::Sprite> regularTokenSprite;
    engine::Ref<engine::Text> body;
    engine::Ref<engine::Image> tokenImageContainer;
    engine::Ref<engine::Text> largeTitleText;
    engine::Ref<engine::Text> smallTitleText;
    engine::Ref<engine::Sprite> hadLevelTokenSprite;
    engine::Ref<engine::GameObject> hardText;
    std::vector<engine::Ref<engine::GameObject>> hardLevelParticles;
    engine::Ref<FreeLoadOutButton> freeLoadOutButton;
    engine::Ref<CombinedModePurchaseButton> biggerSupplyButton;
    engine::Ref<CombinedModePurchaseButton> generousSupplyButton;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }

    CombinedPurchaseButtonBase* CombinedFreeLoadOutButton() override;
    CombinedModePurchaseButton* BiggerSupplyButton() override;
    CombinedModePurchaseButton* GenerousSupplyButton() override;
    void SetUpgradePoint(int64_t points) override;

    // Registers the template, its fields as named children.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    // The ammunition text for a count: torpedoes or shells by the vehicle.
    static std::string ButtonText(bool isTorpedo, int32_t count);

protected:
    void OnCreated() override;
    void OnOpening() override;
};

} // namespace Game::Core::UI
