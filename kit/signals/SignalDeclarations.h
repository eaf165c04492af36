#pragma once

#include <vector>

#include "kit/di/DiContainer.h"
#include "kit/di/TypeKey.h"
#include "kit/signals/SignalInterface.h"
#include "kit/signals/SignalsFwd.h"

namespace kit {

// The signals declared in one container. Installers declare before the
// container's bus exists (resolving it would be too early); the bus takes the
// list when it is built and hears of later declarations at once.
class SignalDeclarations {
public:
    void Add(const TypeKey& type, std::vector<SignalInterface> interfaces);
    void Attach(SignalBus& bus);
    void Detach(SignalBus& bus);
    size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        const TypeKey* type;
        std::vector<SignalInterface> interfaces;
    };
    std::vector<Entry> _entries;
    SignalBus* _bus = nullptr;
};

// For installers: `kit::DeclareSignal<LevelStartedSignal>(container);`
template <class T>
void DeclareSignal(DiContainer& container) {
    container.Extension<SignalDeclarations>().Add(TypeKeyOf<T>(), {});
}

template <class T, class... TInterfaces>
void DeclareSignalWithInterfaces(DiContainer& container) {
    container.Extension<SignalDeclarations>().Add(TypeKeyOf<T>(), detail::MakeSignalInterfaces<T, TInterfaces...>());
}

} // namespace kit
