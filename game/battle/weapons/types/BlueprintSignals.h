#pragma once

namespace Game::Weapons {

class IBlueprintObject;

// Every blueprint object that is handed out or given back is announced;
// both are declared with their interfaces, and handlers subscribe to the
// interface. The object is alive while the signal is handled.
class IBlueprintObjectSpawnedSignal {
public:
    virtual ~IBlueprintObjectSpawnedSignal() = default;
    // Who asked for it (compared by identity); may be none.
    virtual const void* Owner() const = 0;
    virtual IBlueprintObject* BlueprintObject() const = 0;
};

class IBlueprintObjectDeSpawnedSignal {
public:
    virtual ~IBlueprintObjectDeSpawnedSignal() = default;
    virtual IBlueprintObject* BlueprintObject() const = 0;
};

struct BlueprintObjectSpawnedSignal final : IBlueprintObjectSpawnedSignal {
    const void* OwnerObject = nullptr;
    IBlueprintObject* Object = nullptr;
    BlueprintObjectSpawnedSignal(const void* owner, IBlueprintObject* object) : OwnerObject(owner), Object(object) {}
    const void* Owner() const override { return OwnerObject; }
    IBlueprintObject* BlueprintObject() const override { return Object; }
};

struct BlueprintObjectDeSpawnedSignal final : IBlueprintObjectDeSpawnedSignal {
    IBlueprintObject* Object = nullptr;
    explicit BlueprintObjectDeSpawnedSignal(IBlueprintObject* object) : Object(object) {}
    IBlueprintObject* BlueprintObject() const override { return Object; }
};

} // namespace Game::Weapons
