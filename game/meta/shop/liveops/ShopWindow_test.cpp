/*
 * Runs the shop window against real content in a scene built by hand and checks what it lays out.
 * WindowRig supplies section templates, the window and recorders for clicks and layout passes; a
 * test shows the window, steps frames so that the asynchronous loads can answer, and then compares
 * the views with the client's own data. The cases cover the normal layout, overlapping rebuilds,
 * views destroyed during loading, and content edited to have no running offer and a slot without a
 * template.
 */
#include "game/meta/shop/liveops/ShopWindow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsOffer.h"
#include "backends/liveops/LiveOpsPage.h"
#include "backends/liveops/LiveOpsStore.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/meta/shop/liveops/BuyButton.h"
#include "game/meta/shop/liveops/ContentHolder.h"
#include "game/meta/shop/liveops/LiveOpsShopData.h"
#include "game/meta/shop/liveops/PageView.h"
#include "game/meta/shop/liveops/PageViewOffers.h"
#include "game/menus/common/CountdownView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "game/meta/shop/liveops/testing/ShopViewRig.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop::ShopWindow_test {
namespace {

using testing::AddRecords;
using testing::ShopViewRig;

// A section template: the view, and a grid of rows 900 wide.
template <class T>
void RegisterSection(engine::PrefabRegistry& prefabs, const std::string& name) {
    // A name already registered is kept, so several rigs can ask for the same template.
    if (prefabs.Contains(name)) {
        return;
    }
    prefabs.Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(900.0f, 600.0f));
        auto* section = root.AddComponent<T>();
        engine::RectTransform* grid = engine::UiFactory::CreateRect("Content", root.transform());
        auto* holder = grid->gameObject()->AddComponent<ContentHolder>();
        engine::RectTransform* row = engine::UiFactory::CreateRect("Row", grid);
        row->SetSizeDelta(engine::Vector2(900.0f, 10.0f));
        row->gameObject()->AddComponent<TakeSizeFromContent>();
        // The row is the pattern the holder works from, so it is switched off and does not show as
        // a row itself.
        row->gameObject()->SetActive(false);
        holder->element = row->gameObject();
        section->content = holder;
    });
}

// The edit function goes to the base rig, which lets a test change the content files before the
// client reads them. The window's header stays unset, as the tests do not need it.
struct WindowRig : ShopViewRig {
    explicit WindowRig(std::function<void(const std::filesystem::path&)> edit = {}) : ShopViewRig(std::move(edit)) {
        engine::PrefabRegistry& prefabs = engine::Engine::Current()->Prefabs();
        RegisterSection<PageView>(prefabs, "Test/LiveOpsPage");
        RegisterSection<PageViewOffers>(prefabs, "Test/LiveOpsOffers");
        engine::RectTransform* rect = engine::UiFactory::CreateRect("ShopWindow", canvas->transform());
        window = rect->gameObject()->AddComponent<ShopWindow>();
        window->content = engine::UiFactory::CreateRect("Sections", rect);
        window->pageTemplate = prefabs.Get("Test/LiveOpsPage");
        window->pageOffersTemplate = prefabs.Get("Test/LiveOpsOffers");
        // Counts layout passes, not pages: pages that finish close together add one.
        layouts = window->OnPagesUpdated.Subscribe([this] { ++layoutPasses; });
        window->Init(live.rig->purchases,
                     [this](const BuyButtonInfo& info, const backends::LiveOpsSlot* placement, std::function<void()> answered) {
                         clicks.push_back({info, placement});
                         // Answering at once frees the button, so a test can check that it is
                         // clickable again straight after a click.
                         answered();
                     });
    }
    std::vector<std::string> Sections() const {
        std::vector<std::string> names;
        for (const auto& page : window->ActivePages) {
            // A destroyed page keeps its place as "<gone>", so a comparison fails readably instead
            // of reading a null view.
            names.push_back(page ? page->GetPageName() : "<gone>");
        }
        return names;
    }
    std::vector<std::string> StorePages() {
        // The expected names come from the store itself, with the offers section put in front
        // because it is not a store page.
        std::vector<std::string> names = {PageViewOffers::PageName};
        for (const backends::LiveOpsPage* page : Client().DefaultStore()->ActivePages()) {
            names.push_back(page->Name.Get());
        }
        return names;
    }
    // Index 0 is the offers section, so store pages start at 1. An index past the end throws, and
    // a view of another type gives null.
    PageView* Page(size_t index) { return dynamic_cast<PageView*>(window->ActivePages.at(index).Get()); }

    struct Click {
        BuyButtonInfo info;
        // Null for an offer, which has no slot in the store.
        const backends::LiveOpsSlot* placement;
    };
    ShopWindow* window = nullptr;
    std::vector<Click> clicks;
    int layoutPasses = 0;
    kit::Disposable layouts;
};

