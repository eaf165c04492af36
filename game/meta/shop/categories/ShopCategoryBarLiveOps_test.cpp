/*
 * Runs the live-ops category bar over a live-ops shop window built from content files, and checks
 * its buttons, badges, selection and hiding. BarRig lays a shop row, a scroll view, the window and
 * the bar together; an edit function may change the content files first. When the window reports
 * its sections rebuilt, the rig's handler lays the row out again, puts it back to its start and
 * hands it to the bar. The tests then step frames and read the result, because the selection and
 * the destruction of old buttons take effect as frames pass.
 */
#include "game/meta/shop/categories/ShopCategoryBarLiveOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/meta/shop/categories/ShopCategoryBar.h"
#include "game/meta/shop/categories/ShopCategoryButtonLiveOps.h"
#include "game/meta/shop/liveops/ContentHolder.h"
#include "game/meta/shop/liveops/PageView.h"
#include "game/meta/shop/liveops/PageViewOffers.h"
#include "game/meta/shop/liveops/ShopWindow.h"
#include "game/meta/shop/liveops/TakeSizeFromContent.h"
#include "game/meta/shop/liveops/testing/ShopViewRig.h"
#include "game/meta/shop/liveops/types/LiveOpsShopSignals.h"
#include "game/meta/shop/screen/ShopScreenBase.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::Shop::ShopCategoryBarLiveOps_test {
namespace {

using testing::ShopViewRig;

// Only the row: the bar reads its scroll and the base's section formula.
class RowShop final : public ShopScreenBase {};

// With the row's spacing of 40 this puts the starts of neighbouring pages 940 apart, which the
// scroll test relies on to tell them apart.
constexpr float PageWidth = 900.0f;

// A section template 900 wide, with a grid of rows.
template <class T> void RegisterSection(engine::PrefabRegistry& prefabs, const std::string& name) {
    // Each rig registers the same names, so a name that is already there is left as it is. The
    // first registration wins, even if a later call passes another T.
    if (prefabs.Contains(name)) {
        return;
    }
    prefabs.Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(PageWidth, 600.0f));
        // The row is sized from its children's preferred widths, so the page states its width here
        // as well as in its size delta.
        root.AddComponent<engine::LayoutElement>()->SetPreferredWidth(PageWidth);
        auto* section = root.AddComponent<T>();
        engine::RectTransform* grid = engine::UiFactory::CreateRect("Content", root.transform());
        auto* holder = grid->gameObject()->AddComponent<ContentHolder>();
        engine::RectTransform* row = engine::UiFactory::CreateRect("Row", grid);
        row->SetSizeDelta(engine::Vector2(PageWidth, 10.0f));
        row->gameObject()->AddComponent<TakeSizeFromContent>();
        // The sample row is the holder's element and is switched off, so the sample itself does
        // not show in the grid.
        row->gameObject()->SetActive(false);
        holder->element = row->gameObject();
        section->content = holder;
    });
}

