/*
 * Checks one homing torpedo on both card classes, in five combinations of class, state and name
 * length. Each case initialises a fresh card and compares its id, title, picture name and size,
 * then initialises it again to see that the sprite object stays the same.
 */
#include "game/menus/armory/AmmoInventoryItemViewV2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/menus/armory/AmmoInventoryItemViewV3.h"
#include "kit/json/Json.h"

namespace Game::Menus::AmmoInventoryItemViewV2_test {
namespace {

using ViewState = AmmoInventoryViewState;
using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockType;

// The homing torpedo's names and pictures as its blueprint file has them.
Weapons::AmmoBlueprint Homing() {
    Weapons::AmmoBlueprint blueprint("HomingTorpedo");
    // The shop picture's name differs from the shared one, so a card that took the wrong field
    // would fail the picture check.
    const kit::JsonResult read = kit::Json::Populate(R"({
        "LocalizationKeys": {"NameKey": "ammo_homing", "ShortNameKey": "ammo_homing_short"},
        "RewardsSprites": {"SharedSprite": "HomingTorpedo_Icon", "ShopSprite": "HomingTorpedo_Shop"}})",
                                                     blueprint);
    // EXPECT is used because an ASSERT returns without a value, which does not compile in a
    // function that returns a blueprint.
    EXPECT_TRUE(read.Parsed());
    return blueprint;
}

struct CardRig {
    engine::testing::UiRig ui;
    backends::LocalLocalizationTable texts;

    CardRig() {
        texts.AddLanguage("en", R"({"ammo_homing": "Homing torpedo", "ammo_homing_short": "Homing"})", "test");
        texts.SetLanguage("en");
        Core::LocaHelper::UseTable(&texts);
    }
    // LocaHelper was given a pointer to texts, so it is cleared here, before the member table is
    // destroyed.
    ~CardRig() { Core::LocaHelper::UseTable(nullptr); }
    CardRig(const CardRig&) = delete;
    CardRig& operator=(const CardRig&) = delete;

    // Sets only the title and picture; the references for the count, lock text and views stay
    // empty. The card's rect comes back through cardRect for the size checks.
    template <class TCard> TCard* Make(engine::RectTransform*& cardRect) {
        engine::RectTransform* rect = engine::UiFactory::CreateRect("Card", ui.root());
        auto* card = rect->gameObject()->AddComponent<TCard>();
        card->_titleText = engine::UiFactory::CreateText("_titleText", rect, "");
        card->_torpedoImage = engine::UiFactory::CreateImage("_torpedoImage", rect);
        cardRect = rect;
        return card;
    }
};

TEST(AmmoInventoryItemViewV2, TheCardsShowTheTorpedosPictureAndNameAndTheSizeOfTheirState) {
    struct Case {
        bool v2;
        ViewState state;
        bool fullName;
        const char* title;
        engine::Vector2 size;
    };
    // Differs from both card sizes, so a V3 card must keep 10 by 10 while a V2 card must change.
    const engine::Vector2 untouched(10.0f, 10.0f);
    const engine::Vector2 unlocked(300.0f, 400.0f);
    const engine::Vector2 locked(300.0f, 250.0f);
    // Only Enabled takes the unlocked size: ComingSoon on V2 expects 300 by 250, just as
    // UnlockRequired does. The title follows fullName alone, whatever the state.
    const std::vector<Case> cases = {
        {true, ViewState::Enabled, false, "Homing", unlocked},
        {true, ViewState::UnlockRequired, false, "Homing", locked},
        {true, ViewState::ComingSoon, true, "Homing torpedo", locked},
        {false, ViewState::Enabled, true, "Homing torpedo", untouched},
        {false, ViewState::UnlockRequired, false, "Homing", untouched},
    };
    const Weapons::AmmoBlueprint homing = Homing();
    for (const Case& c : cases) {
        CardRig rig;
        engine::RectTransform* rect = nullptr;
        AmmoInventoryItemViewV3* card = nullptr;
        if (c.v2) {
            auto* v2 = rig.Make<AmmoInventoryItemViewV2>(rect);
            v2->_cardRect = rect;
            v2->_sizeUnlocked = unlocked;
            v2->_sizeLocked = locked;
            card = v2;
        } else {
            card = rig.Make<AmmoInventoryItemViewV3>(rect);
        }
        // Set before Initialize, whose own size would otherwise be overwritten.
        rect->SetSizeDelta(untouched);
        card->_useFullName = c.fullName;
        card->Initialize(homing, c.state, UnlockConfiguration::Create(UnlockType::Rank, 3));
        const std::string what = std::string(c.v2 ? "V2 " : "V3 ") + std::to_string(static_cast<int>(c.state));
        EXPECT_EQ(card->AmmoId(), "HomingTorpedo") << what;
        EXPECT_EQ(card->_titleText->text(), c.title) << what;
        // The next check dereferences the sprite, so a missing one ends the test here instead of
        // crashing it.
        ASSERT_NE(card->_torpedoImage->sprite(), nullptr) << what;
        EXPECT_EQ(card->_torpedoImage->sprite()->name(), "HomingTorpedo_Icon") << what;
        EXPECT_EQ(rect->sizeDelta(), c.size) << what;
        // Initialised again (a rebuild, an unlock), the card keeps one picture.
        engine::Sprite* first = card->_torpedoImage->sprite();
        card->Initialize(homing, c.state, UnlockConfiguration::Create(UnlockType::Rank, 3));
        EXPECT_EQ(card->_torpedoImage->sprite(), first) << what;
    }
}

} // namespace
} // namespace Game::Menus::AmmoInventoryItemViewV2_test
