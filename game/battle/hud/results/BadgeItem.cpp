/*
 * Builds and fills one reward tile, showing a badge with its count, its worth and their product.
 * Create assembles the widgets and wires them into the item, Initialize then dresses it from a
 * config, and PlayFlash runs the shine once Start has found the flasher. Pictures are sprites made
 * by name and kept in a list belonging to the tile, which destroys them along with itself.
 */
#include "game/battle/hud/results/BadgeItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/results/BadgeViewsData.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/menus/common/ButtonMaskedFlasher.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Core::UI {

namespace {

// Switches the whole game object, not just the component, and ignores a widget the tile lacks.
void Show(engine::Component* component, bool shown) {
    if (component) {
        component->gameObject()->SetActive(shown);
    }
}

} // namespace

// Create does not hand the flasher over; it is looked up among the children. A tile without one
// keeps an empty reference, and PlayFlash then does nothing.
void BadgeItem::Start() {
    _state->flashEffect = GetComponentInChildren<Menus::ButtonMaskedFlasher>(true);
}

// Only sprites made by SpriteNamed are in the list. One given to OverwriteCurrency is not, so it
// is left to whoever supplied it.
void BadgeItem::OnDestroy() {
    for (engine::Ref<engine::Sprite>& sprite : _state->sprites) {
        if (sprite) {
            engine::Object::Destroy(sprite.Get());
        }
    }
    _state->sprites.clear();
}

// Returns the tile's sprite of that name, making it on first request, so dressing the tile again
// with the same names adds no duplicates. An empty name gives null, which clears the picture. The
// tile keeps ownership of the result.
engine::Sprite* BadgeItem::SpriteNamed(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    for (const engine::Ref<engine::Sprite>& sprite : _state->sprites) {
        if (sprite && sprite->name() == name) {
            return sprite.Get();
        }
    }
    engine::Sprite* made = engine::Object::Create<engine::Sprite>(name);
    _state->sprites.emplace_back(made);
    return made;
}

void BadgeItem::Initialize(const BadgeViewConfig& config, int count, int point) {
    if (engine::Image* icon = iconImage.Get()) {
        icon->SetSprite(SpriteNamed(config.badgeIcon));
    }
    if (engine::Image* ribbon = ribbonImage.Get()) {
        ribbon->SetSprite(SpriteNamed(config.bannerImage));
    }
    if (engine::Image* currency = currencyImage.Get()) {
        currency->SetSprite(SpriteNamed(config.currencyIcon));
    }
    _badgeType = config.BadgeType;
    if (engine::Text* multiplier = multiplierText.Get()) {
        // A count of 3 at 50 points reads "3 X 50".
        multiplier->SetText(kit::StringFormat::Format("{0} X {1}", count, point));
    }
    if (engine::Text* title = titleText.Get()) {
        const std::string text = LocaHelper::GetText(config.titleLocKey);
        // A mono tile shows its title alone; the others put the count in front.
        title->SetText(config.isMono ? text : kit::StringFormat::Format("{0} {1}", count, text));
    }
    // Without a sum label the product is not worked out: GetSumValue keeps its former value and
    // the mono check below is not reached.
    engine::Text* sum = sumText.Get();
    if (!sum) {
        Show(currencyImage.Get(), false);
        return;
    }
    // In 32 bits, as the tile has always multiplied.
    _sumValue = static_cast<int>(static_cast<unsigned>(count) * static_cast<unsigned>(point));
    if (_sumValue < 1 && config.isMono) {
        gameObject()->SetActive(false);
        return;
    }
    // An ordinary tile with a zero sum stays visible with its title and multiplier, and loses only
    // the sum and currency. The currency also needs an icon name, so that no blank picture
    // appears.
    Show(sum, _sumValue > 0);
    Show(currencyImage.Get(), _sumValue >= 1 && !config.currencyIcon.empty());
    if (_sumValue >= 1) {
        sum->SetText(std::to_string(_sumValue));
    }
}

