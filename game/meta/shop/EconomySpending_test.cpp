// The economy's spending end to end: requests against the balance, the
// resupply flow's answers, and the currency purchase button over them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/meta/shop/CurrencyResupplyScreen.h"
#include "game/meta/shop/CurrencySpendRequestHandler.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/menus/common/CurrencySpendSignals.h"
#include "game/meta/shop/ICurrencyResupplyScreen.h"
#include "kit/core/Log.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop::EconomySpending_test {
namespace {

using Data::CurrencyType;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;

// A rig with the spend results and the currency changes counted.
class Spending : public ::testing::Test {
protected:
    // The base fixture's setup must finish before any request is fired. The rig has to have
    // started, the EN texts have to be loaded before EN is selected, and LocaHelper has to point
    // at the table before a screen or button builds its text. A failed start ends this function at
    // once, and gtest then skips the test body.
    void SetUp() override {
        ASSERT_TRUE(rig.started);
        texts.AddLanguage("EN", testing::ShippedTexts(), "EN.json");
        texts.SetLanguage("EN");
        Core::LocaHelper::UseTable(&texts);
        // Both subscriptions live as long as their Disposable members, so the handlers that
        // capture `this` stay connected for the whole test.
        results = rig.bus->Subscribe<CurrencySpendRequestResultSignal>(
            [this](const CurrencySpendRequestResultSignal& s) { signalled.push_back(s.IsSuccess); });
        changes =
            rig.bus->Subscribe<Core::CurrencyChangedSignal>([this](const Core::CurrencyChangedSignal&) { ++changed; });
    }
    // Fires a request; what OnResult heard is in `answered`.
    void Request(CurrencyType type, int32_t amount, bool useResupply) {
        // The callback appends instead of overwriting, so a request answered twice, or not at all,
        // shows up in the length of `answered`.
        CurrencySpendRequestSignal request(type, amount, AnalyticsPlacement(Placement::shop, std::nullopt, "test"),
                                           [this](bool success) { answered.push_back(success); });
        // This has to be set before Fire, because a request can be handled and answered while it
        // is being fired.
        request.UseResupply = useResupply;
        rig.bus->Fire(request);
    }
    // Gives the open resupply screen as its concrete type, so that tests can reach its texts,
    // cards and close buttons. The result is null when no such screen is open or when the open one
    // is another implementation, so callers assert on it before use.
    CurrencyResupplyScreen* Screen() {
        ICurrencyResupplyScreen* screen = nullptr;
        return rig.ui->TryGetScreen(screen) ? dynamic_cast<CurrencyResupplyScreen*>(screen) : nullptr;
    }

    // LocaHelper keeps a plain pointer to `texts`, which dies with the fixture. Clearing it here
    // stops the next test from reading a destroyed table.
    void TearDown() override { Core::LocaHelper::UseTable(nullptr); }

