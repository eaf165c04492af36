#pragma once

#include <typeinfo>
#include <vector>

#include "game/core/startup/IRequireInit.h"
#include "game/core/startup/InitListenerRegistry.h"
#include "kit/di/DiContainer.h"
#include "kit/di/TypeKey.h"

namespace Game::Core {

// A listener that sits below its source in the layers (the screen manager
// below the player data, the player data below the cloud save) can name the
// source but not include it, and the registration below needs the complete
// class for its type id. Such a source registers its listeners' contract in
// its own .cpp (InitListenerRegistry::Register<Source>()) and is marked here,
// so that no listener tries to.
template <class TSource> inline constexpr bool RegisteredBySource = false;

// Runs once the start-up source of class TSource has finished: one frame
// after the container's InitializablesManager first sees it finished. TSource
// is the source's concrete class. Only the manager of the container the
// listener is bound in calls it, so bind it there with this contract listed:
//     container.BindInterfacesAndSelfTo<UIManager, IRequireInit, IInitializableAfter<DataManager>>()...
//
// Unless the source is RegisteredBySource, its class must be complete
// wherever a listener's constructor is compiled (include the source's header
// in the listener's .cpp and define the constructor there, or include it in
// the installer): the registration below needs its type id.
template <class TSource> class IInitializableAfter {
public:
    virtual ~IInitializableAfter() = default;
    virtual void OnInitFinishedFor(TSource& source) = 0;

protected:
    // Naming the registration flag here makes every program that builds a
    // listener of TSource register TSource before main runs.
    IInitializableAfter() { NameRegistration(); }
    IInitializableAfter(const IInitializableAfter&) { NameRegistration(); }
    IInitializableAfter& operator=(const IInitializableAfter&) = default;

private:
    static void NameRegistration() {
        if constexpr (!RegisteredBySource<TSource>) {
            static_cast<void>(&_registered);
        }
    }
    static inline const bool _registered = InitListenerRegistry::Register<TSource>();
};

template <class TSource> bool InitListenerRegistry::Register() {
    Add(typeid(TSource), [](kit::DiContainer& container) {
        std::vector<InitListener> listeners;
        for (IInitializableAfter<TSource>* listener :
             container.ResolveAll<IInitializableAfter<TSource>>(kit::Lookup::Local)) {
            listeners.push_back(
                InitListener{kit::ReadableTypeName(typeid(*listener)), [listener](IRequireInit& source) {
                                 // The registry matched the run-time class exactly, so the
                                 // most-derived object is a TSource.
                                 listener->OnInitFinishedFor(*static_cast<TSource*>(dynamic_cast<void*>(&source)));
                             }});
        }
        return listeners;
    });
    return true;
}

} // namespace Game::Core

// The two sources most services wait for, and the cloud save the player data
// waits for.
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Data {
class DataManager;
}
namespace Game::Online {
class CloudSaveManager;
}

namespace Game::Core {
using IInitializableAfterConfig = IInitializableAfter<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>;
using IInitializableAfterData = IInitializableAfter<Game::Data::DataManager>;

// The screen manager waits for the player data, the player data for the
// cloud save, each from below: DataManager.cpp and CloudSaveManager.cpp
// register their listeners.
template <> inline constexpr bool RegisteredBySource<Game::Data::DataManager> = true;
template <> inline constexpr bool RegisteredBySource<Game::Online::CloudSaveManager> = true;
} // namespace Game::Core
