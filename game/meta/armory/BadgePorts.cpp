/*
 * Puts a badge on the ports button and switches it on or off with the player's gold hammers. Start
 * looks up only those services that Use has not given. Update waits for the ports to be
 * initialized and subscribes once; from then on the subscription drives the badge.
 */
#include "game/meta/armory/BadgePorts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/menus/main/MenuServices.h"
#include "game/meta/ports/PortsManager.h"

namespace Game::Meta {

BadgePorts* BadgePorts::Build(engine::RectTransform& portsButton) {
    engine::RectTransform* badge = engine::UiFactory::CreateRect("BadgePorts", &portsButton);
    badge->SetSizeDelta(engine::Vector2(40.0f, 40.0f));
    badge->SetAnchoredPosition(engine::Vector2(90.0f, 50.0f));
    return badge->gameObject()->AddComponent<BadgePorts>();
}

void BadgePorts::Use(PortsManager* ports, Data::CurrencyData* currencies) {
    _services->ports = ports;
    _services->currencies = currencies;
}

void BadgePorts::Start() {
    Services& services = *_services;
    if (!services.ports) {
        services.ports = Menus::FindMenuService<PortsManager>();
    }
    if (!services.currencies) {
        if (auto* data = Menus::FindMenuService<Data::DataManager>()) {
            services.currencies = data->Find<Data::CurrencyData>();
        }
    }
}

void BadgePorts::Update() {
    // Frame by frame until the ports have started, then on every change of
    // the hammers only.
    Services& services = *_services;
    // While either service is missing or the ports have not started, the badge stays as it is.
    if (services.watching || !services.ports || !services.ports->IsInitialized() || !services.currencies) {
        return;
    }
    // Guards against a second subscription on the next frame.
    services.watching = true;
    services.subscriptions.Add(services.currencies->GetReactiveAmount(Data::CurrencyType::GoldHammers)
                                   .Subscribe([this](int64_t hammers) { UpdateState(hammers); }));
}

void BadgePorts::UpdateState(int64_t goldHammers) {
    PortsManager* ports = _services->ports;
    // With the ports open, 2 hammers show the badge and 0 hide it. The subscription outlasts the
    // hiding, so it can bring the object back.
    gameObject()->SetActive(ports && !ports->IsLocked() && goldHammers > 0);
}

// The handler captures this component, so it must not outlive it.
void BadgePorts::OnDestroy() { _services->subscriptions.Clear(); }

} // namespace Game::Meta
