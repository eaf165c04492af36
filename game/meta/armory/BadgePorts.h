#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"

namespace engine {
class RectTransform;
}
namespace Game::Data {
class CurrencyData;
}

namespace Game::Meta {

class PortsManager;

// The mark on the ports entry: up while the ports are open to the player and
// there are gold hammers to build with. It follows the hammers, not the
// ports opening by level.
class BadgePorts : public engine::MonoBehaviour {
public:
    // The badge in the corner of the ports button.
    static BadgePorts* Build(engine::RectTransform& portsButton);

    // For a badge outside a running game; otherwise the project's are taken.
    void Use(PortsManager* ports, Data::CurrencyData* currencies);
    void UpdateState(int64_t goldHammers);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Services {
        PortsManager* ports = nullptr;
        Data::CurrencyData* currencies = nullptr;
        bool watching = false;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<Services> _services;
};

} // namespace Game::Meta
