// The upgrade highlight on a menu model: the fade from part to part on its
// timeline, each switch completing the running fade first, the switch off,
// and the upgrade glow in any category.

#include "game/menus/scene/VehicleUpgradesView.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/containers/SceneContextType.h"
#include "game/menus/scene/MainMenuVehicle.h"
#include "game/menus/scene/testing/MenuSceneRig.h"

namespace Game::Menus::VehicleUpgradesView_test {
namespace {

using Category = VehicleUpgradesView::UpgradeCategory;

// A model's highlight, started, in the meta scene's container.
struct HighlightRig {
    // The Meta context is registered before the first step, because Start looks the container up
    // once to subscribe to the upgrade signal.
    HighlightRig() {
        Core::PKSceneContext::InitSceneContext(scene.meta, Core::SceneContextType::Meta);
        root = engine::GameObject::Create("Model");
        MainMenuVehicle::BuildTemplate(*root, "Alpha");
        view = root->GetComponent<MainMenuVehicle>()->_upgradesView.Get();
        view->_upgradeObjectMat->SetFloat(VehicleUpgradesView::ShaderAlpha, 0.3f);
        scene.Step();
    }
    // The registration is static and would outlast the test. The destructor's body runs before the
    // members are destroyed, so the container is still alive when it is taken out.
    ~HighlightRig() { Core::PKSceneContext::RemoveSceneContext(Core::SceneContextType::Meta); }
    // A copy would remove the context a second time when it is destroyed.
    HighlightRig(const HighlightRig&) = delete;
    HighlightRig& operator=(const HighlightRig&) = delete;

    float Alpha() const { return view->_upgradeObjectMat->GetFloat(VehicleUpgradesView::ShaderAlpha); }
    float GlowPass() const { return view->_upgradeObjectMat->GetFloat(VehicleUpgradesView::ShaderGlowPassVal); }
    engine::Color Shine() const { return view->_shineMat->GetColor(VehicleUpgradesView::ShaderColorMultiplier); }
    bool Torpedo() const { return view->_torpedoUpgradeObject->activeSelf(); }
    bool Core() const { return view->_coreUpgradeObject->activeSelf(); }
    // The gun stays visible throughout, so its highlight is recognised by the material it carries
    // and not by an active flag.
    bool GunHighlighted() const { return view->_gunUpgradeObject->sharedMaterial() == view->_upgradeObjectMat.Get(); }
    engine::Vector3 Glow() const { return view->_glowObject->transform()->position(); }

