#pragma once

#include "game/core/startup/IRequireInit.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInitializable.h"

namespace backends {
class IPublisherSdk;
struct SdkInitializationResult;
} // namespace backends

namespace Game::Core {

// The start-up source that stands for the publisher SDK: it finishes when the
// SDK reports that its start-up has ended, whatever the result, so a failed
// SDK start still lets the configuration and everything after it start.
class PellanKeltaInitWrapper final : public IRequireInit, public kit::IInitializable {
public:
    void Inject(kit::DiContainer& container);
    void Initialize() override;
    bool InitFinished() const override { return _initFinished; }

private:
    void OnInitializationFinished(const backends::SdkInitializationResult& result);

    backends::IPublisherSdk* _sdk = nullptr;
    kit::Disposable _subscription;
    bool _initFinished = false;
};

} // namespace Game::Core
