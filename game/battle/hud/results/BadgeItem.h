#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/results/BadgeType.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
} // namespace engine
namespace Game::Menus {
class ButtonMaskedFlasher;
}

namespace Game::Core::UI {

struct BadgeViewConfig;

// One tile of a result screen's reward breakdown: its pictures, the count
// times the points each is worth, its title, and the product. A label or
// picture the tile's template lacks is skipped.
class BadgeItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> ribbonImage;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::Text> multiplierText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> sumText;

    UI::BadgeType BadgeType() const { return _badgeType; }
    engine::Text* GetSumText() const { return sumText.Get(); }
    int GetSumValue() const { return _sumValue; }

    // Dresses the tile for `count` deeds worth `point` each. A mono tile
    // whose sum is below 1 hides itself.
    void Initialize(const BadgeViewConfig& config, int count, int point);
    // The shine across the tile, once it has found its flasher.
    void PlayFlash();
    void OverwriteCurrency(engine::Sprite* sprite);

    // A tile with every label and picture, for the controller's template.
    static BadgeItem* Create(engine::Transform* parent);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sprite* SpriteNamed(const std::string& name);

    int _sumValue = 0;
    UI::BadgeType _badgeType = UI::BadgeType::TorpedoLeft;
    struct State {
        engine::Ref<Menus::ButtonMaskedFlasher> flashEffect;
        // The sprites the tile's pictures name, made for this tile.
        std::vector<engine::Ref<engine::Sprite>> sprites;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