// Changes the first match only. A text that is not found fails the test, so that changed content
// cannot quietly turn an edit into nothing. The assertion leaves just this function: the file
// stays as it was and the caller goes on.
void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    // Binary mode keeps the line ends as they are in the file, which matters because some of the
    // searched texts span several lines.
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The same file is opened again below for writing, so the reader lets go of it first; the
    // whole text is already in memory.
    in.close();
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The live-ops window as the row of a shop's scroll view, and the bar over it.
struct BarRig : ShopViewRig {
    // The edit goes to the base, which is complete before this body runs; the body uses its canvas
    // and live rig and needs a current engine.
    explicit BarRig(std::function<void(const std::filesystem::path&)> edit = {}) : ShopViewRig(std::move(edit)) {
        engine::Engine& engine = *engine::Engine::Current();
        RegisterSection<PageView>(engine.Prefabs(), "Test/BarPage");
        RegisterSection<PageViewOffers>(engine.Prefabs(), "Test/BarOffers");
        engine::RectTransform* root = engine::UiFactory::CreateRect("LiveOpsShop", canvas->transform());
        root->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
        shop = root->gameObject()->AddComponent<RowShop>();
        engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("_scrollRect", root, false);
        scroll->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({1080.0f, 1400.0f});
        // Without an elastic edge the scroll stays exactly where a test puts it.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        shop->_scrollRect = scroll;
        engine::RectTransform* content = scroll->content.Get();
        content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(40.0f);
        // The row grows with its pages: five pages of 900 with four gaps of 40 make 4660, far
        // wider than the 1080 view, so there is a distance to scroll.
        content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        window = content->gameObject()->AddComponent<ShopWindow>();
        window->content = content;
        window->pageTemplate = engine.Prefabs().Get("Test/BarPage");
        window->pageOffersTemplate = engine.Prefabs().Get("Test/BarOffers");
        bar = ShopCategoryBarLiveOps::Build(engine, *root, scroll);
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, bus);
        // As the live-ops shop does: the bar is told each time the sections
        // were rebuilt, after the row went back to its start.
        layouts = window->OnPagesUpdated.Subscribe([this] {
            ++layoutPasses;
            // The bar reads the sections' places in OnOpened, so the row has to be laid out and
            // back at its start before that call.
            shop->ForceRebuildScroll();
            shop->ScrollToSection(engine::Vector2(0.0f, 0.0f), false);
            bar->OnOpened(*shop, *window, bus);
        });
        // Comes after the subscription, so that a rebuild set off from here on is heard. The
        // purchase callback answers at once and ignores what is bought.
        window->Init(live.rig->purchases, [](const BuyButtonInfo&, const backends::LiveOpsSlot*,
                                             std::function<void()> answered) { answered(); });
    }
    // Ten frames give the window time to build its sections and report them; the tests check
    // layoutPasses to be sure that it did.
    void Show() {
        window->SetActive(true);
        Step(10);
    }
    // Each button's page, then the pages grouped under it.
    std::vector<std::vector<std::string>> Groups() const {
        std::vector<std::vector<std::string>> groups;
        for (const auto& button : bar->Buttons()) {
            std::vector<std::string> names = {button->PageView()->GetPageName()};
            // Reading the groups also checks that each button is labelled with its own page's
            // name, not with that of a page grouped under it.
            EXPECT_EQ(button->_label->text(), names.front());
            for (const auto& page : button->AdditionalPages()) {
                names.push_back(page->GetPageName());
            }
            groups.push_back(names);
        }
        return groups;
    }
    // Looks at each button's own page and not at the grouped ones: Fleet, grouped under Currency,
    // gives null.
    ShopCategoryButtonLiveOps* ButtonOf(const std::string& pageName) const {
        for (const auto& button : bar->Buttons()) {
            if (button->PageView()->GetPageName() == pageName) {
                return button.Get();
            }
        }
        return nullptr;
    }
    // The place of a page along the scroll, by the formula the bar itself uses. The page must have
    // a button of its own, since the result of ButtonOf is used unchecked.
    float PlaceOf(const std::string& pageName) const {
        return shop->GetNormalizedPositionOfSection(*ButtonOf(pageName)->PageView()->gameObject()->GetComponent<engine::RectTransform>())
            .x;
    }

    RowShop* shop = nullptr;
    ShopWindow* window = nullptr;
    ShopCategoryBarLiveOps* bar = nullptr;
    kit::SignalBus* bus = nullptr;
    int layoutPasses = 0;
    // The handler behind this subscription captures the rig's address, so a rig has to stay where
    // it was built.
    kit::Disposable layouts;
};

const std::string Offers = PageViewOffers::PageName;
// The pages' names in the service's texts.
const std::string Daily = "Daily deals";
const std::string Boxes = "Crates";
const std::string Currency = "Gold hammers";
// Hidden from navigation in the content as it stands, so it shows up below as a grouped page and
// not as a button.
const std::string Fleet = "Fleet";

// With an EndsAt of 0 the offers section is there; with 1000 the cases below expect it to have no
// offers and so no button.
void NoOffers(const std::filesystem::path& content) {
    Replace(content / "Offers.json", "\"EndsAt\": 0", "\"EndsAt\": 1000");
}
// The page stays active, so its section still exists and has to be grouped somewhere. The searched
// text starts at the page's name, because the flag alone would match whichever page comes first.
void DailyHidden(const std::filesystem::path& content) {
    Replace(content / "Store.json", "\"Name\": \"liveops_page_daily\",\n      \"Active\": true,\n      \"HideFromNavigation\": false",
            "\"Name\": \"liveops_page_daily\",\n      \"Active\": true,\n      \"HideFromNavigation\": true");
}

