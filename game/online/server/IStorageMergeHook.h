#pragma once

#include <string>

namespace Game::Online {

// The storage's per-object merge hook. The batched reads and writes settle
// keys themselves and never call it.
class IStorageMergeHook {
public:
    virtual ~IStorageMergeHook() = default;
    virtual std::string Merge(const std::string& type, const std::string& localData, const std::string& remoteData) = 0;

protected:
    IStorageMergeHook() = default;
    IStorageMergeHook(const IStorageMergeHook&) = default;
    IStorageMergeHook& operator=(const IStorageMergeHook&) = default;
};

} // namespace Game::Online
