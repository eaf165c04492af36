/*
 * Builds the battle's gun panels in code. RegisterTemplates registers a builder for each gun panel
 * type, adds the two zoom panels through their own base, and returns a ScreenInfo for each. A
 * builder switches the root off, places it, adds the panel component and calls the LayOut overload
 * for its type. The overloads share the Add helpers, which create views under the root and return
 * pointers for the layout to store in panel or handler fields. Simpler panels hold their views
 * directly, while the others delegate to handler components on holder objects. A field that a
 * layout does not set keeps its default.
 */
#include "game/battle/hud/weapons/GunPanels.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/hud/weapons/AmmoVisualsHandler.h"
#include "game/battle/hud/weapons/AmmunitionPanel.h"
#include "game/battle/hud/weapons/CombinedGunPanel.h"
#include "game/battle/hud/weapons/FireButtonInteractionsHandler.h"
#include "game/battle/hud/weapons/GunFirePanel.h"
#include "game/battle/hud/weapons/HintBox.h"
#include "game/battle/hud/weapons/LegacyGunPanel.h"
#include "game/battle/hud/weapons/MinimalisticLegacyGunPanel.h"
#include "game/battle/hud/weapons/MinimalisticSeparateVariantOne.h"
#include "game/battle/hud/weapons/MinimalisticSeparateVariantTwo.h"
#include "game/battle/hud/weapons/OneWayAmmoSwitchHandler.h"
#include "game/battle/hud/weapons/SelectionButtonVisualsHandler.h"
#include "game/battle/hud/weapons/SelectionIndexVisualsHandler.h"
#include "game/battle/hud/weapons/SelectionToggleHandler.h"
#include "game/battle/hud/weapons/TwoWayAmmoSwitchCombinedGunPanel.h"
#include "game/battle/hud/weapons/TwoWayAmmoSwitchHandler.h"
#include "game/battle/hud/weapons/WeaponPanel.h"
#include "game/battle/hud/weapons/WeaponSwitchButton.h"
#include "game/battle/hud/weapons/WeaponVisualsHandler.h"
#include "game/battle/hud/zoom/MechanicZoomPanel.h"
#include "game/battle/hud/zoom/MinimalisticZoomPanel.h"
#include "game/battle/hud/zoom/NumberView.h"
#include "game/battle/hud/zoom/PhysicalNumberView.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/ScreenInfo.h"

namespace Game::Core::UI {
namespace {

// The identifiers the selection rows may stand for: every gun and every
// ammunition the game ships.
const std::vector<std::string> ShippedGuns{"TorpedoLauncher", "BraunM2",   "GatlingGun",     "ArtilleryGun",
                                           "FlakGun",         "BombHatch", "StingerLauncher"};
// This list reaches includedItems only through the ammoSelection branch of LayOutOneWay, as the
// gun list does only through the gunSwitch branch. A new weapon or ammunition that should appear
// in a selection has to be added here by its identifier.
const std::vector<std::string> ShippedAmmunition{
    "BasicTorpedo",   "HomingTorpedo",    "GuidedTorpedo",  "HeavyTorpedo",     "DoubleTorpedo",     "TripleTorpedo",
    "ScatteredTorpedo", "7.62x51mmShell", "20.3cmSKC-34Shell", "ExplosiveAAShell", "SimpleBomb",       "StingerRocket"};

const engine::Color SwitchColour(0.25f, 0.4f, 0.55f, 1.0f);
const engine::Color FireColour(0.7f, 0.15f, 0.1f, 1.0f);

// The picture is the button's body: its object carries the ButtonBase, and the label is a child of
// the same size. Callers that need the label later find it through LabelOf, which is why a text is
// created even for an empty label.
Menus::ButtonBase* AddButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                             engine::Vector2 size, const std::string& label, engine::Color colour = SwitchColour) {
    engine::Image* image = engine::UiFactory::CreateImage(name, parent);
    image->SetColor(colour);
    HudViews::Place(image->rectTransform(), position, size);
    auto* button = image->gameObject()->AddComponent<Menus::ButtonBase>();
    engine::Text* text = engine::UiFactory::CreateText(name + "Label", image->rectTransform(), label);
    HudViews::Place(text->rectTransform(), engine::Vector2(0.0f), size);
    // The label covers the whole button. Taking no raycasts, it leaves presses to the picture
    // beneath, which belongs to the object with the button component.
    text->raycastTarget = false;
    return button;
}

engine::Text* AddLabel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                       engine::Vector2 size, float fontSize, const std::string& text = "") {
    engine::Text* label = engine::UiFactory::CreateText(name, parent, text);
    HudViews::Place(label->rectTransform(), position, size);
    label->SetFontSize(fontSize);
    label->raycastTarget = false;
    return label;
}

