/*
 * Builds the load-out popup's template in code, then binds and fills it. RegisterTemplate creates
 * the children by name, OnCreated looks them up by the same names, and OnOpening writes the
 * properties into whatever was found. The name strings are the only link between the first two
 * steps, so a child renamed in one place must be renamed in the other. The choice buttons are only
 * wired here; their clicks are handled by whoever fetches them through the three getters.
 */
#include "game/battle/hud/loadout/LoadOutScreen.h"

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
#include "game/battle/hud/loadout/CombinedModePurchaseButton.h"
#include "game/battle/hud/loadout/CombinedPurchaseButtonBase.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/util/text/StringExtensions.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "kit/dotnet/NumberFormat.h"

namespace Game::Core::UI {

namespace {

// Gives null when root has no child of that name, so a missing child leaves its field empty and
// the later `if` checks skip it.
template <class T> T* Field(engine::Transform* root, const char* name) {
    engine::Transform* child = root->Find(name);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

// Puts the three components on the button's own object, because WireSupply fetches them from there
// with GetComponent, and the texts, icon and indicator below it as children, which WireSupply
// finds by name.
void SupplyParts(engine::Button* button, float y) {
    engine::GameObject* object = button->gameObject();
    HudViews::Place(object->GetComponent<engine::RectTransform>(), {0.0f, y}, {700.0f, 180.0f});
    object->AddComponent<CombinedModePurchaseButton>();
    object->AddComponent<AdsButton>();
    object->AddComponent<PurchaseButtonCurrency>();
    engine::UiFactory::CreateText("messageText", object->transform(), "");
    engine::UiFactory::CreateText("priceText", object->transform(), "");
    engine::UiFactory::CreateRect("priceIcon", object->transform());
    engine::UiFactory::CreateRect("adButtonIndicator", object->transform());
}

// Connects what SupplyParts created. The object must already carry AdsButton and
// PurchaseButtonCurrency, since both are used right after being fetched; the named children may be
// missing.
void WireSupply(CombinedModePurchaseButton* supply) {
    if (supply == nullptr) {
        return;
    }
    engine::GameObject* object = supply->gameObject();
    supply->button = object->GetComponent<engine::Button>();
    supply->messageText = Field<engine::Text>(object->transform(), "messageText");
    supply->priceText = Field<engine::Text>(object->transform(), "priceText");
    if (engine::Transform* icon = object->transform()->Find("priceIcon")) {
        supply->priceIcon = icon->gameObject();
    }
    if (engine::Transform* indicator = object->transform()->Find("adButtonIndicator")) {
        supply->adButtonIndicator = indicator->gameObject();
    }
    supply->adsButton = object->GetComponent<AdsButton>();
    // The supply, its ad part and its currency part all refer to the same engine button, so one
    // press reaches whichever of them listens to it.
    supply->adsButton->button = supply->button;
    supply->purchaseButtonPoints = object->GetComponent<PurchaseButtonCurrency>();
    supply->purchaseButtonPoints->button = supply->button;
    supply->purchaseButtonPoints->priceText = supply->priceText;
}

} // namespace

Lumarth::UIFramework::ScreenInfo LoadOutScreen::RegisterTemplate(engine::Engine& engine) {
    engine.Prefabs().Register(TemplateName, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        root.AddComponent<LoadOutScreen>();
        engine::UiFactory::CreateText("rankPointText", rect, "");
        engine::UiFactory::CreateText("body", rect, "");
        engine::UiFactory::CreateImage("tokenImageContainer", rect);
        engine::UiFactory::CreateText("largeTitleText", rect, "");
        engine::UiFactory::CreateText("smallTitleText", rect, "");
        engine::UiFactory::CreateText("hardText", rect, "");
        engine::UiFactory::CreateRect("hardLevelParticles", rect);
        engine::Button* free = engine::UiFactory::CreateButton("freeLoadOutButton", rect);
        free->gameObject()->AddComponent<FreeLoadOutButton>();
        // The three choices stand 225 apart, at -50, -275 and -500; with a height of 180 that
        // leaves a gap of 45 between neighbours.
        HudViews::Place(free->gameObject()->GetComponent<engine::RectTransform>(), {0.0f, -500.0f}, {700.0f, 180.0f});
        engine::UiFactory::CreateText("messageText", free->transform(), "");
        SupplyParts(engine::UiFactory::CreateButton("biggerSupplyButton", rect), -50.0f);
        SupplyParts(engine::UiFactory::CreateButton("generousSupplyButton", rect), -275.0f);
    });
    Lumarth::UIFramework::ScreenInfo info;
    // Get looks the template up by name, so it has to follow the Register call above.
    info.Template = engine.Prefabs().Get(TemplateName);
    info.LoadOnDemand = true;
    return info;
}

// Order matters here: the button fields are found first, WireSupply then fills their parts, and
// only after that is there an adsButton to give a reward type.
void LoadOutScreen::OnCreated() {
    engine::Transform* root = transform();
    rankPointText = Field<engine::Text>(root, "rankPointText");
    body = Field<engine::Text>(root, "body");
    tokenImageContainer = Field<engine::Image>(root, "tokenImageContainer");
    largeTitleText = Field<engine::Text>(root, "largeTitleText");
    smallTitleText = Field<engine::Text>(root, "smallTitleText");
    if (engine::Transform* hard = root->Find("hardText")) {
        hardText = hard->gameObject();
    }
    if (engine::Transform* particles = root->Find("hardLevelParticles")) {
        // The template has one particle object, but the field is a list, and OnOpening switches
        // each entry.
        hardLevelParticles = {particles->gameObject()};
    }
    // The two token sprites are not children of the template; they are created here by name, and
    // OnOpening picks one of them.
    regularTokenSprite = engine::Object::Create<engine::Sprite>("LoadOutRegularToken");
    hadLevelTokenSprite = engine::Object::Create<engine::Sprite>("LoadOutHardLevelToken");
    freeLoadOutButton = Field<FreeLoadOutButton>(root, "freeLoadOutButton");
    if (freeLoadOutButton) {
        freeLoadOutButton->button = freeLoadOutButton->gameObject()->GetComponent<engine::Button>();
        freeLoadOutButton->messageText = Field<engine::Text>(freeLoadOutButton->transform(), "messageText");
    }
    biggerSupplyButton = Field<CombinedModePurchaseButton>(root, "biggerSupplyButton");
    generousSupplyButton = Field<CombinedModePurchaseButton>(root, "generousSupplyButton");
    WireSupply(biggerSupplyButton.Get());
    WireSupply(generousSupplyButton.Get());
    if (biggerSupplyButton && biggerSupplyButton->adsButton) {
        biggerSupplyButton->adsButton->SetRewardType(
            Pellan::PellanKeltaIntegration::EAdsPlacementType::LoadOutBiggerSupplyTorpedo);
    }
    if (generousSupplyButton && generousSupplyButton->adsButton) {
        generousSupplyButton->adsButton->SetRewardType(
            Pellan::PellanKeltaIntegration::EAdsPlacementType::LoadOutGenerousSupplyTorpedo);
    }
}

// The count is passed on as the argument of the localised text. The controller labels the choice
// buttons through this too, so the buttons and the popup's body word an amount the same way.
std::string LoadOutScreen::ButtonText(bool isTorpedo, int32_t count) {
    return LocaHelper::GetText(isTorpedo ? "loadout_popup_torpedoes" : "loadout_popup_shells", count);
}

// Writes both outcomes of each hard or regular choice, so nothing depends on what the popup showed
// before. Without properties it returns early and leaves the fields as they are.
void LoadOutScreen::OnOpening() {
    if (!Properties) {
        return;
    }
    const LoadOutScreenProperties& props = *Properties;
    SetUpgradePoint(props.CurrentRankPoint);
    // The number shown is one above PlayerLevel, so level 8 reads as 9. A FourXMap mission passes
    // an empty string instead, leaving the text without a number.
    const std::string number = props.MissionProgressType == MissionProgressType::FourXMap
                                   ? std::string()
                                   : std::to_string(props.PlayerLevel + 1);
    const std::string numberText = LocaHelper::GetText("main_menu_mission_number", number);
    if (hardText) {
        hardText->SetActive(props.IsHardLevel);
    }
    if (tokenImageContainer) {
        tokenImageContainer->SetSprite(props.IsHardLevel ? hadLevelTokenSprite.Get() : regularTokenSprite.Get());
    }
    if (largeTitleText) {
        // On a hard level the hard mission's title takes the large line and the mission number
        // moves to the small one; otherwise the number is large and the small line is blanked.
        largeTitleText->SetText(props.IsHardLevel ? LocaHelper::GetText("popup_offer_hardMission_title") : numberText);
    }
    if (smallTitleText) {
        smallTitleText->SetText(props.IsHardLevel ? numberText : std::string());
    }
    for (auto& particles : hardLevelParticles) {
        if (particles) {
            particles->SetActive(props.IsHardLevel);
        }
    }
    if (body) {
        // Two lookups are nested: the ammunition phrase for the count is made first and then
        // inserted into the popup's message.
        body->SetText(
            LocaHelper::GetText("loadout_popup_message", ButtonText(props.IsTorpedoType, props.SuggestedTorpedoes)));
    }
}

// Called on opening with the value from the properties, and again by the controller's subscription
// when the balance changes while the popup is up.
void LoadOutScreen::SetUpgradePoint(int64_t points) {
    if (rankPointText) {
        rankPointText->SetText(StringExtensions::ReturnWithUnit(points, 1));
    }
}

// Null when OnCreated found no such child. The controller allows for that: it starts no free
// process then, and a supply process given a null button just waits for cancellation.
CombinedPurchaseButtonBase* LoadOutScreen::CombinedFreeLoadOutButton() {
    return freeLoadOutButton.Get();
}
CombinedModePurchaseButton* LoadOutScreen::BiggerSupplyButton() {
    return biggerSupplyButton.Get();
}
CombinedModePurchaseButton* LoadOutScreen::GenerousSupplyButton() {
    return generousSupplyButton.Get();
}

} // namespace Game::Core::UI
