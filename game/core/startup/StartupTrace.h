#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "kit/core/Disposable.h"

namespace Game::Core {

// One step of the game's start-up, as the contexts and the initialisation
// managers take it.
struct StartupEvent {
    enum class Kind {
        ContainerInstalled,     // a context has run its installers and started its container
        SourceFinished,         // a manager sees a start-up source finished
        ListenerCalled,         // a manager tells a listener of that source
        AfterAllListenerCalled, // a manager tells an after-all listener
        AllInitFinished,        // a manager has told every after-all listener
    };
    Kind kind = Kind::ContainerInstalled;
    std::string container; // the container's name ("Project", or the scene's)
    std::string source;    // the source's class, for SourceFinished and ListenerCalled
    std::string listener;  // the listener's class, for the two listener kinds
    int64_t frame = 0;     // the main loop's frame count when it happened

    // "Project: ConfigManager hears of PellanKeltaInitWrapper" and the like.
    std::string Describe() const;
};

// Where the start-up order can be watched: the runner logs it, tests record
// it with the frame of every step. Nothing is built or sent while nobody
// watches.
class StartupTrace {
public:
    [[nodiscard]] static kit::Disposable Subscribe(std::function<void(const StartupEvent&)> handler);
    static bool HasSubscribers();
    // Fills in the frame; does nothing without subscribers.
    static void Publish(StartupEvent event);
    // "Game::Core::PellanKeltaInitWrapper" as "PellanKeltaInitWrapper".
    static std::string ShortName(const std::type_info& type);
    static std::string ShortName(const std::string& qualifiedName);
};

} // namespace Game::Core
