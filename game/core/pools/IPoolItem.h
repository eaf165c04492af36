#pragma once

// What a clone of the plain scene-object pool hears as it is handed out
// (InitItem, once active) and taken back (TerminateItem, once inactive).
class IPoolItem {
public:
    virtual ~IPoolItem() = default;
    virtual void InitItem() = 0;
    virtual void TerminateItem() = 0;
};
