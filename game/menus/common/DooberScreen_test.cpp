/*
 * Checks reward and generic icon flights end to end: a signal goes out on the project's bus, the
 * opened screen launches pooled icons, and ticking the engine by hand carries them to their
 * landing. The rig sets up the container, the UI frame and the screen in the order they depend on
 * one another. Results are read in three places: the views still out of a pool, the amounts a
 * receiver was told, and the amounts heard on the received signal. Time passes only through the
 * rig's stepping, so icons can be inspected right after a request.
 */
#include "game/menus/common/DooberScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/IDooberScreen.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/menus/common/GenericDooberTargetMono.h"
#include "game/menus/common/GenericDooberTargetRegistry.h"
#include "game/menus/common/RewardReceiverRegistry.h"
#include "game/menus/types/IRewardReceiver.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "kit/core/Disposable.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Menus::DooberScreen_test {
namespace {

using Data::CurrencyType;
using Meta::Shop::CurrencyReward;
using Meta::Shop::RewardIdentifier;

// One tick in seconds; the landing test leaves three of these on either side of the expected
// moment.
constexpr float Dt = 0.01f;

// The sprite name comes from the currency's number: the type with value 0 gives doober_0, the name
// the landing test looks for on the icon. The same string doubles as the card's key, which no test
// here reads.
class Rewardable final : public Meta::Shop::IRewardable {
public:
    Rewardable(CurrencyType type, bool showDoober) : _id(type), _showDoober(showDoober) {
        _sprites.DooberSprite = "doober_" + std::to_string(static_cast<int>(type));
    }
    const Meta::Shop::RewardsSprites& RewardsSprites() const override { return _sprites; }
    const std::string& RewardCardNameLocKey() const override { return _sprites.DooberSprite; }
    Meta::Shop::RewardIdentifier RewardIdentifier() const override { return _id; }
    bool ShowDoober() const override { return _showDoober; }
    bool ShowRewardCard() const override { return false; }

private:
    Meta::Shop::RewardIdentifier _id;
    bool _showDoober;
    Meta::Shop::RewardsSprites _sprites;
};

class Rewardables final : public Meta::Shop::IRewardableContainer {
public:
    // Returns a pointer into the list, so the list must not grow or shrink while a result is in
    // use. An identifier that is not listed gives null, which is how the gold hammers case gets no
    // rewardable.
    const Meta::Shop::IRewardable* GetByIdentifier(const RewardIdentifier& identifier) const override {
        for (const Rewardable& r : list) {
            if (r.RewardIdentifier() == identifier) {
                return &r;
            }
        }
        return nullptr;
    }
    std::vector<Rewardable> list{{CurrencyType::UpgradePoints, true}, {CurrencyType::Zeradov, false}};
};

// A counter that notes when it is told and whether the signal had gone out.
class Counter final : public engine::MonoBehaviour, public IRewardReceiver {
public:
    RewardIdentifier Identifier() const override { return RewardIdentifier(CurrencyType::UpgradePoints); }
    engine::Vector2 ScreenPosition() const override { return engine::Vector2(700.0f, 1800.0f); }
    int32_t Priority() const override { return 0; }
    // A null reward is noted as -1, so it still shows up as a call and cannot pass for a real
    // amount.
    void ReceivedDoober(const std::shared_ptr<Meta::Shop::RewardData>& reward) override {
        told.push_back(reward ? reward->Amount : -1);
    }
    std::vector<int32_t> told;
};

// The project's doober screen as the game opens it: in the panel layer of
// the shipped frame, over the project's bus and a small list of rewardables
// (upgrade points fly, zeradov does not).
struct DooberRig {
    // Declared first and so destroyed last: the container, the rewardables and the subscription
    // all go before the engine.
    engine::Engine engine;
    kit::DiContainer project{"Project"};
    Rewardables rewardables;
    kit::SignalBus* bus = nullptr;
    Core::UIManager* ui = nullptr;
    DooberScreen* screen = nullptr;
    std::vector<int32_t> received;
    kit::Disposable heard;
    int frames = 0;