    // The rig is declared first and is therefore destroyed last, after the subscriptions below
    // have been released and the vectors they write to are gone.
    testing::RewardRig rig;
    backends::LocalLocalizationTable texts;
    std::vector<bool> answered;
    std::vector<bool> signalled;
    // Counts change signals for any currency, not just the one a test spends.
    int changed = 0;
    kit::Disposable results;
    kit::Disposable changes;
};

TEST_F(Spending, ARequestSpendsWhatTheBalanceCoversAndAnswersOnce) {
    struct Case {
        const char* name;
        int64_t balance;
        int32_t amount;
        bool success;
        int64_t after;
        int changes;
    };
    const Case cases[] = {
        {"at the balance", 500, 500, true, 0, 1},
        {"below the balance", 600, 500, true, 100, 1},
        {"above the balance, no resupply", 499, 500, false, 499, 0},
        {"nothing, for nothing", 0, 0, true, 0, 0},
        {"a negative amount is refused", 500, -5, false, 500, 0},
        {"a negative amount is refused even with resupply allowed", 0, -5, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balance is set before the counters are cleared, so a change signalled by this setup
        // is not counted against the row.
        rig.currency.GetProperty(CurrencyType::GoldHammers).SetValue(c.balance);
        answered.clear();
        signalled.clear();
        changed = 0;
        // Resupply is allowed only in the rows with a negative amount. That way 499 against 500 is
        // refused on the spot instead of waiting for a screen, and -5 is shown to be refused
        // without the permission making any difference.
        Request(CurrencyType::GoldHammers, c.amount, c.amount < 0);
        // Comparing whole vectors checks the count as well as the value: one callback and one
        // result signal per request.
        EXPECT_EQ(answered, std::vector<bool>{c.success});
        EXPECT_EQ(signalled, std::vector<bool>{c.success});
        EXPECT_EQ(rig.currency.GetAmount(CurrencyType::GoldHammers), c.after);
        EXPECT_EQ(changed, c.changes);
        EXPECT_FALSE(rig.ui->IsOpen<ICurrencyResupplyScreen>());
    }
}

TEST_F(Spending, AShortRequestWaitsForTheResupplyScreenAndASecondIsAnsweredAtOnce) {
    rig.currency.GetProperty(CurrencyType::GoldHammers).SetValue(499);
    Request(CurrencyType::GoldHammers, 500, true);
    rig.Step(2);
    CurrencyResupplyScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(answered.empty());
    // The screen names the missing amount, 500 - 499 = 1. Matching from the tag's bracket to the
    // closing tag keeps a number such as 11 or 500 from passing.
    EXPECT_NE(screen->_requiredText->text().find(">1</color>"), std::string::npos) << screen->_requiredText->text();
    EXPECT_EQ(screen->Properties->PurchasePlacement.Source, Online::PurchaseRequestSource::Resupply);
    // The sub-placement joins the request's placement and its detail text: shop and "test" give
    // "shop_test".
    EXPECT_EQ(screen->Properties->PurchasePlacement.SubPlacement, "shop_test");

    // While it is open: another short request and a planned resupply are
    // not left waiting for a close that is not theirs.
    Request(CurrencyType::GoldHammers, 800, true);
    // No step has run since the second request, so this single false is its immediate answer; the
    // first request is still waiting.
    EXPECT_EQ(answered, std::vector<bool>{false});
    // This goes straight to the resupply flow without a spend request, so its answer arrives in
    // the task and `answered` does not grow.
    kit::Task<bool> planned = rig.spending->OpenResupplyFlow(
        CurrencyResupplyRequestData(CurrencyType::GoldHammers, 10, AnalyticsPlacement(Placement::shop)));
    ASSERT_TRUE(planned.IsCompleted());
    EXPECT_FALSE(planned.Result());

    // Closed without buying: the first request is answered, nothing spent.
    rig.ui->Close<ICurrencyResupplyScreen>();
    rig.Step(2);
    // The earlier false belongs to the second request and the new one to the first, whose balance
    // of 499 still falls short of 500.
    EXPECT_EQ(answered, (std::vector<bool>{false, false}));
    EXPECT_EQ(rig.currency.GetAmount(CurrencyType::GoldHammers), 499);
}

TEST_F(Spending, WithoutAPackOfTheCurrencyTheScreenOffersNothingAndItsCloseAnswersFalse) {
    // The capture has to exist before the request, since the warning is logged while the screen is
    // being opened.
    kit::LogCapture log;
    rig.currency.GetProperty(CurrencyType::UpgradePoints).SetValue(10);
    Request(CurrencyType::UpgradePoints, 50, true);
    rig.Step(2);
    CurrencyResupplyScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Chosen().empty());
    for (const auto& card :
         {screen->_smallCards[0], screen->_smallCards[1], screen->_largeCards[0], screen->_largeCards[1]}) {
        EXPECT_FALSE(card->gameObject()->activeSelf());
    }
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "the store sells no pack of Currency UpgradePoints"));
    // Closing through the screen's own button, not through the UI service, shows that the player's
    // way out also releases the waiting request.
    screen->_closeButtons[0]->onClick.Invoke();
    rig.Step(2);
    EXPECT_EQ(answered, std::vector<bool>{false});
    EXPECT_EQ(rig.currency.GetAmount(CurrencyType::UpgradePoints), 10);
}

// The price button over the real handler.
class Button : public Spending {
protected:
    // The base setup runs first because the button needs the running rig and the text table. The
    // component's button and price text are then assigned by hand, before the first SetPrice
    // writes to them.
    void SetUp() override {
        Spending::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Price");
        button = object->AddComponent<Core::UI::PurchaseButtonCurrency>();
        button->button = object->AddComponent<engine::Button>();
        button->priceText = engine::UiFactory::CreateText("_priceText", object->transform(), "");
        // Completion is reported in two ways, a stream and a plain callback. They are counted
        // separately so that neither can go missing or fire twice unnoticed.
        completions = button->PurchaseCompleted().Subscribe([this](kit::Unit) { ++completed; });
        button->OnPurchaseCompleted = [this] { ++called; };
    }
    const engine::Text& Price() const { return *button->priceText; }

    Core::UI::PurchaseButtonCurrency* button = nullptr;
    int completed = 0;
    int called = 0;
    kit::Disposable completions;
};

