#pragma once

#include <cstdint>
#include <string>

#include "game/data/player/DataContainer.h"
#include "game/data/player/MetaDataSummary.h"

namespace Game::Data {

// The small public profile other players may read, and that the data-conflict
// screen compares: rank, level, the two balances, the display name and the
// flag. Refreshed from the other containers before every save, so the stored
// copy always carries the last save's numbers; written at every save.
class MetaData final : public DataContainer {
public:
    std::string DisplayName;
    std::string FlagId;

    // Copies the numbers and the profile from the other containers, when the
    // container knows its manager (a missing container leaves its values).
    void UpdateData();
    MetaDataSummary GetSummary() const;
    MetaDataSummary GetSummaryWithUpdate();

    bool IsDirty() const override { return true; }
    bool IsPublicRead() const override { return true; }
    void OnBeforeSave() override { UpdateData(); }

    static void Describe(kit::TypeBuilder<MetaData>& t);

private:
    int32_t _rank = 0;
    int32_t _level = 0;
    int64_t _goldHammers = 0;
    int64_t _upgradePoints = 0;
};

} // namespace Game::Data