    // Works in dependency order: signals are declared before the rig subscribes, the screen's
    // template joins the panel layer before the frame is built from the settings, and the bindings
    // are in place before the container starts. Only then are the bus and the UI manager resolved
    // and the screen opened.
    DooberRig() {
        kit::SignalBusInstaller::Install(project);
        Core::ProjectSignals::DeclareSignals(project);
        std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                layer.Screens.push_back(DooberScreen::RegisterTemplate(engine));
            }
        }
        project.BindInstance(*settings->BuildUIFrame());
        project.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        project.Bind<Meta::Shop::IRewardableContainer>().FromInstance(rewardables);
        project.Start();
        Core::PKSceneContext::InitSceneContext(project, Core::SceneContextType::Project);
        bus = &project.Resolve<kit::SignalBus>();
        ui = &project.Resolve<Core::UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        // Opened by its interface, then cast to the concrete class so that tests can reach its
        // template data. A failed cast leaves null, which the first test asserts against.
        screen = dynamic_cast<DooberScreen*>(ui->Open<Core::IDooberScreen>());
        heard = bus->Subscribe<Core::DoobersReceivedSignal>(
            [this](const Core::DoobersReceivedSignal& s) { received.push_back(s.Reward ? s.Reward->Amount : -1); });
        Step(2);
    }
    // The listener captures this rig, so it is unsubscribed before the members it writes to are
    // destroyed.
    ~DooberRig() {
        heard.Dispose();
        Core::PKSceneContext::RemoveContainer(project);
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine.Tick(Dt);
        }
    }
    // Rounds to the nearest whole tick instead of cutting off: 1.47 s gives 147 ticks even if the
    // float division comes out a little under.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / Dt + 0.5f)); }
    // The pointer stays null unless the collection view fills it in. Flying dereferences the
    // result, so ask only for types that have a pool.
    DooberCollectionView::Pool* PoolOf(DooberViewType type) {
        DooberCollectionView::Pool* pool = nullptr;
        screen->_dooberCollectionView->GetDooberPoolByType(type, pool);
        return pool;
    }
    // Includes icons still waiting for their turn and ones lingering after landing, so ten icons
    // show at once right after a request. The pointers are to pooled views, which a later request
    // may reuse.
    std::vector<DooberViewBase*> Flying(DooberViewType type = DooberViewType::LegacyRewardDoober) {
        std::vector<DooberViewBase*> views;
        for (const engine::Ref<DooberViewBase>& view : PoolOf(type)->Alive()) {
            views.push_back(view.Get());
        }
        return views;
    }
    // The icons are out by the time this returns, which the tests rely on when they look at Flying
    // without a tick in between. A null receiver leaves the choice to the registry.
    void Send(int32_t amount, IRewardReceiver* receiver, std::optional<engine::Vector3> start = std::nullopt,
              CurrencyType type = CurrencyType::UpgradePoints) {
        Core::SendRewardDoobersSignal signal(std::make_shared<CurrencyReward>(type, amount), start);
        signal.Receiver = receiver;
        bus->Fire(signal);
    }
};

// The counter is not registered anywhere, so it hears of a reward only when a test passes it to
// Send or registers it by hand.
Counter* MakeCounter() {
    return engine::GameObject::Create("Counter")->AddComponent<Counter>();
}

// Covers amounts below, at and above the cap: 3 flies 3 icons, 10 flies 10, and 250 still flies
// 10. An amount of 0 launches nothing, so no first landing comes to tell the receiver or fire the
// signal.
TEST(DooberScreen, TheIconCountFollowsTheAmountUpToTenAndAZeroRewardTellsNobody) {
    struct Case {
        int32_t amount;
        size_t icons;
    };
    const Case cases[] = {{3, 3}, {250, 10}, {10, 10}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // A fresh rig per case keeps received amounts and pooled views from carrying over.
        DooberRig rig;
        ASSERT_NE(rig.screen, nullptr);
        Counter* counter = MakeCounter();
        rig.Send(c.amount, counter);
        EXPECT_EQ(rig.Flying().size(), c.icons);
        // Long enough for the longest case: the tenth icon starts at 9 * 0.15 = 1.35 s, lands 1.5
        // s later at 2.85 s and is handed back after a 0.65 s tail, at 3.5 s.
        rig.Seconds(4.0f);
        EXPECT_TRUE(rig.Flying().empty()) << "every icon is back in its pool";
        if (c.icons == 0) {
            EXPECT_TRUE(counter->told.empty());
            EXPECT_TRUE(rig.received.empty());
        } else {
            // One entry with the full amount: 250 is reported as 250, not as the 10 icons that
            // flew for it.
            EXPECT_EQ(counter->told, std::vector<int32_t>{c.amount});
            EXPECT_EQ(rig.received, std::vector<int32_t>{c.amount});
        }
    }
}

