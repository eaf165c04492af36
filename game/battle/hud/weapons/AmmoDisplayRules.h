#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine
namespace Game::Core::Panels {
class NumberView;
}
namespace Game::Core::Tutorial::Ammo {
class AmmoTutorialData;
}
namespace Game::Data {
struct InventoryChangedData;
}

namespace Game::Core::UI {

class HintBox;

// The ammunition display's rules, which every gun panel with an ammunition
// display shares: the owned count in the warning colour at 3 or fewer, the
// floater for rewarded rounds, and the hints that introduce premium
// ammunition, each described once per player.
class AmmoDisplayRules {
public:
    // Editor references of the panel that uses the rules.
    struct Views {
        engine::Ref<Panels::NumberView> count;
        engine::Ref<engine::Text> floater;
        engine::Ref<HintBox> hint;
        engine::Ref<engine::Image> indicator;
        engine::Ref<engine::Sprite> activeSprite;
        engine::Ref<engine::Sprite> inactiveSprite;
        engine::Color activeColor = engine::Color::white();
        engine::Color warningColor = engine::Color::red();
    };
    // What the rules ask of the player's ammunition, by type identifier.
    struct Sources {
        std::function<bool(const std::string&)> isPremium;
        std::function<bool(const std::string&)> isUnlocked;
        // Available with the usability check.
        std::function<bool(const std::string&)> isAvailable;
        // The localised description of the type; empty when it has none.
        std::function<std::string(const std::string&)> description;
        // The localised text of the switch hint.
        std::function<std::string()> switchHint;
    };

    static constexpr int32_t WarningCount = 3;

    AmmoDisplayRules(Views views, Sources sources, Tutorial::Ammo::AmmoTutorialData& tutorial);

    // The type on display; empty for none.
    void Display(const std::string& type, int32_t owned);
    const std::string& DisplayedType() const { return _displayed; }
    void Forget() { _displayed.clear(); }
    void ShowCount(int32_t count);
    void OnInventoryChanged(const Data::InventoryChangedData& change);
    // Some premium type of the gun is available and not yet described.
    bool HasNewAmmoTypes(const std::vector<std::string>& gunAmmoTypes) const;
    // After a gun switch: the bubble points at the switch when the new gun
    // has something new.
    void ShowSwitchHint(const std::vector<std::string>& gunAmmoTypes);
    void HideHint();

private:
    void CheckDescriptionHint(const std::string& type);
    void SetIndicator(bool active);

    Views _views;
    Sources _sources;
    Tutorial::Ammo::AmmoTutorialData* _tutorial;
    std::string _displayed;
};

} // namespace Game::Core::UI
