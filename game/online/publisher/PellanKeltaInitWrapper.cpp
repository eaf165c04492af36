#include "game/online/publisher/PellanKeltaInitWrapper.h"

#include "backends/publisher/IPublisherSdk.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

void PellanKeltaInitWrapper::Inject(kit::DiContainer& container) {
    _sdk = &container.Resolve<backends::IPublisherSdk>();
}

void PellanKeltaInitWrapper::Initialize() {
    _subscription = _sdk->InitializationFinished().Subscribe(
        [this](const backends::SdkInitializationResult& result) { OnInitializationFinished(result); });
    // An SDK that had finished already answered inside Subscribe, before
    // there was a subscription for the handler to drop.
    if (_initFinished) {
        _subscription.Dispose();
    }
}

void PellanKeltaInitWrapper::OnInitializationFinished(const backends::SdkInitializationResult& result) {
    static_cast<void>(result); // a failed start-up finishes all the same
    _subscription.Dispose();
    _initFinished = true;
}

} // namespace Game::Core