TEST(DooberScreen, TheReceiverIsToldOnceWhenTheFirstIconLandsNotTheLast) {
    DooberRig rig;
    Counter* counter = MakeCounter();
    rig.Send(10, counter, engine::Vector3(50.0f, 60.0f, 0.0f));
    const std::vector<DooberViewBase*> icons = rig.Flying();
    ASSERT_EQ(icons.size(), 10u);
    EXPECT_EQ(icons.front()->name(), "doober_LegacyRewardDoober");
    EXPECT_EQ(icons.front()->_imageComponent->spriteName(), "doober_0");
    // Index 2 is the end point, which must be the counter's ScreenPosition.
    EXPECT_EQ(icons.front()->MoveVector()[2], engine::Vector3(700.0f, 1800.0f, 0.0f));
    rig.Seconds(DooberScreen::FirstLandingSeconds - 0.03f);
    EXPECT_TRUE(counter->told.empty());
    rig.Seconds(0.06f);
    EXPECT_EQ(counter->told.size(), 1u);
    EXPECT_EQ(rig.received.size(), 1u);
    // The landed icon counts too, since it stays out until its tail ends at 2.15 s.
    EXPECT_EQ(rig.Flying().size(), 10u) << "the others are still in the air";
    rig.Seconds(2.5f);
    EXPECT_EQ(counter->told.size(), 1u);
    EXPECT_EQ(rig.received.size(), 1u);

    // A second request reuses the pooled views.
    rig.Send(4, counter);
    // Ten views came back from the first request and four are out again, which leaves six idle;
    // ten here would mean new views had been made.
    EXPECT_EQ(rig.PoolOf(DooberViewType::LegacyRewardDoober)->Pool().size(), 6u);
}

// One icon is enough, as index 0 of its MoveVector holds the start.
TEST(DooberScreen, WithoutAStartPositionTheIconsStartAtTheScreensCentre) {
    DooberRig rig;
    rig.Send(1, MakeCounter());
    const engine::Vector3 centre(static_cast<float>(engine::Screen::width()) * 0.5f,
                                 static_cast<float>(engine::Screen::height()) * 0.5f, 0.0f);
    EXPECT_EQ(rig.Flying().front()->MoveVector()[0], centre);
}

// Takes away one condition at a time: a rewardable that hides doobers, no rewardable at all, then
// no receiver. The received list spans the whole test, so its single 5 at the end also shows that
// the three refused requests sent no signal.
TEST(DooberScreen, ARewardFliesOnlyWithAShownRewardableAndAReceiver) {
    DooberRig rig;
    rig.Send(5, MakeCounter(), std::nullopt, CurrencyType::Zeradov);
    EXPECT_TRUE(rig.Flying().empty()) << "its rewardable shows no doobers";
    rig.Send(5, MakeCounter(), std::nullopt, CurrencyType::GoldHammers);
    EXPECT_TRUE(rig.Flying().empty()) << "it has no rewardable";
    rig.Send(5, nullptr);
    EXPECT_TRUE(rig.Flying().empty()) << "nobody receives upgrade points";

    // The registered receiver takes them when the signal names none; one that
    // went while they flew is not told, and the signal still goes out.
    Counter* registered = MakeCounter();
    RewardReceiverRegistry::Of(*registered).Register(*registered);
    rig.Send(5, nullptr);
    EXPECT_EQ(rig.Flying().size(), 5u);
    engine::Object::Destroy(registered->gameObject());
    // Runs past the first landing at 1.5 s, by when the receiver is gone.
    rig.Seconds(2.0f);
    EXPECT_EQ(rig.received, std::vector<int32_t>{5});
}

// The object stays inactive until position, kind and priority are set, so the target comes up with
// its final values rather than the defaults.
GenericDooberTargetMono* MakeTarget(GenericDooberTargetType kind, int32_t priority, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create("Target");
    object->SetActive(false);
    object->transform()->SetPosition(at);
    auto* target = object->AddComponent<GenericDooberTargetMono>();
    target->_targetId = kind;
    target->_priority = priority;
    object->SetActive(true);
    return target;
}

// The kind the trophy road asks for, named by a stand-alone receiver it
// does not register.
struct Naming final : IGenericDooberReceiver {
    explicit Naming(GenericDooberTargetType kind) : kind(kind) {}
    GenericDooberTargetType TargetType() const override { return kind; }
    // With no transform here, the end point has to come from the registry's target of this kind.
    engine::Transform* TargetObject() const override { return nullptr; }
    int32_t Priority() const override { return 0; }
    void ReceivedDoober() override {}
    GenericDooberTargetType kind;
};

