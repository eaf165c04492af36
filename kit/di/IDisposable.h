#pragma once

namespace kit {

// A tear-down call: when the container goes, it calls Dispose on what it
// produced, newest first, while every other service of the container is still
// alive (so a service can unsubscribe from the bus here). Destructors run
// afterwards, in the same order.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace kit
