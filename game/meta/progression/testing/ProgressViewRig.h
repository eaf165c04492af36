/*
 * Puts the real progress views on a canvas over the handlers of ProgressRig, so tests can check
 * what a player would see. Start runs the base rig first, then builds the blueprints, the text
 * table and the canvas; the view makers need all of these. Each maker creates a view under the
 * canvas, hands it its sources and switches it on, and LooksOf and Alpha read the outcome. The
 * canvas keeps the views, and the destructor takes them down with it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/core/services/UIGrayscale.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/meta/progression/BonusProgressView.h"
#include "game/meta/progression/GunProgressView.h"
#include "game/meta/progression/ProgressionsPanel.h"
#include "game/meta/progression/TorpedosProgressView.h"
#include "game/meta/progression/testing/ProgressRig.h"
#include "kit/json/Json.h"

namespace Game::Meta::testing {

// Every text the views show, as "text of <key>".
constexpr const char* ViewTexts = R"({
  "result_screen_ torpedo_unlock_progress": "text of result_screen_ torpedo_unlock_progress",
  "result_screen_ torpedo_unlock_result": "text of result_screen_ torpedo_unlock_result",
  "result_screen_gun_unlock_progress": "text of result_screen_gun_unlock_progress",
  "ammo_five_short": "text of ammo_five_short"})";

// How a torpedo or gun view looks.
struct Looks {
    bool progressBackground;
    bool unlockedBackground;
    float effect;
    bool sliderShown;
};

// The four references are used without a null check, so the view's shared tree must be built
// first.
inline Looks LooksOf(const UnlockProgressViewBase& view) {
    return {view.progressBackground.Get()->activeSelf(), view.unlockedBackground.Get()->activeSelf(),
            view.grayscaleEffect.Get()->EffectAmount(), view.slider.Get()->gameObject()->activeSelf()};
}

// The progress handlers of ProgressRig with the views on a canvas of the same
// engine, the views' texts, and ammunition blueprints whose short name is
// "ammo_<lower-case id>_short" for the ids a test lists before Start. Frames
// of 1/60 s.
class ProgressViewRig : public ProgressRig {
public:
    // Read once in Start, as is `texts`; later changes have no effect.
    std::vector<std::string> blueprintIds;
    std::string texts = ViewTexts;

    // Hides the base's Start, which isn't virtual: a call through a ProgressRig reference would
    // leave the canvas null and the view makers unusable.
    bool Start() {
        if (!ProgressRig::Start()) {
            return false;
        }
        std::vector<std::shared_ptr<Weapons::IObjectBlueprint>> blueprints;
        for (const std::string& id : blueprintIds) {
            auto blueprint = std::make_shared<Weapons::AmmoBlueprint>(id);
            // The whole key is lowered, not just the id: "HeavyTorpedo" gives
            // "ammo_heavytorpedo_short".
            std::string key = "ammo_" + id + "_short";
            for (char& c : key) {
                // tolower is undefined for negative values other than EOF, hence the step through
                // unsigned char.
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            // A failed expectation marks the test as failed but doesn't stop the loop, so the
            // blueprint is added either way.
            EXPECT_TRUE(kit::Json::Populate(R"({"LocalizationKeys": {"ShortNameKey": ")" + key + R"("}})", *blueprint));
            blueprints.push_back(blueprint);
        }
        _blueprints = std::make_unique<Weapons::BlueprintContainer>(blueprints);
        _blueprints->Initialize();
        ammoHandler = std::make_unique<Weapons::AmmoHandler>(*_blueprints);
        table.AddLanguage("EN", texts, "EN.json");
        Core::LocaHelper::UseTable(&table);
        canvas = engine::UiFactory::CreateCanvas("Canvas");
        return true;
    }

    ~ProgressViewRig() {
        // The views leave their handlers while both are still there.
        if (canvas) {
            // Runs in the destructor's body, before any member or the base with its handlers is
            // destroyed.
            engine::Object::DestroyImmediate(canvas->gameObject());
        }
        // The helper was given the address of this rig's own table, which is about to go.
        Core::LocaHelper::UseTable(nullptr);
    }

    TorpedosProgressView* TorpedoView() {
        TorpedosProgressView* view = TorpedosProgressView::Create(canvas->transform());
        // Sources go in before SetActive(true), so the view has its handler by the time it is
        // enabled.
        view->Use(&torpedoes, &rankMap, ammoHandler.get());
        view->gameObject()->SetActive(true);
        return view;
    }
    GunProgressView* GunView() {
        GunProgressView* view = GunProgressView::Create(canvas->transform());
        view->Use(&guns, &rankMap);
        view->gameObject()->SetActive(true);
        return view;
    }
    BonusProgressView* BonusView() {
        BonusProgressView* view = BonusProgressView::Create(canvas->transform());
        view->Use(&bonus, &rankMap);
        view->gameObject()->SetActive(true);
        return view;
    }
    // The panel and its views wired to the handlers, switched on.
    ProgressionsPanel* Panel() {
        ProgressionsPanel* panel = ProgressionsPanel::Create(canvas->transform());
        // The panel's own sources and all three views are wired before the one switch that turns
        // the panel on.
        panel->UseSources(unlock.Sources());
        panel->torpedosProgressView.Get()->Use(&torpedoes, &rankMap, ammoHandler.get());
        panel->gunProgressView.Get()->Use(&guns, &rankMap);
        panel->bonusProgressView.Get()->Use(&bonus, &rankMap);
        panel->gameObject()->SetActive(true);
        return panel;
    }

    // Gives -1 when there is no group, which can't be mistaken for a hidden view's 0. A 0.5 s fade
    // takes about 30 frames of 1/60 s once its delay is over.
    static float Alpha(const engine::Component* view) {
        const auto* group = view->gameObject()->GetComponent<engine::CanvasGroup>();
        return group ? group->alpha() : -1.0f;
    }

    backends::LocalLocalizationTable table;
    // Not owned through this pointer; null until Start succeeds, which is how the destructor knows
    // whether there is anything to destroy.
    engine::Canvas* canvas = nullptr;
    std::unique_ptr<Weapons::AmmoHandler> ammoHandler;

private:
    std::unique_ptr<Weapons::BlueprintContainer> _blueprints;
};

} // namespace Game::Meta::testing
