#include "game/core/startup/PellanKeltaInitWrapper.h"

#include "game/core/startup/IPublisherSdkStartup.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

void PellanKeltaInitWrapper::Inject(kit::DiContainer& container) { _sdk = &container.Resolve<IPublisherSdkStartup>(); }

void PellanKeltaInitWrapper::Initialize() {
    // The SDK raises its event once; one that finished before we listened
    // would otherwise hold the loader for ever.
    if (_sdk->IsInitialized()) {
        OnInitializationFinished(true);
        return;
    }
    _subscription = _sdk->OnInitializationFinished([this](bool success) { OnInitializationFinished(success); });
}

void PellanKeltaInitWrapper::OnInitializationFinished(bool success) {
    static_cast<void>(success); // a failed start-up finishes all the same
    _subscription.Dispose();
    _initFinished = true;
}

} // namespace Game::Core
