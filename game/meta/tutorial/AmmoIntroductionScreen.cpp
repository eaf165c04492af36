/*
 * Builds the introduction panel as a prefab and fills it for one ammunition when it opens. The
 * template carries a list of entries; OnOpening picks the picture and message from it by
 * identifier, but takes the title from the blueprint's own name key and the reward card from the
 * granted amount. The panel only displays a grant and adds nothing to the inventory itself. Its
 * button is wired in OnCreated and released in OnDestroyed, so that subscription spans openings.
 */
#include "game/meta/tutorial/AmmoIntroductionScreen.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/types/AmmoReward.h"

namespace Game::Core::Tutorial::Ammo::UI {

namespace {

// Returns the rect it was given, so a creation call can be wrapped in it and its result still
// used.
engine::RectTransform* Place(engine::RectTransform* rect, engine::Vector2 position, engine::Vector2 size) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

} // namespace

Lumarth::UIFramework::ScreenInfo AmmoIntroductionScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        auto* screen = root.AddComponent<AmmoIntroductionScreen>();
        screen->_titleText = engine::UiFactory::CreateText("_titleText", rect, "");
        Place(screen->_titleText->rectTransform(), {0.0f, 700.0f}, {900.0f, 120.0f});
        screen->_image = engine::UiFactory::CreateImage("_image", rect);
        Place(screen->_image->rectTransform(), {0.0f, 350.0f}, {600.0f, 400.0f});
        screen->_messageText = engine::UiFactory::CreateText("_messageText", rect, "");
        Place(screen->_messageText->rectTransform(), {0.0f, 50.0f}, {900.0f, 200.0f});
        engine::RectTransform* card = Place(engine::UiFactory::CreateRect("_card", rect), {0.0f, -300.0f}, {460.0f, 360.0f});
        auto* shopCard = card->gameObject()->AddComponent<Meta::Shop::ShopCard>();
        shopCard->_icon = engine::UiFactory::CreateImage("_icon", card);
        shopCard->_countText = engine::UiFactory::CreateText("_countText", card, "");
        shopCard->_nameText = engine::UiFactory::CreateText("_nameText", card, "");
        screen->_card = shopCard;
        screen->_continueButton = engine::UiFactory::CreateButton("_continueButton", rect, "");
        Place(screen->_continueButton->gameObject()->GetComponent<engine::RectTransform>(), {0.0f, -700.0f},
              {400.0f, 120.0f});
        // AmmoId must match the blueprint's Identifier() exactly, since OnOpening compares the two
        // strings. A further ammunition gets its own picture and text by another entry in this
        // list.
        IntroSettings homing;
        homing.AmmoId = "HomingTorpedo";
        homing.Image = engine::Object::Create<engine::Sprite>("ammo_intro_homing_torpedo");
        homing.InfoLocKey = "ammo_tutorial_homing_torpedo_info";
        screen->_settings.push_back(homing);
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

void AmmoIntroductionScreen::OnCreated() {
    if (_continueButton) {
        _subscriptions->Add(_continueButton->onClick.Subscribe([this] { UI_Close(); }));
    }
}

void AmmoIntroductionScreen::OnOpening() {
    // Without properties or a blueprint the screen is left as it stands, the card included.
    const Weapons::AmmoBlueprint* ammo = Properties ? Properties->Ammo : nullptr;
    if (!ammo) {
        return;
    }
    for (const IntroSettings& settings : _settings) {
        // The first matching entry wins. When none matches, the loop simply runs out, and the
        // title and card below are still set.
        if (settings.AmmoId != ammo->Identifier()) {
            continue;
        }
        if (_image) {
            _image->SetSprite(settings.Image.Get());
        }
        if (_messageText) {
            _messageText->SetText(LocaHelper::GetText(settings.InfoLocKey));
        }
        break;
    }
    if (_titleText) {
        // Two lookups: the inner one turns the name key into the ammunition's name, the outer one
        // passes that name as an argument to the title text.
        _titleText->SetText(LocaHelper::GetText(TitleKey, LocaHelper::GetText(ammo->LocalizationKeys().NameKey)));
    }
    if (_card) {
        // An amount of 0 hides the card and 1 is the least that shows it. SetActive runs in both
        // cases, so a card from an earlier opening is hidden again.
        const bool granted = Properties->FreeAmount >= 1;
        _card->gameObject()->SetActive(granted);
        if (granted) {
            // There is no store product behind a free grant, so the card is given a reward built
            // from the identifier and the amount.
            _card->InitializeWithoutProduct(
                std::make_shared<Meta::Shop::AmmoReward>(ammo->Identifier(), Properties->FreeAmount));
        }
    }
}

void AmmoIntroductionScreen::OnDestroyed() {
    _subscriptions->Clear();
}

} // namespace Game::Core::Tutorial::Ammo::UI
