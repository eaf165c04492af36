/*
 * Keeps declarations in a list, replays it to a bus on Attach, and passes later ones straight on
 * while that bus stays attached.
 */
#include "kit/signals/SignalDeclarations.h"

#include "kit/signals/SignalBus.h"

namespace kit {

void SignalDeclarations::Add(const TypeKey& type, std::vector<SignalInterface> interfaces) {
    // Comes before the move below, which empties `interfaces`.
    if (_bus) {
        _bus->Declare(type, interfaces);
    }
    _entries.push_back({&type, std::move(interfaces)});
}

void SignalDeclarations::Attach(SignalBus& bus) {
    _bus = &bus;
    for (const auto& entry : _entries) {
        bus.Declare(*entry.type, entry.interfaces);
    }
}

void SignalDeclarations::Detach(SignalBus& bus) {
    if (_bus == &bus) {
        _bus = nullptr;
    }
}

} // namespace kit
