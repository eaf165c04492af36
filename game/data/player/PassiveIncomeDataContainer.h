#pragma once

#include "game/data/player/DataContainer.h"
#include "kit/dotnet/DateTime.h"

namespace Game::Data {

// The passive-income storage: the moment up to which income was credited (the
// trusted UTC clock's) and the points stored, fractional. Saved as
// "PassiveIncomeDataContainer"; it never clears its dirty mark, so every save
// writes it.
class PassiveIncomeDataContainer final : public DataContainer {
public:
    // The minimum date-time before the first accrual.
    kit::DateTime LastTickTime() const { return _lastTickTime; }
    void SetLastTickTime(kit::DateTime value);
    float StorageValue() const { return _storageValue; }
    void SetStorageValue(float value);

    bool IsDirty() const override { return true; }

    static void Describe(kit::TypeBuilder<PassiveIncomeDataContainer>& type);

private:
    kit::DateTime _lastTickTime = kit::DateTime::MinValue();
    float _storageValue = 0.0f;
};

} // namespace Game::Data