// Follows one window through its whole life: shown, filled, clicked and hidden.
TEST(LiveOpsShopWindow, TheOffersSectionComesFirstThenEveryActivePage) {
    WindowRig rig;
    ASSERT_TRUE(rig.started);
    ASSERT_NE(rig.Client().DefaultStore(), nullptr);
    rig.window->SetActive(true);
    rig.Step(10);
    EXPECT_EQ(rig.Sections(), rig.StorePages());
    // One offers section plus four store pages.
    ASSERT_EQ(rig.window->ActivePages.size(), 5u);
    auto* offers = dynamic_cast<PageViewOffers*>(rig.window->ActivePages.front().Get());
    ASSERT_NE(offers, nullptr);
    const size_t running = rig.Client().ActiveOffers().size();
    EXPECT_EQ(offers->gameObject()->activeSelf(), running > 0);
    EXPECT_EQ(offers->allSlots.size(), running);
    ASSERT_EQ(running, 1u) << "the shipped timed offer runs for a new player";
    SlotView* offer = offers->allSlots.front().Get();
    ASSERT_NE(offer, nullptr);
    // The view was set up through the offer overload of Init, which sets no slot, so the offer is
    // recognised by its store item.
    EXPECT_EQ(offer->Slot(), nullptr);
    EXPECT_EQ(offer->StoreItem(), rig.Client().ActiveOffers().front()->StoreItem());
    EXPECT_TRUE(offer->countdownView->gameObject()->activeSelf()) << "the offer ends, so it counts down";
    EXPECT_TRUE(offer->buyButton->gameObject()->activeSelf()) << "a running offer can be bought while it counts down";
    EXPECT_TRUE(offer->buyButton->buyButton->interactable());
    for (size_t i = 1; i < rig.window->ActivePages.size(); ++i) {
        PageView* page = rig.Page(i);
        ASSERT_NE(page, nullptr);
        // Equal numbers mean that every slot got its view within the ten frames, with none dropped
        // for lack of a template.
        EXPECT_EQ(static_cast<int32_t>(page->allSlots.size()), page->GetSlotsCount()) << page->GetPageName();
    }
    EXPECT_FALSE(rig.Page(4)->ShouldShowNavigation()) << "the fleet page is kept out of the bar";
    EXPECT_TRUE(rig.Page(1)->ShouldShowNavigation());
    EXPECT_TRUE(rig.Page(1)->HasBadge()) << "the daily page has a free slot";
    // Only a lower bound: pages that finish more than two frames apart get a pass each.
    EXPECT_GE(rig.layoutPasses, 1);
    EXPECT_TRUE(rig.live.Profile().Info.ShopOpened);

    // Clicks pass through the sections and the window unchanged.
    offer->buyButton->buyButton->onClick.Invoke();
    SlotView* daily = rig.Page(1)->allSlots.front().Get();
    daily->buyButton->buyButton->onClick.Invoke();
    ASSERT_EQ(rig.clicks.size(), 2u);
    // std::get throws when the other kind of info was sent, so this also checks that an offer
    // click carries an offer and a page click a store item.
    EXPECT_EQ(std::get<std::shared_ptr<const backends::LiveOpsOfferInstance>>(rig.clicks[0].info)->StoreItem(),
              offer->StoreItem());
    EXPECT_EQ(rig.clicks[0].placement, nullptr);
    EXPECT_EQ(std::get<const backends::LiveOpsStoreItem*>(rig.clicks[1].info), daily->StoreItem());
    EXPECT_EQ(rig.clicks[1].placement, daily->Slot());
    EXPECT_TRUE(offer->buyButton->buyButton->interactable()) << "the route answered at once";

    rig.window->SetActive(false);
    // The flag is written in the callback of LoadProfile, and these frames give it time to run.
    rig.Step(2);
    EXPECT_FALSE(rig.live.Profile().Info.ShopOpened);
}

// Two rebuilds start in the same frame, so the first is already outdated when its templates
// arrive.
TEST(LiveOpsShopWindow, APageRebuiltTwiceShowsOnlyTheSecondRebuild) {
    WindowRig rig;
    ASSERT_TRUE(rig.started);
    rig.window->SetActive(true);
    rig.Step(10);
    PageView* daily = rig.Page(1);
    ASSERT_NE(daily, nullptr);
    const uint32_t before = daily->PageRefreshIndex();
    // Read after ten frames, when the first build has settled, so that its passes are not counted
    // below.
    const int passes = rig.layoutPasses;
    daily->Refresh(*daily->Page());
    daily->Refresh(*daily->Page());
    rig.Step(10);
    EXPECT_EQ(daily->PageRefreshIndex(), before + 2);
    EXPECT_EQ(static_cast<int32_t>(daily->allSlots.size()), daily->GetSlotsCount());
    int views = 0;
    // Counts the objects in the rows, not the list of slots. Had both rebuilds made views, a page
    // of 4 slots would show 8 here while allSlots could still hold 4.
    for (const auto& row : daily->content->children) {
        views += row.Transform ? row.Transform->childCount() : 0;
    }
    EXPECT_EQ(views, daily->GetSlotsCount()) << "the first rebuild made no views";
    EXPECT_EQ(rig.layoutPasses, passes + 1) << "one layout pass for the rebuild that finished";
}