TEST(LiveOpsCategoryBar, AButtonPerNavigableSectionWithTheHiddenOnesUnderTheButtonBefore) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> edit;
        std::vector<std::vector<std::string>> groups;
        std::vector<std::string> badged;  // the buttons whose badge a free slot lights
    };
    // Hiding the daily page moves it under Offers, and its free slot then lights the Offers badge.
    // With the offers gone too, no button stands before it: the page belongs to no group and its
    // free slot lights nothing, which leaves Boxes as the one badge.
    const Case cases[] = {
        {"as shipped", {}, {{Offers}, {Daily}, {Boxes}, {Currency, Fleet}}, {Daily, Boxes}},
        {"the daily page hidden", DailyHidden, {{Offers, Daily}, {Boxes}, {Currency, Fleet}}, {Offers, Boxes}},
        {"no offers", NoOffers, {{Daily}, {Boxes}, {Currency, Fleet}}, {Daily, Boxes}},
        {"no offers and the daily page hidden before any button",
         [](const std::filesystem::path& c) {
             NoOffers(c);
             DailyHidden(c);
         },
         {{Boxes}, {Currency, Fleet}}, {Boxes}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case, since the content is edited before the window is set up.
        BarRig rig(c.edit);
        ASSERT_TRUE(rig.started);
        rig.Show();
        ASSERT_GE(rig.layoutPasses, 1);
        ASSERT_TRUE(rig.bar->Initialized());
        EXPECT_TRUE(rig.bar->gameObject()->activeSelf());
        EXPECT_EQ(rig.Groups(), c.groups);
        // Replaced buttons are destroyed at the end of a frame, so the content's child count
        // matches only after frames have passed.
        EXPECT_EQ(rig.bar->_content->childCount(), static_cast<int>(c.groups.size())) << "the old buttons are gone";
        for (const auto& button : rig.bar->Buttons()) {
            const std::string name = button->PageView()->GetPageName();
            EXPECT_EQ(button->_badge->activeSelf(), std::find(c.badged.begin(), c.badged.end(), name) != c.badged.end())
                << name;
        }
        EXPECT_FLOAT_EQ(rig.bar->_container->localScale().x, ShopCategoryBar::OpenedScale);
    }
}

// The selection is derived from the scroll position alone; a tap moves the scroll and the
// selection comes after it.
TEST(LiveOpsCategoryBar, FollowsTheScrollAndATapOnlyStartsTheScroll) {
    BarRig rig;
    ASSERT_TRUE(rig.started);
    rig.Show();
    ASSERT_EQ(rig.bar->Buttons().size(), 4u);
    EXPECT_EQ(rig.bar->CurrentSection()->GetPageName(), Offers);
    engine::ScrollRect* scroll = rig.shop->_scrollRect.Get();
    // Each page starts 940 further along the row: well apart.
    for (const std::string& page : {Daily, Boxes, Currency}) {
        const float place = rig.PlaceOf(page);
        // Guards the steps below: a place close to 0 would leave no room to stand short of it.
        ASSERT_GT(place, 0.1f) << page;
        // A section counts as reached slightly before its place: 0.005 short still selects it,
        // 0.02 short does not.
        scroll->SetHorizontalNormalizedPosition(place - 0.005f);
        rig.Step(1);
        EXPECT_EQ(rig.bar->CurrentSection()->GetPageName(), page);
        EXPECT_TRUE(rig.ButtonOf(page)->IsSelected());
        scroll->SetHorizontalNormalizedPosition(place - 0.02f);
        rig.Step(1);
        EXPECT_NE(rig.bar->CurrentSection()->GetPageName(), page) << "short of the lead";
    }
    // Back at the start Offers is selected again, so the tap below has a distance to cover.
    scroll->SetHorizontalNormalizedPosition(0.0f);
    rig.Step(1);
    ShopCategoryButtonLiveOps* boxes = rig.ButtonOf(Boxes);
    boxes->_button->onClick.Invoke();
    EXPECT_EQ(rig.bar->CurrentSection()->GetPageName(), Offers) << "the tap does not select";
    // A tween of 0.5 s is 30 frames at 60 a second; three more let it finish and the bar catch up.
    rig.Step(static_cast<int>(ShopScreenBase::ScrollTweenSeconds * 60.0f) + 3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), rig.PlaceOf(Boxes), 1e-4f);
    EXPECT_EQ(rig.bar->CurrentSection()->GetPageName(), Boxes);
    EXPECT_FALSE(boxes->_button->interactable());
    const float before = scroll->horizontalNormalizedPosition();
    // Called directly, because the selected button is not interactable and its onClick is no
    // longer the way in.
    boxes->OnButtonClicked();
    rig.Step(10);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), before) << "the current page's tap scrolls nowhere";
}