// A lower priority number wins, so the target with 2 beats the one with 5, and the end point
// checked on the crate is that target's position.
TEST(DooberScreen, GenericIconsFlyToTheRegistrysTargetOfTheNamedKind) {
    using Kind = GenericDooberTargetType;
    DooberRig rig;
    // Captures from before the targets are made, because the duplicate warning comes while the
    // second one is registered.
    kit::LogCapture log;
    GenericDooberTargetMono* far = MakeTarget(Kind::TrophyRoadChestTarget, 5, engine::Vector3(10.0f, 20.0f, 0.0f));
    GenericDooberTargetMono* near = MakeTarget(Kind::TrophyRoadChestTarget, 2, engine::Vector3(30.0f, 40.0f, 0.0f));
    MakeTarget(Kind::MainMenuAmmoButton, 0, engine::Vector3(90.0f, 90.0f, 0.0f));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "A receiver of the type TrophyRoadChestTarget was already "
                                                     "registered. The previous one is ignored depending on the priority."));
    GenericDooberTargetRegistry& registry = GenericDooberTargetRegistry::Of(*far);
    EXPECT_EQ(registry.GetReceiver(Kind::TrophyRoadChestTarget), near);
    EXPECT_EQ(registry.GetReceiver(Kind::MissionButtonTarget), nullptr);

    auto sprite = engine::Object::Create<engine::Sprite>("crate");
    Naming chest(Kind::TrophyRoadChestTarget);
    rig.bus->Fire(Core::SendGenericDooberSignal(engine::Vector3(500.0f, 500.0f, 0.0f), &chest, sprite, 1,
                                                engine::Vector2(0.0f), DooberViewType::TrophyCrateDoober));
    std::vector<DooberViewBase*> crates = rig.Flying(DooberViewType::TrophyCrateDoober);
    ASSERT_EQ(crates.size(), 1u);
    EXPECT_EQ(crates.front()->name(), "doober_TrophyCrateDoober");
    EXPECT_EQ(crates.front()->MoveVector()[2], engine::Vector3(30.0f, 40.0f, 0.0f)) << "the registry's choice wins";
    // The request's size of 0 by 0 counts as none given, so the icon falls back to 100 by 100.
    EXPECT_EQ(crates.front()->RectTransform()->sizeDelta(), engine::Vector2(100.0f, 100.0f));

    // Equal priorities: the later one. A destroyed target is passed over.
    GenericDooberTargetMono* later = MakeTarget(Kind::TrophyRoadChestTarget, 2, engine::Vector3(50.0f, 60.0f, 0.0f));
    EXPECT_EQ(registry.GetReceiver(Kind::TrophyRoadChestTarget), later);
    engine::Object::Destroy(later->gameObject());
    engine::Object::Destroy(near->gameObject());
    rig.Step();
    // Both targets with priority 2 are gone, so the choice falls back to the one with 5.
    EXPECT_EQ(registry.GetReceiver(Kind::TrophyRoadChestTarget), far);

    // Many tokens fly at most ten; a kind with no target lands bottom left.
    Naming mission(Kind::TrophyRoadProgressionViewTarget);
    rig.bus->Fire(Core::SendGenericDooberSignal(std::nullopt, &mission, sprite, 40, engine::Vector2(0.0f),
                                                DooberViewType::TrophyMissionDoober));
    std::vector<DooberViewBase*> tokens = rig.Flying(DooberViewType::TrophyMissionDoober);
    ASSERT_EQ(tokens.size(), 10u);
    EXPECT_EQ(tokens.front()->MoveVector()[2], engine::Vector3(0.0f));
}

// The first request has no receiver; the second names one, so it gets past that check and fails at
// the pool lookup instead.
TEST(DooberScreen, AGenericRequestWithoutAReceiverOrAPoolIsRefusedWithItsLine) {
    DooberRig rig;
    kit::LogCapture log;
    rig.bus->Fire(Core::SendGenericDooberSignal(std::nullopt, nullptr, nullptr, 3, engine::Vector2(0.0f),
                                                DooberViewType::TrophyAmmoDoober));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "Generic doober was requested without a receiver, terminating."));
    EXPECT_TRUE(rig.Flying(DooberViewType::TrophyAmmoDoober).empty());

    Naming ammo(GenericDooberTargetType::MainMenuAmmoButton);
    rig.bus->Fire(Core::SendGenericDooberSignal(std::nullopt, &ammo, nullptr, 3, engine::Vector2(0.0f),
                                                static_cast<DooberViewType>(9)));
    // Only the log is checked here, since Flying would go through a pool this type does not have.
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Requested doober type was not registered as a pool object"));
}

} // namespace
} // namespace Game::Menus::DooberScreen_test
