#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "kit/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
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
// display shares: the name rising and fading after each change, the owned
// count in the warning colour at 3 or fewer, the floater for rewarded
// rounds, and the hints that introduce premium ammunition, each described
// once per player.
class AmmoDisplayRules {
public:
    // Editor references of the panel that uses the rules; any may be absent.
    struct Views {
        engine::Ref<Panels::NumberView> count;
        engine::Ref<engine::Text> floater;
        engine::Ref<HintBox> hint;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::RectTransform> nameRect;
        engine::Ref<engine::Image> picture;
        engine::Color activeColor = engine::Color::white();
        engine::Color warningColor = engine::Color::red();
        // The indicator that a description hint lights, and the one a gun
        // with something new lights; a panel with one indicator gives it
        // for both.
        std::function<void(bool)> descriptionIndicator;
        std::function<void(bool)> newAmmoIndicator;
        // The name animates at each change; otherwise it is just set.
        bool animateName = true;
        // A new animation ends the running one at its end; otherwise where
        // it stands.
        bool killJumpsToEnd = true;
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
    // An ammunition to display, as the panel found it.
    struct Shown {
        std::string type;
        int32_t owned = 0;
        // The localised short name and the picture's sprite name.
        std::string name;
        std::string sprite;
    };

    static constexpr int32_t WarningCount = 3;
    // The name rises from 150 to 250 and fades in, then fades out.
    static constexpr float NameLowY = 150.0f;
    static constexpr float NameHighY = 250.0f;
    static constexpr float FloaterTravelX = -250.0f;

    // An indicator that is an image changing picture, or an object shown
    // and hidden.
    static std::function<void(bool)> SpriteIndicator(engine::Ref<engine::Image> image,
                                                     engine::Ref<engine::Sprite> active,
                                                     engine::Ref<engine::Sprite> inactive);
    static std::function<void(bool)> ObjectIndicator(engine::Ref<engine::GameObject> object);

    AmmoDisplayRules(Views views, Sources sources, Tutorial::Ammo::AmmoTutorialData& tutorial);
    ~AmmoDisplayRules();
    AmmoDisplayRules(const AmmoDisplayRules&) = delete;
    AmmoDisplayRules& operator=(const AmmoDisplayRules&) = delete;

    // Nothing for no type or the one on display already.
    void Display(const Shown& shown);
    const std::string& DisplayedType() const { return _displayed; }
    void Forget() { _displayed.clear(); }
    void ShowCount(int32_t count);
    void OnInventoryChanged(const Data::InventoryChangedData& change);
    // Some premium type of the list is available and not yet described.
    bool HasNewAmmoTypes(const std::vector<std::string>& ammoTypes) const;
    // The bubble points at the switch while the list has something new, at
    // the top position or the bottom one.
    void ShowSwitchHint(const std::vector<std::string>& ammoTypes, bool topPosition);
    // The bubble and the description's indicator off.
    void HideHint();
    // Both indicators off, for a panel that closes.
    void HideIndicators();

    bool IsNameAnimating() const { return _nameSequence.IsActive(); }
    bool IsFloaterAnimating() const { return _floaterSequence.IsActive(); }

private:
    void CheckDescriptionHint(const std::string& type);
    void PlayNameAnimation();
    void PlayFloater(int64_t rounds);
    void Kill(kit::Sequence& sequence);
    engine::Sprite* SpriteNamed(const std::string& name);

    Views _views;
    Sources _sources;
    Tutorial::Ammo::AmmoTutorialData* _tutorial;
    std::string _displayed;
    kit::Sequence _nameSequence;
    kit::Sequence _floaterSequence;
    std::map<std::string, engine::Ref<engine::Sprite>> _sprites;
};

} // namespace Game::Core::UI
