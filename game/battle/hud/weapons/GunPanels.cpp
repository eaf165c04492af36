#include "game/battle/hud/weapons/GunPanels.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/hud/weapons/AmmunitionPanel.h"
#include "game/battle/hud/weapons/CombinedGunPanel.h"
#include "game/battle/hud/weapons/GunFirePanel.h"
#include "game/battle/hud/weapons/HintBox.h"
#include "game/battle/hud/weapons/LegacyGunPanel.h"
#include "game/battle/hud/weapons/MinimalisticLegacyGunPanel.h"
#include "game/battle/hud/weapons/MinimalisticSeparateVariantOne.h"
#include "game/battle/hud/weapons/MinimalisticSeparateVariantTwo.h"
#include "game/battle/hud/weapons/TwoWayAmmoSwitchCombinedGunPanel.h"
#include "game/battle/hud/weapons/WeaponPanel.h"
#include "game/battle/hud/zoom/NumberView.h"
#include "game/battle/hud/zoom/PhysicalNumberView.h"
#include "game/battle/hud/zoom/MechanicZoomPanel.h"
#include "game/battle/hud/zoom/MinimalisticZoomPanel.h"
#include "game/core/ui/ScreenInfo.h"

namespace Game::Core::UI {
namespace {

// Which buttons a panel's layout carries.
enum class Buttons { FireAndOneSwitch, FireAndTwoSwitches, FireOnly, AmmoSwitchOnly, GunSwitchOnly };

Menus::ButtonBase* AddButton(const std::string& name, engine::RectTransform& root, engine::Vector2 position,
                             engine::Vector2 size, const std::string& label,
                             engine::Color colour = engine::Color(0.25f, 0.4f, 0.55f, 1.0f)) {
    engine::Image* image = engine::UiFactory::CreateImage(name, &root);
    image->SetColor(colour);
    HudViews::Place(image->rectTransform(), position, size);
    auto* button = image->gameObject()->AddComponent<Menus::ButtonBase>();
    engine::Text* text = engine::UiFactory::CreateText(name + "Label", image->rectTransform(), label);
    HudViews::Place(text->rectTransform(), engine::Vector2(0.0f), size);
    text->raycastTarget = false;
    return button;
}

engine::Text* AddLabel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                       engine::Vector2 size, float fontSize) {
    engine::Text* text = engine::UiFactory::CreateText(name, parent, "");
    HudViews::Place(text->rectTransform(), position, size);
    text->SetFontSize(fontSize);
    text->raycastTarget = false;
    return text;
}

engine::Image* AddPicture(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                          engine::Vector2 size) {
    engine::Image* image = engine::UiFactory::CreateImage(name, parent);
    HudViews::Place(image->rectTransform(), position, size);
    image->raycastTarget = false;
    return image;
}

// The views of an ammunition display, left of the switch buttons: the
// picture with the count under it, the name rising above them, the floater
// of rewarded rounds and the hint bubble over everything.
struct AmmoDisplayLayout {
    engine::Text* name = nullptr;
    engine::Image* picture = nullptr;
    Panels::PhysicalNumberView* count = nullptr;
    engine::Text* floater = nullptr;
    HintBox* hint = nullptr;
    engine::Image* indicator = nullptr;
};

AmmoDisplayLayout AddAmmoDisplay(engine::RectTransform& root, bool twoSwitches) {
    AmmoDisplayLayout views;
    const float left = twoSwitches ? -150.0f : -80.0f;
    views.picture = AddPicture("ammoImage", &root, engine::Vector2(left, 170.0f), engine::Vector2(90.0f));
    views.count = Panels::PhysicalNumberView::Create("ammoCountTmp", &root, 3);
    HudViews::Place(engine::RectTransform::Of(views.count->transform()), engine::Vector2(left, 100.0f),
                    engine::RectTransform::Of(views.count->transform())->sizeDelta());
    // The name's height is animated from 150 to 250.
    views.name = AddLabel("ammoNameTmp", &root, engine::Vector2(0.0f, 250.0f), engine::Vector2(320.0f, 48.0f), 36.0f);
    views.floater = AddLabel("floaterText", &root, engine::Vector2(0.0f), engine::Vector2(140.0f, 48.0f), 40.0f);
    views.floater->gameObject()->SetActive(false);
    views.indicator = AddPicture("_newIndicatorImage", &root, engine::Vector2(110.0f, 210.0f), engine::Vector2(28.0f));
    engine::RectTransform* bubble = engine::UiFactory::CreateRect("hintBox", &root);
    HudViews::Place(bubble, engine::Vector2(-20.0f, 330.0f), engine::Vector2(340.0f, 90.0f));
    views.hint = bubble->gameObject()->AddComponent<HintBox>();
    views.hint->hintTmp = AddLabel("hintTmp", bubble, engine::Vector2(0.0f), engine::Vector2(320.0f, 80.0f), 26.0f);
    views.hint->_hintBoxRect = bubble;
    views.hint->_pos_Top = engine::Vector2(-20.0f, 330.0f);
    views.hint->_pos_Bottom = engine::Vector2(-20.0f, 270.0f);
    bubble->gameObject()->SetActive(false);
    return views;
}

// The panels sit at the bottom right, the thumb's corner, clear of the zoom
// slider in the middle: the fire button largest, the switches above it.
template <class TPanel> void LayOut(TPanel& panel, engine::RectTransform& root, Buttons buttons) {
    root.SetAnchors(engine::Vector2(1.0f, 0.0f), engine::Vector2(1.0f, 0.0f));
    root.SetPivot(engine::Vector2(1.0f, 0.0f));
    root.SetSizeDelta(engine::Vector2(360.0f, 520.0f));
    root.SetAnchoredPosition(engine::Vector2(-40.0f, 140.0f));
    const bool fire = buttons == Buttons::FireAndOneSwitch || buttons == Buttons::FireAndTwoSwitches ||
                      buttons == Buttons::FireOnly;
    if (fire) {
        panel.fireButton = AddButton("FireButton", root, engine::Vector2(0.0f, -120.0f), engine::Vector2(240.0f), "",
                                     engine::Color(0.7f, 0.15f, 0.1f, 1.0f));
    }
    if (buttons == Buttons::FireAndOneSwitch || buttons == Buttons::AmmoSwitchOnly ||
        buttons == Buttons::FireAndTwoSwitches) {
        Menus::ButtonBase* next =
            AddButton("AmmoSwitchButton", root, engine::Vector2(60.0f, 160.0f), engine::Vector2(110.0f), ">");
        panel.ammoSwitchButtons.push_back(next);
        if (buttons == Buttons::FireAndTwoSwitches) {
            panel.ammoSwitchButtons.push_back(
                AddButton("AmmoSwitchPreviousButton", root, engine::Vector2(-60.0f, 160.0f), engine::Vector2(110.0f),
                          "<"));
        }
        if (buttons != Buttons::AmmoSwitchOnly) {
            panel.gunSwitchButton = next;
        }
    }
    if (buttons == Buttons::GunSwitchOnly) {
        panel.gunSwitchButton =
            AddButton("GunSwitchButton", root, engine::Vector2(0.0f, 160.0f), engine::Vector2(110.0f), "gun");
    }
}

engine::Text* LabelOf(Menus::ButtonBase* button) {
    return button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// What a panel adds to its buttons; most panels add nothing yet.
template <class TPanel> void LayOutMore(TPanel&, engine::RectTransform&) {}

void LayOutMore(CombinedGunPanel& panel, engine::RectTransform& root) {
    const AmmoDisplayLayout views = AddAmmoDisplay(root, false);
    panel.ammoNameTmp = views.name;
    panel._ammoNameTmpRect = views.name->rectTransform();
    panel.ammoImage = views.picture;
    panel.ammoCountTmp = views.count;
    panel.floaterText = views.floater;
    panel.hintBox = views.hint;
    panel._newIndicatorImage = views.indicator;
    panel._activeSprite = engine::Object::Create<engine::Sprite>("NewAmmoActive", engine::Vector2(28.0f));
    panel._inactiveSprite = engine::Object::Create<engine::Sprite>("NewAmmoInactive", engine::Vector2(28.0f));
    views.indicator->SetSprite(panel._inactiveSprite.Get());
    panel.fireButtonTmp = LabelOf(panel.fireButton.Get());
}

template <class TPanel> Lumarth::UIFramework::ScreenInfo Template(engine::Engine& engine, Buttons buttons) {
    const std::string name(TPanel::TemplateName);
    engine.Prefabs().Register(name, [buttons](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        auto* panel = root.AddComponent<TPanel>();
        LayOut(*panel, *rect, buttons);
        LayOutMore(*panel, *rect);
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: a run that never fights builds none of them.
    info.LoadOnDemand = true;
    return info;
}

} // namespace

std::vector<Lumarth::UIFramework::ScreenInfo> GunPanels::RegisterTemplates(engine::Engine& engine) {
    return {
        Template<LegacyGunPanel>(engine, Buttons::FireAndOneSwitch),
        Template<CombinedGunPanel>(engine, Buttons::FireAndOneSwitch),
        Template<GunFirePanel>(engine, Buttons::FireOnly),
        Template<AmmunitionPanel>(engine, Buttons::AmmoSwitchOnly),
        Template<WeaponPanel>(engine, Buttons::GunSwitchOnly),
        Template<TwoWayAmmoSwitchCombinedGunPanel>(engine, Buttons::FireAndTwoSwitches),
        Template<MinimalisticLegacyGunPanel>(engine, Buttons::FireAndTwoSwitches),
        Template<MinimalisticSeparateVariantOne>(engine, Buttons::FireAndOneSwitch),
        Template<MinimalisticSeparateVariantTwo>(engine, Buttons::FireAndOneSwitch),
        ::ZoomPanelBase::RegisterTemplate<MechanicZoomPanel>(engine, MechanicZoomPanel::TemplateName),
        ::ZoomPanelBase::RegisterTemplate<MinimalisticZoomPanel>(engine, MinimalisticZoomPanel::TemplateName),
    };
}

} // namespace Game::Core::UI