TEST_F(Button, ItsTextAndColourFollowThePriceAndTheBalance) {
    const engine::Color active{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Color inactive{1.0f, 0.62f, 0.62f, 1.0f};
    struct Case {
        const char* name;
        CurrencyType currency;
        bool symbol;
        int32_t price;
        int64_t balance;
        std::string text;
        bool affordable;
    };
    const Case cases[] = {
        {"free", CurrencyType::GoldHammers, false, 0, 0, "FREE", true},
        {"keys show the balance", CurrencyType::Key, false, 5, 3, "3 / 5", false},
        {"keys, enough", CurrencyType::Key, false, 5, 1200, "1200 / 5", true},
        {"with the symbol", CurrencyType::GoldHammers, true, 1500, 2000, "<sprite name=\"hammer\">1,500", true},
        {"plain", CurrencyType::UpgradePoints, false, 12000, 11999, "12,000", false},
        {"plain, exactly enough", CurrencyType::UpgradePoints, false, 12000, 12000, "12,000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->useCurrencySymbol = c.symbol;
        // Starting from zero makes the later balance change matter. In the "keys, enough" row the
        // price is set at a balance of 0, and only the change to 1200 can produce "1200 / 5" and
        // the active colour.
        rig.currency.GetProperty(c.currency).SetValue(0);
        button->SetPrice(c.price, c.currency);
        // The balance changes after the price: the button follows it.
        rig.currency.GetProperty(c.currency).SetValue(c.balance);
        EXPECT_EQ(Price().text(), c.text);
        EXPECT_EQ(Price().color(), c.affordable ? active : inactive);
    }
}

TEST_F(Button, APressSpendsOnceAndCompletesOnlyOnSuccess) {
    rig.currency.GetProperty(CurrencyType::GoldHammers).SetValue(300);
    button->SetPrice(200, CurrencyType::GoldHammers);
    button->SetPlacement(AnalyticsPlacement(Placement::shop, std::nullopt, "button"));
    // 300 covers the price of 200, so the spend finishes within the press, leaving 100 with no
    // step needed.
    button->OnClick();
    EXPECT_EQ(rig.currency.GetAmount(CurrencyType::GoldHammers), 100);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(called, 1);
    // The price is not covered now; the resupply screen opens and the
    // request waits for it. Presses meanwhile spend nothing more.
    button->OnClick();
    rig.Step(2);
    ASSERT_TRUE(rig.ui->IsOpen<ICurrencyResupplyScreen>());
    EXPECT_TRUE(button->IsRequestPending());
    // The balance is raised directly while the screen stays open. 1000 would cover the price, so
    // the unchanged amount below shows that presses are ignored because a request is pending, not
    // for lack of currency.
    rig.currency.GetProperty(CurrencyType::GoldHammers).SetValue(1000);
    button->OnClick();
    button->OnClick();
    EXPECT_EQ(rig.currency.GetAmount(CurrencyType::GoldHammers), 1000);
    // Closed: the balance now covers the price, so the waiting press buys.
    rig.ui->Close<ICurrencyResupplyScreen>();
    rig.Step(2);
    EXPECT_FALSE(button->IsRequestPending());
    // One spend of 200 from 1000 leaves 800. Had the two extra presses been queued, more would be
    // gone.
    EXPECT_EQ(rig.currency.GetAmount(CurrencyType::GoldHammers), 800);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(called, 2);
    // A refused spend changes nothing and the button takes presses again.
    rig.currency.GetProperty(CurrencyType::GoldHammers).SetValue(100);
    button->OnClick();
    rig.Step(2);
    rig.ui->Close<ICurrencyResupplyScreen>();
    rig.Step(2);
    // With 100 against a price of 200, closing the screen answers false, so the completion count
    // stays at 2 while the pending state is still cleared.
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(button->IsRequestPending());
    EXPECT_EQ(rig.currency.GetAmount(CurrencyType::GoldHammers), 100);
}

TEST_F(Button, AFreePriceStillAsksAndSucceeds) {
    std::vector<int32_t> asked;
    // Listens beside the real handler to record what the button asks for. `asked` is declared
    // before the subscription and so outlives it.
    kit::Disposable seen = rig.bus->Subscribe<CurrencySpendRequestSignal>(
        [&asked](const CurrencySpendRequestSignal& s) { asked.push_back(s.Amount); });
    button->SetPrice(0, CurrencyType::Zeradov);
    button->OnClick();
    EXPECT_EQ(asked, std::vector<int32_t>{0});
    EXPECT_EQ(completed, 1);
    // Spending zero succeeds without a currency change signal, as in the "nothing, for nothing"
    // row of the first test.
    EXPECT_EQ(changed, 0);
    // Not interactable: no request at all.
    button->SetInteractable(false);
    button->OnClick();
    EXPECT_EQ(asked.size(), 1u);
}

} // namespace
} // namespace Game::Meta::Shop::EconomySpending_test
