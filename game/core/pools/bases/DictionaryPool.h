#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "game/core/pools/bases/PoolBase.h"
#include "kit/dotnet/Dictionary.h"

namespace PoolingSystem::source::Bases {

// A ready-made pool of dictionaries (the stat system's per-owner effect
// maps). A dictionary comes back empty: releasing and disposing clear it.
template <class TKey, class TValue, class THash = std::hash<TKey>>
class DictionaryPool : public PoolBase<std::shared_ptr<kit::Dictionary<TKey, TValue, THash>>> {
public:
    using DictionaryType = kit::Dictionary<TKey, TValue, THash>;
    using Pointer = std::shared_ptr<DictionaryType>;
    using Base = PoolBase<Pointer>;

    explicit DictionaryPool(typename Base::Callback onGet = {})
        : Base([] { return std::make_shared<DictionaryType>(8); }, &Clear, std::move(onGet), &Clear, 0, 0) {}

private:
    static void Clear(const Pointer& dictionary) { dictionary->Clear(); }
};

} // namespace PoolingSystem::source::Bases
