#pragma once

namespace Game::Weapons {

// The object data of a blueprint: the configuration its instances receive.
class IBlueprintObjectData {
public:
    virtual ~IBlueprintObjectData() = default;

    // Copies the fields an override may change from `overrideData` and
    // answers whether it took the override; data of another kind is refused
    // and changes nothing.
    virtual bool UpdateData(const IBlueprintObjectData& overrideData) = 0;

protected:
    IBlueprintObjectData() = default;
    IBlueprintObjectData(const IBlueprintObjectData&) = default;
    IBlueprintObjectData& operator=(const IBlueprintObjectData&) = default;
};

} // namespace Game::Weapons
