/*
 * Sets up a small running project around the infinite offer, which tests then drive by hand. Start
 * writes the configuration, starts the testbed with the project's bindings, prepares the player
 * data, the scheduler and the screens, and installs the offer in a sub-container where spies can
 * take the place of its controllers. A test sets the public options first, calls Start, and then
 * moves frames with Step and the trusted clock with Minutes. Results are read from the spies, the
 * data containers and the pointers that Start resolved.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ActionQueue.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/TimedEventDataContainer.h"
#include "game/core/services/TimedEventScheduler.h"
#include "game/core/startup/InitializablesManager.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/offers/EventCalendarDeserialized.h"
#include "game/data/config/sections/offers/IInfiniteOfferConfig.h"
#include "game/data/config/sections/offers/InfiniteOfferConfigDeserialized.h"
#include "game/data/config/sections/offers/VeteransDayConfigDeserialized.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfigurationDeserialized.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/InfiniteOffersDataContainer.h"
#include "game/menus/common/DooberScreen.h"
#include "game/menus/main/MenuLeftPanel.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferConfigProvider.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferScreenController.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferWidgetController.h"
#include "game/meta/shop/infiniteoffer/IVeteransDayPopupController.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventCoordinator.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferManager.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersInstaller.h"
#include "game/meta/shop/infiniteoffer/VeteransDayPopup.h"
#include "game/meta/shop/types/InfiniteOffersEventType.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/DateTime.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/tasks/Task.h"

namespace Game::Shop::testing {

// One calendar entry as the configuration writes it.
inline std::string CalendarEntry(const std::string& type, bool active, const std::string& starting = "",
                                 const std::string& ending = "", bool endsInNextYear = false, int duration = 60,
                                 int cooldown = 30, int popupDelay = 0) {
    // The strings go into the JSON as they are, so a quote or backslash in one would break the
    // text. The level requirement is fixed at 0; the defaults give a 60 minute run, a 30 minute
    // cooldown and no popup delay.
    return R"({"event_type": ")" + type + R"(", "is_active": )" + (active ? "true" : "false") +
           R"(, "starting_day_month": ")" + starting + R"(", "ending_day_month": ")" + ending +
           R"(", "ends_in_next_year": )" + (endsInNextYear ? "true" : "false") +
           R"(, "duration_minutes": )" + std::to_string(duration) + R"(, "cooldown_minutes": )" +
           std::to_string(cooldown) + R"(, "levels_to_activate": 0, "popup_show_delay_minutes": )" + std::to_string(popupDelay) + "}";
}

// A calendar of the entries given, in order.
inline std::string Calendar(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) {
        // The separator goes before each entry but the first: entries A and B give "A, B", and no
        // entries give an empty array.
        list += (list.empty() ? "" : ", ") + entry;
    }
    return R"({"eventCalendar": [)" + list + "]}";
}

// The kind is fixed to UTC to match the times that TestClock gives.
inline kit::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return kit::DateTime(year, month, day, hour, minute, second, kit::DateTimeKind::Utc);
}

// The trusted clock, set by the test.
class TestClock final : public Online::ITimeProvider {
public:
    kit::DateTime UtcNow() const override { return now; }
    // A fixed start, noon UTC on 1 June 2024, makes calendar checks independent of the real date.
    // It moves only when a test assigns it or calls Minutes on the rig.
    kit::DateTime now = kit::DateTime(2024, 6, 1, 12, 0, 0, kit::DateTimeKind::Utc);
};

// The widget's controller, noting each call as text: "config regular",
// "widget NewEventStarted", "hide".
class WidgetSpy final : public IInfiniteOfferWidgetController {
public:
    void SetConfig(Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig& config) override {
        // Calls of every kind go into one list, so a test can check their order as well as their
        // number.
        calls.push_back("config " + InfiniteOffersDebugUtils::EventTypeName(config.EventType()));
    }
    void ConfigureWidget(int32_t eventId, Core::EventStatus status, double minutesLeftOfCooldown) override {
        lastEventId = eventId;
        lastMinutesLeft = minutesLeftOfCooldown;
        // Indexed by the number of the status, so the names must stay in the order of
        // Core::EventStatus, and a new status needs a name here.
        static const char* const names[] = {"Ongoing", "NewEventStarted", "Ended", "OnCooldownPeriod"};
        calls.push_back(std::string("widget ") + names[static_cast<int>(status)]);
    }
    void SetWidgetState(bool visible, std::optional<kit::DateTime> endTime) override {
        // The end time is noted only when the widget is hidden: "hide until" with one, "hide"
        // without. For a visible widget the entry is "show" either way.
        calls.push_back(visible ? "show" : (endTime ? "hide until" : "hide"));
    }
    std::vector<std::string> calls;
    int32_t lastEventId = 0;
    // Stays at -1 until the first ConfigureWidget, which tells "not called" apart from a cooldown
    // with 0 minutes left.
    double lastMinutesLeft = -1.0;
};

// Records what the screen is asked to do without showing anything. Each Open adds its preview flag
// to opens, so the size of that list is the number of openings.
class ScreenSpy final : public IInfiniteOfferScreenController {
public:
    void SetConfig(Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig& config) override {
        configs.push_back(config.EventType());
    }
    void Open(bool previewLastReward) override { opens.push_back(previewLastReward); }
    // Finishes without waiting for a frame, so code that awaits the sequence goes on with no
    // animation to step through.
    kit::Task<> PlayFinalRewardSequence() override {
        ++finales;
        co_return;
    }
    std::vector<InfiniteOffersEventType> configs;
    std::vector<bool> opens;
    int finales = 0;
};

// Counts the requests to show the popup; nothing is opened.
class PopupSpy final : public IVeteransDayPopupController {
public:
    void TryShowPopup() override { ++tries; }
    int tries = 0;
};

// The project's corner the infinite offer lives on: the configuration with
// the offer's sections (the shipped ones unless a test gives its own), the
// trusted clock, the player's offer and timed-event containers, the
// scheduler, the screens with the menu's left panel; then the meta scene's
// container with InfiniteOffersInstaller, its controllers replaced by spies
// unless the test keeps the installer's own. Frames of 1/60 s.
class InfiniteOfferRig {
public:
    // Sixty steps make one second of frame time.
    static constexpr float Dt = 1.0f / 60.0f;

    // Written out by ShipSections during Start, so a test has to change it, like features below,
    // before calling Start.
    std::string calendar = Pellan::PellanKeltaIntegration::Load::testing::ShippedDefaultText<
        Pellan::PellanKeltaIntegration::Load::EventCalendarDeserialized>();
    std::string features = R"({"FeatureUnlockConfigs": []})";
    // When false, all the installer's own controllers stay, and realWidget and realPopup make no
    // difference.
    bool useSpies = true;
    // With the spies, the installer's own widget or popup controller all the same.
    bool realWidget = false;
    bool realPopup = false;
    // Runs once the meta container has started, before the manager's first check.
    std::function<void(kit::DiContainer&)> beforeFirstCheck;

    // Builds the project, then the meta container, and steps until the
    // manager has made its first check. False when something did not start.
    bool Start() {
        // The sections and assets are written before the testbed starts, so that they are there
        // when the configuration is read.
        ShipSections();
        _ui = Core::GameUISettings::Create();
        // The templates join their layers before BuildUIFrame is called in the bindings below, so
        // the frame is built from layers that already list them.
        for (Lumarth::UIFramework::LayerInfo& layer : _ui->layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                layer.Screens.push_back(Menus::MenuLeftPanel::RegisterTemplate(bed.Engine()));
                layer.Screens.push_back(Menus::DooberScreen::RegisterTemplate(bed.Engine()));
            }
            if (layer.Name == Core::GameUISettings::PopupLayer) {
                layer.Screens.push_back(VeteransDayPopup::RegisterTemplate(bed.Engine()));
            }
        }
        // Only stored here; it runs during bed.Start(), when the testbed hands over its container.
        // It captures the rig itself, which therefore has to stay at the same address.
        bed.ExtraBindings = [this](kit::DiContainer& c) {
            // Kept for the rest of Start and for the destructor, which both need the project's
            // container.
            _project = &c;
            // The bus is installed before the project's signals are declared on it.
            kit::SignalBusInstaller::Install(c);
            Core::ProjectSignals::DeclareSignals(c);
            Core::PKSceneContext::InitSceneContext(c, Core::SceneContextType::Project);
            c.BindInstance<Online::ITimeProvider>(clock);
            c.BindInstance(*_ui->BuildUIFrame());
            c.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
            c.BindInstance(data);
            c.BindInstance<Data::IDataContainerList>(data);
            c.BindInstance<Core::TimedEventScheduler>(scheduler);
            c.BindInterfacesAndSelfTo<Core::ActionQueue>().AsSingle().NonLazy();
        };
        if (!bed.Start()) {
            return false;
        }
        // The scheduler is a member of the rig and was not made by the container, so its
        // dependencies are passed in by hand once the project has started.
        scheduler.Inject(*_project);
        Data::DataManager::Services services;
        services.signalBus = &_project->Resolve<kit::SignalBus>();
        // The data manager is given just the offer and the timed events. This is done before the
        // scheduler and the UI are told to go on, as both come after the player's data.
        data.Use({&offer, &events}, services);
        scheduler.OnAllInitFinished();
        ui = &_project->Resolve<Core::UIManager>();
        ui->StartAfterPlayerData(_showArmory);

        _contextObject = engine::GameObject::Create("SceneContext");
        auto* installer = _contextObject->AddComponent<InfiniteOffersInstaller>();
        // A child of the project's container, so the offer's classes can resolve the clock, the
        // data and the UI bound above.
        meta = _project->CreateSubContainer("Level_0");
        meta->BindInterfacesAndSelfTo<Core::InitializablesManager>().AsSingle();
        meta->Install(*installer);
        // Has to come after Install, which makes the bindings being replaced, and before
        // meta->Start(), after which objects may already hold the installer's controllers.
        if (useSpies) {
            if (!realWidget) {
                meta->Rebind<IInfiniteOfferWidgetController>().FromInstance(widget);
            }
            meta->Rebind<IInfiniteOfferScreenController>().FromInstance(screen);
            if (!realPopup) {
                meta->Rebind<IVeteransDayPopupController>().FromInstance(popup);
            }
        }
        meta->Start();
        if (beforeFirstCheck) {
            beforeFirstCheck(*meta);
        }
        // These pointers refer to objects of the meta container and are valid only as long as it
        // lives.
        manager = &meta->Resolve<InfiniteOfferManager>();
        coordinator = &meta->Resolve<InfiniteOfferEventCoordinator>();
        provider = &meta->Resolve<IInfiniteOfferConfigProvider>();
        // Start-up's frame for the listeners, one for the manager's wait.
        Step(4);
        // With the widget spy in use, the start counts as done when a current card is set or the
        // spy was called. With the installer's own widget there is no spy to ask, so the result is
        // true without that check.
        return offer.CurrentCard() != 0 || !widget.calls.empty() || !useSpies || realWidget;
    }

    // Takes things down in the reverse order of Start. The meta container goes first because its
    // objects use the project's bindings; the project then leaves the scene contexts while its
    // container still exists, and the testbed stops last.
    ~InfiniteOfferRig() {
        meta.reset();
        // Null when Start was not called or failed before the bindings ran.
        if (_project) {
            Core::PKSceneContext::RemoveContainer(*_project);
        }
        bed.Stop();
    }

    // Moves frame time only; the trusted clock stays where it is, however many frames pass.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            bed.Tick(Dt);
        }
    }
    // Moves the trusted clock only and runs no frame, so a Step or a VisitMenu has to follow
    // before frame-driven code can notice the new time.
    void Minutes(double minutes) { clock.now = clock.now.AddMinutes(minutes); }
    // The main menu's left panel opens (which checks the run) and closes again.
    void VisitMenu() {
        ui->Open<Menus::IMenuLeftPanel>();
        // Lets the opening take effect before the panel is closed again.
        Step(2);
        ui->Close<Menus::IMenuLeftPanel>();
        Step(2);
    }
    // The run has to be recorded already, as at() does not add a missing entry.
    const Core::EventInfo& Run() const { return events.TimedEventEventsInfo.at(EventId); }
    // The provider is null until Start has resolved it, so this is for use after Start. It asks
    // anew on each call and so follows a change of event.
    Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig* Current() { return provider->GetCurrentEventConfig(); }

    // The key under which Run finds the offer in the timed events.
    static constexpr int32_t EventId = 3;

    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    TestClock clock;
    Data::InfiniteOffersDataContainer offer;
    Core::TimedEventDataContainer events;
    Data::DataManager data;
    Core::TimedEventScheduler scheduler;
    // The spies receive calls only where Start bound them; with realWidget set, for example, this
    // one stays empty.
    WidgetSpy widget;
    ScreenSpy screen;
    PopupSpy popup;
    Core::UIManager* ui = nullptr;
    std::unique_ptr<kit::DiContainer> meta;
    InfiniteOfferManager* manager = nullptr;
    InfiniteOfferEventCoordinator* coordinator = nullptr;
    IInfiniteOfferConfigProvider* provider = nullptr;

private:
    void ShipSections() {
        namespace Load = Pellan::PellanKeltaIntegration::Load;
        // The calendar and the features come from the rig's fields and so can be changed by a
        // test; the other two sections are written with their defaults.
        Load::testing::ShipDefault<Load::EventCalendarDeserialized>(bed, calendar);
        Load::testing::ShipDefault<Load::InfiniteOfferConfigDeserialized>(bed);
        Load::testing::ShipDefault<Load::VeteransDayConfigDeserialized>(bed);
        Load::testing::ShipDefault<Load::FeaturesUnlockConfigurationDeserialized>(bed, features);
        for (const char* file : {"EventWidgetMappingContainer.json", "InfiniteOfferCardTemplateContainer.json",
                                 "InfiniteOfferVehicleBackgroundContainer.json"}) {
            bed.WriteAsset(file, ReadShipped(file));
        }
    }
    // A file that cannot be opened gives an empty string, which would then be written as an empty
    // asset.
    static std::string ReadShipped(const std::string& file) {
        std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    kit::DiContainer* _project = nullptr;
    std::shared_ptr<Lumarth::UIFramework::UISettings> _ui;
    engine::GameObject* _contextObject = nullptr;
    bool _showArmory = false;
};

} // namespace Game::Shop::testing