void BadgeItem::PlayFlash() {
    if (Menus::ButtonMaskedFlasher* flash = _state->flashEffect.Get()) {
        flash->PlayFlash();
    }
}

// Changes the picture only, not whether it is shown. Initialize sets the config's icon again, so
// an override has to come after it.
void BadgeItem::OverwriteCurrency(engine::Sprite* sprite) {
    if (engine::Image* currency = currencyImage.Get()) {
        currency->SetSprite(sprite);
    }
}

BadgeItem* BadgeItem::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::UiFactory::CreateRect("BadgeItem", parent);
    // The tile stays inactive until the last step, so it does not go live with its fields still
    // empty.
    root->gameObject()->SetActive(false);
    root->SetSizeDelta(engine::Vector2(220.0f, 260.0f));
    auto place = [](engine::RectTransform* rect, engine::Vector2 position, engine::Vector2 size) {
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    };
    engine::Image* ribbon = engine::UiFactory::CreateImage("ribbonImage", root);
    place(ribbon->rectTransform(), engine::Vector2(0.0f, 90.0f), engine::Vector2(220.0f, 60.0f));
    engine::Image* icon = engine::UiFactory::CreateImage("iconImage", root);
    place(icon->rectTransform(), engine::Vector2(0.0f, 20.0f), engine::Vector2(120.0f, 120.0f));
    engine::Text* title = engine::UiFactory::CreateText("titleText", root, "");
    place(title->rectTransform(), engine::Vector2(0.0f, 90.0f), engine::Vector2(210.0f, 50.0f));
    engine::Text* multiplier = engine::UiFactory::CreateText("multiplierText", root, "");
    place(multiplier->rectTransform(), engine::Vector2(0.0f, -60.0f), engine::Vector2(210.0f, 40.0f));
    engine::Text* sum = engine::UiFactory::CreateText("sumText", root, "");
    // Taken about their centres, the sum spans -95 to 55 and the currency 58 to 102, so the two
    // sit side by side without overlapping.
    place(sum->rectTransform(), engine::Vector2(-20.0f, -105.0f), engine::Vector2(150.0f, 44.0f));
    engine::Image* currency = engine::UiFactory::CreateImage("currencyImage", root);
    place(currency->rectTransform(), engine::Vector2(80.0f, -105.0f), engine::Vector2(44.0f, 44.0f));
    // None of these should catch the pointer. The list's type is spelled out because the pointers
    // have different types and share only the Graphic base.
    for (engine::Graphic* graphic :
         std::initializer_list<engine::Graphic*>{ribbon, icon, title, multiplier, sum, currency}) {
        graphic->raycastTarget = false;
    }

    // The shine, masked by the tile.
    engine::RectTransform* flashArea = engine::UiFactory::CreateRect("_flashEffect", root);
    place(flashArea, engine::Vector2(0.0f), engine::Vector2(220.0f, 260.0f));
    flashArea->gameObject()->AddComponent<engine::Mask>();
    engine::Image* shine = engine::UiFactory::CreateImage("Shine", flashArea);
    place(shine->rectTransform(), engine::Vector2(0.0f), engine::Vector2(60.0f, 260.0f));
    shine->raycastTarget = false;
    shine->gameObject()->SetActive(false);
    auto* flasher = flashArea->gameObject()->AddComponent<Menus::ButtonMaskedFlasher>();
    // The flasher needs both the area and the shine that starts hidden inside it.
    flasher->_rect = flashArea;
    flasher->_flash = shine->transform();

    auto* item = root->gameObject()->AddComponent<BadgeItem>();
    item->iconImage = icon;
    item->ribbonImage = ribbon;
    item->currencyImage = currency;
    item->multiplierText = multiplier;
    item->titleText = title;
    item->sumText = sum;
    root->gameObject()->SetActive(true);
    return item;
}

} // namespace Game::Core::UI