// Pictures are decoration and take no raycasts, so one that overlaps a button does not swallow its
// presses. AddButton therefore creates its own image and does not go through this helper.
engine::Image* AddPicture(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                          engine::Vector2 size, engine::Color colour = engine::Color::white()) {
    engine::Image* image = engine::UiFactory::CreateImage(name, parent);
    HudViews::Place(image->rectTransform(), position, size);
    image->SetColor(colour);
    image->raycastTarget = false;
    return image;
}

// An object of its own for a behaviour component of the panel: beside the
// buttons, so that hiding a button never switches its component off.
engine::GameObject* AddHolder(const std::string& name, engine::Transform* parent) {
    return engine::UiFactory::CreateRect(name, parent)->gameObject();
}

engine::Text* LabelOf(Menus::ButtonBase* button) {
    // The argument true includes inactive objects in the search. It matters because the labels are
    // looked up while the template root is still switched off.
    return button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Creates the bubble hidden and at its top position. Both positions are stored in the component,
// so a caller wanting a bubble that stays put passes the same point twice, as the gun switch hint
// does with (-20, 430).
HintBox* AddHintBox(const std::string& name, engine::Transform* parent, engine::Vector2 top, engine::Vector2 bottom,
                    const std::string& text = "") {
    engine::RectTransform* bubble = engine::UiFactory::CreateRect(name, parent);
    HudViews::Place(bubble, top, engine::Vector2(340.0f, 90.0f));
    auto* hint = bubble->gameObject()->AddComponent<HintBox>();
    // The text area of 320 by 80 inside the bubble of 340 by 90 leaves a margin of 10 at each side
    // and 5 above and below. Resizing one means resizing the other.
    hint->hintTmp = AddLabel("hintTmp", bubble, engine::Vector2(0.0f), engine::Vector2(320.0f, 80.0f), 26.0f, text);
    hint->_hintBoxRect = bubble;
    hint->_pos_Top = top;
    hint->_pos_Bottom = bottom;
    bubble->gameObject()->SetActive(false);
    return hint;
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
};

// Creates the views only and connects them to nothing. The caller copies the pointers into its own
// fields, a panel's or an AmmoVisualsHandler's, so both kinds of panel share one arrangement.
AmmoDisplayLayout AddAmmoDisplay(engine::RectTransform& root, bool twoSwitches) {
    AmmoDisplayLayout views;
    // A second switch button sits at x -60, so the picture and its count move 70 units further
    // left, from -80 to -150. The name, the floater and the hint keep their places in both
    // arrangements.
    const float left = twoSwitches ? -150.0f : -80.0f;
    views.picture = AddPicture("ammoImage", &root, engine::Vector2(left, 170.0f), engine::Vector2(90.0f));
    views.count = Panels::PhysicalNumberView::Create("ammoCountTmp", &root, 3);
    // Passing the view's own size back keeps the dimensions it was created with, so this call
    // changes only its position.
    HudViews::Place(engine::RectTransform::Of(views.count->transform()), engine::Vector2(left, 100.0f),
                    engine::RectTransform::Of(views.count->transform())->sizeDelta());
    // The name's height is animated from 150 to 250.
    views.name = AddLabel("ammoNameTmp", &root, engine::Vector2(0.0f, 250.0f), engine::Vector2(320.0f, 48.0f), 36.0f);
    views.floater = AddLabel("floaterText", &root, engine::Vector2(0.0f), engine::Vector2(140.0f, 48.0f), 40.0f);
    // The floater starts hidden, since there is nothing to announce until rounds are rewarded.
    views.floater->gameObject()->SetActive(false);
    views.hint = AddHintBox("hintBox", &root, engine::Vector2(-20.0f, 330.0f), engine::Vector2(-20.0f, 270.0f));
    return views;
}

// The panels sit at the bottom right, the thumb's corner, clear of the zoom
// slider in the middle: the fire button largest, the switches above it.
void PlaceRoot(engine::RectTransform& root) {
    root.SetAnchors(engine::Vector2(1.0f, 0.0f), engine::Vector2(1.0f, 0.0f));
    root.SetPivot(engine::Vector2(1.0f, 0.0f));
    root.SetSizeDelta(engine::Vector2(360.0f, 520.0f));
    root.SetAnchoredPosition(engine::Vector2(-40.0f, 140.0f));
}

// The button starts with an empty text, which the layouts pass on as fireButtonTmp. GunFirePanel,
// for one, fills it with the translated fire text at each opening.
Menus::ButtonBase* AddFireButton(engine::RectTransform& root) {
    return AddButton("FireButton", &root, engine::Vector2(0.0f, -120.0f), engine::Vector2(240.0f), "", FireColour);
}
// The two switches are 110 wide and their centres 120 apart, at x 60 and -60, which leaves a gap
// of 10 between them. Other buttons placed at (-60, 160) take the spot of the previous switch, so
// a layout can use only one of the two.
Menus::ButtonBase* AddNextSwitch(engine::RectTransform& root) {
    return AddButton("AmmoSwitchButton", &root, engine::Vector2(60.0f, 160.0f), engine::Vector2(110.0f), ">");
}
Menus::ButtonBase* AddPreviousSwitch(engine::RectTransform& root) {
    return AddButton("AmmoSwitchPreviousButton", &root, engine::Vector2(-60.0f, 160.0f), engine::Vector2(110.0f), "<");
}

// The fire button of the component-built panels, with the purchase button
// beside it (hidden until the ammunition runs out) when `purchase`.
FireButtonInteractionsHandler* AddFireInteractions(engine::RectTransform& root, bool displayFireText, bool purchase) {
    Menus::ButtonBase* fire = AddFireButton(root);
    auto* handler = AddHolder("FireButtonInteractions", &root)->AddComponent<FireButtonInteractionsHandler>();
    handler->FireButton = fire;
    handler->fireButtonTmp = LabelOf(fire);
    handler->displayFireText = displayFireText;
    if (purchase) {
        Menus::ButtonBase* buy =
            AddButton("AmmoPurchaseButton", &root, engine::Vector2(-150.0f, -60.0f), engine::Vector2(60.0f), "+");
        buy->gameObject()->SetActive(false);
        handler->ammoPurchaseButton = buy;
    }
    return handler;
}

// One handler drives one button in one direction. A two-way switch is therefore two of these, with
// `next` true for one and false for the other, joined by a TwoWayAmmoSwitchHandler. The holder
// name is a parameter so that the two stay distinguishable under the same root.
OneWayAmmoSwitchHandler* AddOneWay(const std::string& holder, engine::RectTransform& root, Menus::ButtonBase* button,
                                   bool next) {
    auto* handler = AddHolder(holder, &root)->AddComponent<OneWayAmmoSwitchHandler>();
    handler->AmmunitionChangeButton = button;
    handler->switchToNext = next;
    handler->shouldDisableButton = true;
    return handler;
}

// Connects the display views to a handler and adds one of two indicators for new ammunition at the
// same spot. The indicator type and the fields filled must agree: SpriteChange gets an image and
// two sprites, ToggleGo gets an object to switch on and off.
AmmoVisualsHandler* AddAmmoVisuals(engine::RectTransform& root, bool twoSwitches, bool spriteIndicator) {
    const AmmoDisplayLayout views = AddAmmoDisplay(root, twoSwitches);
    auto* visuals = AddHolder("AmmoVisuals", &root)->AddComponent<AmmoVisualsHandler>();
    visuals->ammoNameTmp = views.name;
    visuals->ammoNameTmpRect = views.name->rectTransform();
    visuals->ammoImage = views.picture;
    visuals->ammoCountView = views.count;
    visuals->floaterText = views.floater;
    visuals->hintBox = views.hint;
    if (spriteIndicator) {
        visuals->newAmmoIndicatorType = AmmoVisualsHandler::NewAmmoIndicatorType::SpriteChange;
        engine::Image* indicator =
            AddPicture("newIndicatorImage", &root, engine::Vector2(110.0f, 210.0f), engine::Vector2(28.0f));
        visuals->newIndicatorImage = indicator;
        // The two sprites are created without any picture data here, only with a name and the
        // indicator's size of 28.
        visuals->activeSprite = engine::Object::Create<engine::Sprite>("NewAmmoActive", engine::Vector2(28.0f));
        visuals->inactiveSprite = engine::Object::Create<engine::Sprite>("NewAmmoInactive", engine::Vector2(28.0f));
        // The sprite-changing indicator stays visible throughout and starts with the inactive
        // sprite, whereas the other kind starts as a hidden object.
        indicator->SetSprite(visuals->inactiveSprite.Get());
    } else {
        visuals->newAmmoIndicatorType = AmmoVisualsHandler::NewAmmoIndicatorType::ToggleGo;
        engine::Image* indicator = AddPicture("newAmmoIndicatorGo", &root, engine::Vector2(110.0f, 210.0f),
                                              engine::Vector2(28.0f), engine::Color(1.0f, 0.8f, 0.2f, 1.0f));
        indicator->gameObject()->SetActive(false);
        visuals->newAmmoIndicatorGo = indicator->gameObject();
    }
    return visuals;
}

// The selection mark of a switch button and, below it, the row of dots.
void AddSelection(engine::RectTransform& root, Menus::ButtonBase* button,
                  SelectionButtonVisualsHandler::SelectionButtonType type, const std::vector<std::string>& items,
                  engine::Vector2 dotsAt) {
    // This holder is a child of the button and not of the root, so the mark moves and disappears
    // together with its button. The dots and the visuals handler below are children of the root
    // and do not.
    auto* mark = AddHolder("SelectionMark", button->transform())->AddComponent<SelectionToggleHandler>();
    // The yellow and grey bars have the same place and size, so showing one in place of the other
    // looks like a change of colour.
    engine::Image* selected = AddPicture("selectedGroup", mark->transform(), engine::Vector2(0.0f, -60.0f),
                                         engine::Vector2(90.0f, 8.0f), engine::Color(1.0f, 0.8f, 0.2f, 1.0f));
    engine::Image* unselected = AddPicture("unSelectedGroup", mark->transform(), engine::Vector2(0.0f, -60.0f),
                                           engine::Vector2(90.0f, 8.0f), engine::Color(0.4f, 0.4f, 0.4f, 1.0f));
    mark->selectedGroup = selected->gameObject();
    mark->unSelectedGroup = unselected->gameObject();

    engine::RectTransform* row = engine::UiFactory::CreateRect("indexVisualsLayoutGroup", &root);
    HudViews::Place(row, dotsAt, engine::Vector2(160.0f, 16.0f));
    row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(6.0f);
    auto* dots = AddHolder("SelectionDots", &root)->AddComponent<SelectionIndexVisualsHandler>();
    dots->indexVisualsLayoutGroup = row;
    // The dot is a pattern for the index handler and is kept under the root, outside the row, so
    // that the layout group does not count it as an entry. It uses the same toggle component as
    // the button's mark, with yellow for selected and grey for not.
    auto* dot = AddHolder("DotTemplate", &root)->AddComponent<SelectionToggleHandler>();
    // The holder gets the same 14 units as its pictures, so its rectangle matches what is seen.
    engine::RectTransform::Of(dot->transform())->SetSizeDelta(engine::Vector2(14.0f));
    dot->selectedGroup = AddPicture("selectedGroup", dot->transform(), engine::Vector2(0.0f), engine::Vector2(14.0f),
                                    engine::Color(1.0f, 0.8f, 0.2f, 1.0f))
                             ->gameObject();
    dot->unSelectedGroup = AddPicture("unSelectedGroup", dot->transform(), engine::Vector2(0.0f),
                                      engine::Vector2(14.0f), engine::Color(0.4f, 0.4f, 0.4f, 1.0f))
                               ->gameObject();
    // Hidden because the pattern itself is not one of the row's dots.
    dot->gameObject()->SetActive(false);
    dots->indexTemplate = dot;

    // The handler goes in last because it needs the mark and the dots, both finished by now. Its
    // type and items must belong together: Ammo with the ammunition list, Weapon with the gun
    // list.
    auto* handler = AddHolder("SelectionVisuals", &root)->AddComponent<SelectionButtonVisualsHandler>();
    handler->buttonType = type;
    handler->selectionToggleHandler = mark;
    handler->selectionIndexVisualsHandler = dots;
    handler->includedItems = items;
}

// Each panel's layout. Templates are switched off while they are built and
// stay so: a panel's components wake when it first opens, in the mission,
// not while the layer makes it.
void LayOut(CombinedGunPanel& panel, engine::RectTransform& root) {
    panel.fireButton = AddFireButton(root);
    Menus::ButtonBase* next = AddNextSwitch(root);
    panel.ammoSwitchButtons.push_back(next);
    // One button serves both as ammunition switch and as gun switch, so moving, hiding or
    // restyling it affects both uses.
    panel.gunSwitchButton = next;
    const AmmoDisplayLayout views = AddAmmoDisplay(root, false);
    panel.ammoNameTmp = views.name;
    panel._ammoNameTmpRect = views.name->rectTransform();
    panel.ammoImage = views.picture;
    panel.ammoCountTmp = views.count;
    panel.floaterText = views.floater;
    panel.hintBox = views.hint;
    engine::Image* indicator =
        AddPicture("_newIndicatorImage", &root, engine::Vector2(110.0f, 210.0f), engine::Vector2(28.0f));
    panel._newIndicatorImage = indicator;
    panel._activeSprite = engine::Object::Create<engine::Sprite>("NewAmmoActive", engine::Vector2(28.0f));
    panel._inactiveSprite = engine::Object::Create<engine::Sprite>("NewAmmoInactive", engine::Vector2(28.0f));
    indicator->SetSprite(panel._inactiveSprite.Get());
    // The label is found through the button, so this line has to follow the assignment of
    // fireButton.
    panel.fireButtonTmp = LabelOf(panel.fireButton.Get());
}

// Only the fire button is created. The gun switch reference and the list of ammunition switches
// inherited from GunPanelScreen stay empty, so LiveAmmoSwitchButtons returns an empty list for
// this panel.
void LayOut(GunFirePanel& panel, engine::RectTransform& root) {
    panel.fireButton = AddFireButton(root);
    panel.fireButtonTmp = LabelOf(panel.fireButton.Get());
}

// The ammunition part of the three separate panels: one switch and the display, with the inherited
// fireButton left empty. It has two indicators, a yellow one near the switch and a green one above
// the picture, and both start hidden.
void LayOut(AmmunitionPanel& panel, engine::RectTransform& root) {
    panel.ammoSwitchButtons.push_back(AddNextSwitch(root));
    const AmmoDisplayLayout views = AddAmmoDisplay(root, false);
    panel.ammoNameTmp = views.name;
    panel.ammoImage = views.picture;
    panel.ammoCountTmp = views.count;
    panel.floaterText = views.floater;
    panel.hintBox = views.hint;
    engine::Image* newType = AddPicture("newAmmoTypeIndicator", &root, engine::Vector2(110.0f, 210.0f),
                                        engine::Vector2(28.0f), engine::Color(1.0f, 0.8f, 0.2f, 1.0f));
    newType->gameObject()->SetActive(false);
    panel.newAmmoTypeIndicator = newType->gameObject();
    engine::Image* described = AddPicture("newAmmoIndicator", &root, engine::Vector2(-80.0f, 215.0f),
                                          engine::Vector2(24.0f), engine::Color(0.3f, 0.9f, 0.4f, 1.0f));
    described->gameObject()->SetActive(false);
    panel.newAmmoIndicator = described->gameObject();
}

// The weapon part of the separate panels, with the gun switch directly above the weapon picture.
// Neither the fire button nor any ammunition switch is set.
void LayOut(WeaponPanel& panel, engine::RectTransform& root) {
    panel.gunSwitchButton =
        AddButton("GunSwitchButton", &root, engine::Vector2(0.0f, 160.0f), engine::Vector2(110.0f), "gun");
    panel._weaponImage = AddPicture("_weaponImage", &root, engine::Vector2(0.0f, 60.0f), engine::Vector2(160.0f, 80.0f));
}

// Shared by three panels that differ in two flags. LegacyGunPanel passes false for both and gets
// the sprite-changing indicator and no selection marks. Variant one sets ammoSelection and gets
// the toggled indicator with a mark and dots on the ammunition switch. Variant two sets gunSwitch
// and keeps the sprite-changing indicator, but adds a weapon button with its own mark and dots.
// The template works on any panel type that has the fields assigned here.
template <class TPanel> void LayOutOneWay(TPanel& panel, engine::RectTransform& root, bool ammoSelection,
                                          bool gunSwitch) {
    FireButtonInteractionsHandler* fire = AddFireInteractions(root, true, true);
    panel.fireButtonInteractionsHandler = fire;
    panel.fireButton = fire->FireButton;
    Menus::ButtonBase* next = AddNextSwitch(root);
    panel.oneWayAmmoSwitchHandler = AddOneWay("AmmoSwitch", root, next, true);
    panel.gunSwitchButton = next;
    panel.ammoSwitchButtons.push_back(next);
    // The indicator depends on the selection row: a panel with ammunition dots gets the object
    // that is switched on and off, a panel without them gets the changing sprite.
    AddAmmoVisuals(root, false, /*spriteIndicator=*/!ammoSelection);
    if (ammoSelection) {
        AddSelection(root, next, SelectionButtonVisualsHandler::SelectionButtonType::Ammo, ShippedAmmunition,
                     engine::Vector2(60.0f, 90.0f));
    }
    if (gunSwitch) {
        Menus::ButtonBase* guns =
            AddButton("WeaponSwitchButton", &root, engine::Vector2(-60.0f, 160.0f), engine::Vector2(110.0f), "gun");
        auto* switcher = AddHolder("WeaponSwitch", &root)->AddComponent<WeaponSwitchButton>();
        switcher->WeaponChangeButton = guns;
        switcher->shouldDisableButton = true;
        AddSelection(root, guns, SelectionButtonVisualsHandler::SelectionButtonType::Weapon, ShippedGuns,
                     engine::Vector2(-60.0f, 90.0f));
    }
}

// The minimalistic flag turns four things at once: it drops the fire text, the purchase button and
// the animated name on a weapon switch, and it selects the minimalistic sprites.
// MinimalisticLegacyGunPanel passes true, TwoWayAmmoSwitchCombinedGunPanel false.
template <class TPanel> void LayOutTwoWay(TPanel& panel, engine::RectTransform& root, bool minimalistic) {
    FireButtonInteractionsHandler* fire = AddFireInteractions(root, !minimalistic, !minimalistic);
    panel.fireButtonInteractionsHandler = fire;
    panel.fireButton = fire->FireButton;
    Menus::ButtonBase* next = AddNextSwitch(root);
    Menus::ButtonBase* previous = AddPreviousSwitch(root);
    auto* pair = AddHolder("AmmoSwitch", &root)->AddComponent<TwoWayAmmoSwitchHandler>();
    pair->nextAmmunitionButton = AddOneWay("NextAmmoSwitch", root, next, true);
    pair->previousAmmunitionButton = AddOneWay("PreviousAmmoSwitch", root, previous, false);
    panel.twoWayAmmoSwitchHandler = pair;
    panel.gunSwitchButton = next;
    // The next button goes in first and the previous one second, and LiveAmmoSwitchButtons keeps
    // that order for those that exist.
    panel.ammoSwitchButtons.push_back(next);
    panel.ammoSwitchButtons.push_back(previous);
    AmmoVisualsHandler* visuals = AddAmmoVisuals(root, true, true);
    visuals->useMinimalisticSprites = minimalistic;
    visuals->playWeaponSwitchTextAnim = !minimalistic;
    auto* gunHint = AddHolder("GunSwitchHint", &root)->AddComponent<WeaponVisualsHandler>();
    // The bubble hangs 100 units above the top position of the ammunition hint, 430 against 330.
    // Being 90 high, the two leave 10 units between them when both are shown.
    gunHint->hintBox = AddHintBox("gunSwitchHintBox", &root, engine::Vector2(-20.0f, 430.0f),
                                  engine::Vector2(-20.0f, 430.0f), "tutorial_gun_switch_description");
}

void LayOut(LegacyGunPanel& panel, engine::RectTransform& root) { LayOutOneWay(panel, root, false, false); }
void LayOut(MinimalisticSeparateVariantOne& panel, engine::RectTransform& root) {
    LayOutOneWay(panel, root, true, false);
}
void LayOut(MinimalisticSeparateVariantTwo& panel, engine::RectTransform& root) {
    LayOutOneWay(panel, root, false, true);
}
void LayOut(TwoWayAmmoSwitchCombinedGunPanel& panel, engine::RectTransform& root) { LayOutTwoWay(panel, root, false); }
void LayOut(MinimalisticLegacyGunPanel& panel, engine::RectTransform& root) { LayOutTwoWay(panel, root, true); }

// The overload of LayOut is chosen by the panel type at compile time. A new panel's overload must
// be declared above this template, because argument-dependent lookup does not search the unnamed
// namespace. TemplateName is the registry key, so two panels with the same name would collide.
template <class TPanel> Lumarth::UIFramework::ScreenInfo Template(engine::Engine& engine) {
    const std::string name(TPanel::TemplateName);
    // The builder captures nothing, so it holds no reference to this function's locals and can be
    // run after the function has returned.
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        // Switching the root off has to come before the first AddComponent, or components would be
        // added to an active object. The RectTransform follows next, because both PlaceRoot and
        // LayOut work on it.
        root.SetActive(false);
        auto* rect = root.AddComponent<engine::RectTransform>();
        PlaceRoot(*rect);
        LayOut(*root.AddComponent<TPanel>(), *rect);
    });
    Lumarth::UIFramework::ScreenInfo info;
    // The template can be fetched only after Register has stored it under this name.
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: a run that never fights builds none of them.
    info.LoadOnDemand = true;
    return info;
}

} // namespace

// All alternatives are registered regardless of the configuration. Which gun panel is active is
// asked later, in GunPanelScreen::TestActive, so a changed choice needs no new registration. The
// braced list is evaluated from left to right, so registration happens in the order written, which
// is also the order of the result. A gun panel that is missing from this list gets no template
// here.
std::vector<Lumarth::UIFramework::ScreenInfo> GunPanels::RegisterTemplates(engine::Engine& engine) {
    return {
        Template<LegacyGunPanel>(engine),
        Template<CombinedGunPanel>(engine),
        Template<GunFirePanel>(engine),
        Template<AmmunitionPanel>(engine),
        Template<WeaponPanel>(engine),
        Template<TwoWayAmmoSwitchCombinedGunPanel>(engine),
        Template<MinimalisticLegacyGunPanel>(engine),
        Template<MinimalisticSeparateVariantOne>(engine),
        Template<MinimalisticSeparateVariantTwo>(engine),
        ::ZoomPanelBase::RegisterTemplate<MechanicZoomPanel>(engine, MechanicZoomPanel::TemplateName),
        ::ZoomPanelBase::RegisterTemplate<MinimalisticZoomPanel>(engine, MinimalisticZoomPanel::TemplateName),
    };
}

} // namespace Game::Core::UI
