// The menu's HP widget: hidden until the feature is on and introduced, the
// bar and the heal button by the selected vehicle's stored HP, the heal it
// asks for a granted video, and its registration with the provider.

#include "game/menus/hp/MenuHpWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/health/MorskHealthBarView.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/hp/testing/MenuHpRig.h"

namespace Game::Menus::MenuHpWidget_test {
namespace {

using Testing::MenuHpRig;

bool ButtonShown(const MenuHpWidget& widget) { return widget._adsButton->gameObject()->activeSelf(); }
bool BarAtTop(const MenuHpWidget& widget) {
    return widget._hpView->transform()->localPosition() == widget._hpViewPosTop->localPosition();
}

TEST(MenuHpWidget, StaysHiddenUntilTheFeatureIsOnAndIntroduced) {
    struct Case {
        const char* what;
        bool enabled;
        bool introduced;
        bool shown;
    };
    for (const Case& c : {Case{"off", false, true, false}, Case{"not introduced", true, false, false},
                          Case{"on and introduced", true, true, true}}) {
        MenuHpRig rig;
        rig.config.Enabled = c.enabled;
        rig.store.Introduced = c.introduced;
        rig.Start();
        MenuHpWidget* widget = rig.MakeWidget();
        EXPECT_EQ(widget->gameObject()->activeSelf(), c.shown) << c.what;
        EXPECT_EQ(rig.provider->Widget, widget) << c.what << ": registered either way";
        EXPECT_EQ(widget->HealPercent(), 10) << c.what;
    }
}

TEST(MenuHpWidget, ShowsTheStoredHpAndOffersTheConfiguredHealWhileDamaged) {
    MenuHpRig rig;
    rig.store.Introduced = true;
    rig.store.SetHp("VIISubmarine", 617.0f);
    rig.Start();
    MenuHpWidget* widget = rig.MakeWidget();
    rig.Step();
    EXPECT_EQ(widget->_healText->text(), "10% <sprite name=\"HP\">");
    EXPECT_EQ(widget->_hpView->PreviousHealthValue(), 617);
    EXPECT_FLOAT_EQ(widget->_hpView->_fill->localScale().x, 0.5f);
    EXPECT_TRUE(ButtonShown(*widget));
    EXPECT_TRUE(BarAtTop(*widget)) << "above the button";

    // A granted video asks for the configured heal, which the provider makes
    // and the widget follows: 10 % of 1234 is 123.4, healed 123.
    widget->_adsButton->ReportResult(true);
    EXPECT_FLOAT_EQ(rig.StoredHp(), 740.0f);
    rig.StepSeconds(1.0f);
    EXPECT_EQ(widget->_hpView->PreviousHealthValue(), 740) << "animated to the new value";
    // A video that ended without its reward heals nothing.
    widget->_adsButton->ReportResult(false);
    EXPECT_FLOAT_EQ(rig.StoredHp(), 740.0f);

    // Healed to full: the button goes and the bar moves down into its place.
    rig.store.SetHp("VIISubmarine", 1234.0f);
    rig.bus->Fire(Core::VehicleHpChangedSignal(rig.submarine.get(), 0, 0));
    EXPECT_FALSE(ButtonShown(*widget));
    EXPECT_FALSE(BarAtTop(*widget));
    EXPECT_EQ(widget->_hpView->transform()->localPosition(), widget->_hpViewPosBottom->localPosition());
}

TEST(MenuHpWidget, AHealRewardAtFullHpChangesNothingVisible) {
    MenuHpRig rig;
    rig.store.Introduced = true;
    rig.Start();
    MenuHpWidget* widget = rig.MakeWidget();
    EXPECT_FALSE(ButtonShown(*widget)) << "a vehicle never stored starts at full HP";
    widget->OnRvResult(true);
    EXPECT_FLOAT_EQ(rig.StoredHp(), 1234.0f) << "capped at base HP";
    EXPECT_EQ(rig.hpChanges, std::vector<int32_t>{1234});
    EXPECT_FALSE(ButtonShown(*widget));
}

TEST(MenuHpWidget, ADestroyedWidgetLeavesTheProviderAndHearsNoMore) {
    MenuHpRig rig;
    rig.store.Introduced = true;
    rig.Start();
    MenuHpWidget* widget = rig.MakeWidget();
    engine::Object::Destroy(widget->gameObject());
    rig.Step();
    EXPECT_EQ(rig.provider->Widget, nullptr);
    rig.bus->Fire(Core::VehicleHpChangedSignal(rig.submarine.get(), 0, 0));
    rig.Step();

    // A widget that goes after the project does not reach for the provider.
    MenuHpWidget* late = rig.MakeWidget();
    rig.project.reset();
    engine::Object::Destroy(late->gameObject());
    rig.Step();
}

} // namespace
} // namespace Game::Menus::MenuHpWidget_test