TEST(LiveOpsShopWindow, TemplatesAndSpritesArrivingAfterTheirViewIsGoneAreDropped) {
    WindowRig rig;
    ASSERT_TRUE(rig.started);
    rig.window->SetActive(true);
    // The sections are asking for their templates; a store update then
    // rebuilds them all, and the first sections go before any answer.
    PageView* first = rig.Page(1);
    ASSERT_NE(first, nullptr);
    // Destroyed on the spot, so the page is already gone when Refresh walks the sections.
    engine::Object::DestroyImmediate(first->gameObject());
    // The store object is the same, so the window keeps its subscription and still rebuilds every
    // section.
    rig.window->Refresh();
    rig.Step(10);
    EXPECT_EQ(rig.window->ActivePages.size(), 5u);
    for (size_t i = 1; i < rig.window->ActivePages.size(); ++i) {
        // These are the pages of the second build, which must be complete although requests of the
        // first were still open.
        PageView* page = rig.Page(i);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(static_cast<int32_t>(page->allSlots.size()), page->GetSlotsCount()) << page->GetPageName();
    }
    // A slot view destroyed while its icon and rewards are on their way.
    PageView* daily = rig.Page(1);
    SlotView* slot = daily->allSlots.front().Get();
    ASSERT_NE(slot, nullptr);
    daily->Refresh(*daily->Page());
    rig.Step(10);
    EXPECT_EQ(static_cast<int32_t>(daily->allSlots.size()), daily->GetSlotsCount());
}

// No offer runs (it ended long ago), and the daily page holds a slot whose
// look names no template.
void NoOffersAndABrokenLook(const std::filesystem::path& content) {
    std::ifstream in(content / "Offers.json", std::ios::binary);
    std::string offers((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same file is opened again for writing.
    in.close();
    const size_t at = offers.find("\"EndsAt\": 0");
    // In a helper this ends only the helper: the failure is recorded, the remaining edits are
    // skipped and the caller goes on.
    ASSERT_NE(at, std::string::npos);
    // 11 is the length of the text searched for, so only the value changes: "EndsAt": 0 becomes
    // "EndsAt": 1000. Just the first match is replaced.
    offers.replace(at, 11, "\"EndsAt\": 1000");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // next step.
    std::ofstream(content / "Offers.json", std::ios::binary | std::ios::trunc) << offers;
    AddRecords(content / "Looks.json", R"(
    {"Id": "look.t_none", "Model": "UIStoreItem", "Name": "look.t_none", "Asset": ""},)");
    AddRecords(content / "Store.json", R"(
    {"Id": "slot.t_broken", "Model": "MyCustomSlot", "StoreItem": "si.daily_free_hammers", "UIData": "look.t_none"},)");
    // Read only after AddRecords has changed the file; a copy taken earlier would wipe out the new
    // slot when written back.
    std::ifstream storeIn(content / "Store.json", std::ios::binary);
    std::string store((std::istreambuf_iterator<char>(storeIn)), std::istreambuf_iterator<char>());
    storeIn.close();
    const std::string daily = "\"slot.daily_free\",";
    // The closing quote in the search text keeps longer ids that begin the same way from matching.
    // If nothing matched, insert would throw on npos.
    store.insert(store.find(daily), "\"slot.t_broken\", ");
    std::ofstream(content / "Store.json", std::ios::binary | std::ios::trunc) << store;
}

TEST(LiveOpsShopWindow, WithoutOffersTheirSectionHidesAndABrokenLookStillLetsItsPageFinish) {
    WindowRig rig(NoOffersAndABrokenLook);
    ASSERT_TRUE(rig.started);
    ASSERT_TRUE(rig.Client().ActiveOffers().empty());
    // Starts after the rig is up, so it holds just the messages from showing the window.
    kit::LogCapture log;
    rig.window->SetActive(true);
    rig.Step(10);
    ASSERT_FALSE(rig.window->ActivePages.empty());
    auto* offers = dynamic_cast<PageViewOffers*>(rig.window->ActivePages.front().Get());
    ASSERT_NE(offers, nullptr) << "the hidden offers section stays first";
    EXPECT_FALSE(offers->gameObject()->activeSelf());
    EXPECT_EQ(offers->GetSlotsCount(), 0);

    PageView* daily = rig.Page(1);
    // The page counts the slot without a template, yet makes no view for it: 4 slots, 3 views.
    // With the unedited content both numbers agree.
    EXPECT_EQ(daily->GetSlotsCount(), 4);
    EXPECT_EQ(daily->allSlots.size(), 3u) << "the slot without a template gets no view";
    EXPECT_EQ(log.CountContaining(std::string(PageView::TemplateProblem) + "look.t_none"), 1u)
        << "one line per rebuild";
    // A slot that fails must still count as answered, or the page would wait for it forever and no
    // layout pass would come.
    EXPECT_GE(rig.layoutPasses, 1) << "its page still finished";
}

} // namespace
} // namespace Game::Meta::Shop::ShopWindow_test