TEST(LiveOpsCategoryBar, AnySlotUpdateRefreshesEveryBadgeAndAGoneButtonHearsNothing) {
    BarRig rig;
    ASSERT_TRUE(rig.started);
    ASSERT_NE(rig.bus, nullptr);
    rig.Show();
    ShopCategoryButtonLiveOps* daily = rig.ButtonOf(Daily);
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(daily->_badge->activeSelf());
    for (const auto& button : rig.bar->Buttons()) {
        // All badges are lit by hand first, so the signal has to switch the wrong ones off as well
        // as leave the right ones on.
        button->SetBadgeActive(true);
    }
    // The signal names no slot, yet each badge must be worked out again.
    rig.bus->Fire(ShopSlotWasUpdated{nullptr});
    for (const auto& button : rig.bar->Buttons()) {
        const std::string name = button->PageView()->GetPageName();
        EXPECT_EQ(button->_badge->activeSelf(), name == Daily || name == Boxes) << name;
    }
    // A rebuild replaces every button; the old ones drop their subscription.
    engine::Ref<ShopCategoryButtonLiveOps> old(daily);
    // From the next step on the raw daily pointer is dead; the Ref taken above is what can still
    // be asked.
    rig.bar->Refresh();
    rig.Step(1);
    EXPECT_FALSE(old) << "destroyed at the end of the frame";
    rig.bus->Fire(ShopSlotWasUpdated{nullptr});
    EXPECT_EQ(rig.bar->Buttons().size(), 4u);
    EXPECT_TRUE(rig.ButtonOf(Daily)->_badge->activeSelf());
    // A button without a badge object is skipped.
    rig.ButtonOf(Boxes)->_badge = nullptr;
    // Passes by getting through: the handler must not touch the missing badge.
    rig.bus->Fire(ShopSlotWasUpdated{nullptr});
}

// Offers are removed and the three other pages with buttons are hidden; Fleet is hidden already,
// so no section is left to navigate to.
TEST(LiveOpsCategoryBar, WithNothingToNavigateToItHidesItselfAndSaysSoOnce) {
    BarRig rig([](const std::filesystem::path& c) {
        NoOffers(c);
        for (const char* page : {"liveops_page_daily", "liveops_page_lootboxes", "liveops_page_currency"}) {
            const std::string name = std::string("\"Name\": \"") + page + "\",\n      \"Active\": true,\n      ";
            Replace(c / "Store.json", name + "\"HideFromNavigation\": false", name + "\"HideFromNavigation\": true");
        }
    });
    ASSERT_TRUE(rig.started);
    // Starts before the window is shown, so that the first message is counted.
    kit::LogCapture log;
    rig.Show();
    // Without this check a bar that was never told of any sections would pass for an empty one.
    ASSERT_GE(rig.layoutPasses, 1);
    EXPECT_TRUE(rig.bar->Buttons().empty());
    EXPECT_FALSE(rig.bar->gameObject()->activeSelf());
    // Sends the window through another refresh while the bar is hidden; the message count must
    // stay at one.
    rig.window->Refresh();
    rig.Step(10);
    EXPECT_FALSE(rig.bar->gameObject()->activeSelf());
    EXPECT_EQ(log.CountContaining(ShopCategoryBarLiveOps::EmptyBarLog), 1u);
}

} // namespace
} // namespace Game::Meta::Shop::ShopCategoryBarLiveOps_test