    Testing::MenuSceneRig scene;
    engine::GameObject* root = nullptr;
    VehicleUpgradesView* view = nullptr;
};

TEST(VehicleUpgradesView, StartsSwitchedOffAndIgnoresRequestsBeforeItsStart) {
    Testing::MenuSceneRig scene;
    engine::GameObject* root = engine::GameObject::Create("Model");
    MainMenuVehicle::BuildTemplate(*root, "Alpha");
    VehicleUpgradesView* view = root->GetComponent<MainMenuVehicle>()->_upgradesView.Get();
    // The scene has not stepped yet, so the view is not active and the request must leave the
    // category as it was.
    view->ActivateUpgradeView(Category::torpedo);
    EXPECT_EQ(view->CurrentCategory(), Category::offFocus) << "not started yet";
    scene.Step();
    EXPECT_FALSE(view->_torpedoUpgradeObject->activeSelf());
    EXPECT_EQ(view->_upgradeObjectMat->GetFloat(VehicleUpgradesView::ShaderAlpha), 0.0f);
    EXPECT_EQ(view->_shineMat->GetColor(VehicleUpgradesView::ShaderColorMultiplier), view->_inactiveColor);
}

TEST(VehicleUpgradesView, APartFadesOutThenTheNextFadesIn) {
    // A time is counted from the request. An alpha of -1 stands for a fade in progress, checked
    // only to lie strictly between 0 and 0.5; a shine alpha of -1 is not checked.
    struct Step {
        float at;
        bool torpedo;
        float alpha;
        float shineAlpha;
        bool glowAtTorpedo;
    };
    HighlightRig rig;
    // Start has set the alpha to 0; a value above 0 is needed for the fade-out to be visible at
    // 0.1 s.
    rig.view->_upgradeObjectMat->SetFloat(VehicleUpgradesView::ShaderAlpha, 0.3f);
    rig.view->ActivateUpgradeView(Category::torpedo);
    EXPECT_TRUE(rig.view->GlowIsActive());
    const engine::Vector3 torpedo = rig.view->_torpedoUpgradeObject->transform()->position();
    // The four times fall in the fade-out (until 0.35 s), the pause, the fade-in (0.85 to 1.35 s)
    // and after its end. At 0.6 s the glow has already moved although the torpedo is still off.
    float now = 0.0f;
    // The shine's alpha runs 1 (shown) to 0 (inactive) and back.
    for (const Step& s : {Step{0.1f, false, -1.0f, -1.0f, false}, Step{0.6f, false, 0.0f, 0.0f, true},
                          Step{1.1f, true, -1.0f, -1.0f, true}, Step{1.5f, true, 0.5f, 1.0f, true}}) {
        SCOPED_TRACE(s.at);
        // The table holds absolute times, so the scene advances by the difference from the last
        // one.
        rig.scene.StepSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(rig.Torpedo(), s.torpedo);
        if (s.alpha >= 0.0f) {
            EXPECT_NEAR(rig.Alpha(), s.alpha, 1e-4f);
        } else {
            EXPECT_GT(rig.Alpha(), 0.0f);
            EXPECT_LT(rig.Alpha(), 0.5f);
        }
        if (s.shineAlpha >= 0.0f) {
            EXPECT_NEAR(rig.Shine().a, s.shineAlpha, 1e-4f);
        }
        EXPECT_EQ(rig.Glow() == torpedo, s.glowAtTorpedo);
    }
    rig.view->ActivateUpgradeView(Category::torpedo);
    rig.scene.Step();
    EXPECT_NEAR(rig.Alpha(), 0.5f, 1e-4f) << "the shown category again: nothing";
}

TEST(VehicleUpgradesView, EachSwitchCompletesTheRunningFadeFirst) {
    HighlightRig rig;
    rig.view->ActivateUpgradeView(Category::torpedo);
    rig.scene.StepSeconds(0.1f);
    // Only 0.1 s of the torpedo's fade has passed. The switch completes it within this call, so
    // the torpedo is on at full alpha before the scene steps again.
    rig.view->ActivateUpgradeView(Category::gun);
    EXPECT_TRUE(rig.Torpedo()) << "the torpedo's fade ran to its end";
    EXPECT_NEAR(rig.Alpha(), 0.5f, 1e-4f);
    EXPECT_FALSE(rig.GunHighlighted());
    // 0.4 s is still inside the gun's 0.5 s wait, so the torpedo stays lit; the next step reaches
    // 0.8 s, past the swap at 0.75 s.
    rig.scene.StepSeconds(0.4f);
    EXPECT_TRUE(rig.Torpedo()) << "the gun's wait comes first";
    rig.scene.StepSeconds(0.4f);
    EXPECT_FALSE(rig.Torpedo());
    EXPECT_TRUE(rig.GunHighlighted());
    EXPECT_EQ(rig.Glow(), rig.view->_gunUpgradeObject->transform()->position());

    rig.scene.StepSeconds(0.1f);
    // The gun's fade stands at 0.9 s of 1.25 s, so the alpha of 0.5 checked below can come only
    // from its completion.
    rig.view->ActivateUpgradeView(Category::torpedo);
    EXPECT_TRUE(rig.GunHighlighted()) << "the gun's fade completed";
    EXPECT_NEAR(rig.Alpha(), 0.5f, 1e-4f);
    // 0.4 s is past the fade-out's end at 0.35 s, where the reset returns the gun's material. One
    // second more passes 1.35 s, where the torpedo is fully lit.
    rig.scene.StepSeconds(0.4f);
    EXPECT_FALSE(rig.GunHighlighted()) << "the gun has its own material again";
    rig.scene.StepSeconds(1.0f);
    EXPECT_TRUE(rig.Torpedo());
    EXPECT_FALSE(rig.Core());

    // Switching off has no fade, so the results are checked without a step in between.
    rig.view->ActivateUpgradeView(Category::offFocus);
    EXPECT_FALSE(rig.view->GlowIsActive());
    EXPECT_FALSE(rig.Torpedo());
    EXPECT_EQ(rig.Alpha(), 0.0f);
    EXPECT_EQ(rig.Shine(), rig.view->_inactiveColor);
}

TEST(VehicleUpgradesView, AnUpgradeGlowsInAnyCategoryUntilTheVisualsGoOff) {
    HighlightRig rig;
    ASSERT_EQ(rig.view->CurrentCategory(), Category::offFocus);
    rig.scene.bus->Fire(Core::UpgradeLvlChangedSignal{});
    // This uses up just the delay, so the value is still 0. After 1.2 s half of the 2 s climb is
    // done, giving 0.25, and 2.7 s lies past its end at 2.2 s.
    rig.scene.StepSeconds(0.2f);
    EXPECT_NEAR(rig.GlowPass(), 0.0f, 1e-3f);
    rig.scene.StepSeconds(1.0f);
    EXPECT_NEAR(rig.GlowPass(), 0.25f, 0.01f) << "linear";
    rig.scene.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(rig.GlowPass(), 0.5f);
    rig.scene.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(rig.GlowPass(), 0.5f) << "it stays";

    rig.scene.bus->Fire(Core::UpgradeLvlChangedSignal{});
    // The second glow is only 0.3 s into its climb here. The reset completes it to 0.5 before
    // writing 0; in the other order 0.5 would remain.
    rig.scene.StepSeconds(0.5f);
    rig.view->SetAllVisualsInactive();
    EXPECT_FLOAT_EQ(rig.GlowPass(), 0.0f) << "the running glow is completed, then switched off";
}

} // namespace
} // namespace Game::Menus::VehicleUpgradesView_test
