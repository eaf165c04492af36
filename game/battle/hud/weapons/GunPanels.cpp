#include "game/battle/hud/weapons/GunPanels.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/hud/weapons/AmmunitionPanel.h"
#include "game/battle/hud/weapons/CombinedGunPanel.h"
#include "game/battle/hud/weapons/GunFirePanel.h"
#include "game/battle/hud/weapons/LegacyGunPanel.h"
#include "game/battle/hud/weapons/MinimalisticLegacyGunPanel.h"
#include "game/battle/hud/weapons/MinimalisticSeparateVariantOne.h"
#include "game/battle/hud/weapons/MinimalisticSeparateVariantTwo.h"
#include "game/battle/hud/weapons/TwoWayAmmoSwitchCombinedGunPanel.h"
#include "game/battle/hud/weapons/WeaponPanel.h"
#include "game/battle/hud/zoom/NumberView.h"
#include "game/battle/hud/zoom/MechanicZoomPanel.h"
#include "game/battle/hud/zoom/MinimalisticZoomPanel.h"
#include "game/core/ui/ScreenInfo.h"

namespace Game::Core::UI {
namespace {

// Which buttons a panel's layout carries.
enum class Buttons { FireAndOneSwitch, FireAndTwoSwitches, FireOnly, AmmoSwitchOnly, GunSwitchOnly };

Menus::ButtonBase* AddButton(const std::string& name, engine::RectTransform& root, engine::Vector2 position,
                             engine::Vector2 size, const std::string& label) {
    engine::Image* image = engine::UiFactory::CreateImage(name, &root);
    HudViews::Place(image->rectTransform(), position, size);
    auto* button = image->gameObject()->AddComponent<Menus::ButtonBase>();
    engine::Text* text = engine::UiFactory::CreateText(name + "Label", image->rectTransform(), label);
    HudViews::Place(text->rectTransform(), engine::Vector2(0.0f), size);
    text->raycastTarget = false;
    return button;
}

// The panels sit at the bottom right, the thumb's corner: the fire button
// largest, the switches above it.
template <class TPanel> void LayOut(TPanel& panel, engine::RectTransform& root, Buttons buttons) {
    root.SetSizeDelta(engine::Vector2(360.0f, 520.0f));
    const bool fire = buttons == Buttons::FireAndOneSwitch || buttons == Buttons::FireAndTwoSwitches ||
                      buttons == Buttons::FireOnly;
    if (fire) {
        panel.fireButton = AddButton("FireButton", root, engine::Vector2(0.0f, -120.0f), engine::Vector2(240.0f), "");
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

template <class TPanel> Lumarth::UIFramework::ScreenInfo Template(engine::Engine& engine, Buttons buttons) {
    const std::string name(TPanel::TemplateName);
    engine.Prefabs().Register(name, [buttons](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        LayOut(*root.AddComponent<TPanel>(), *rect, buttons);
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
