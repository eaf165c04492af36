#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "game/core/pools/bases/PoolBase.h"
#include "kit/dotnet/Dictionary.h"

namespace PoolingSystem::source::Bases {

// A pool of dictionaries that start out as copies of one template: every
// dictionary taken holds exactly the template's entries, however it was used
// before it came back. Releasing and disposing clear a dictionary, so a
// returned one keeps none of its entries alive while it waits. The template
// is copied when the pool is made; changing the caller's dictionary later
// changes nothing here. No size limit.
template <class TKey, class TValue, class THash = std::hash<TKey>>
class DictionaryClonePool : public PoolBase<std::shared_ptr<kit::Dictionary<TKey, TValue, THash>>> {
public:
    using DictionaryType = kit::Dictionary<TKey, TValue, THash>;
    using Pointer = std::shared_ptr<DictionaryType>;
    using Base = PoolBase<Pointer>;

    explicit DictionaryClonePool(DictionaryType templateDictionary)
        : DictionaryClonePool(std::make_shared<const DictionaryType>(std::move(templateDictionary))) {}

    const DictionaryType& Template() const { return *_template; }

private:
    explicit DictionaryClonePool(std::shared_ptr<const DictionaryType> templateDictionary)
        : Base([templateDictionary] { return std::make_shared<DictionaryType>(templateDictionary->Count()); },
               &Clear, [templateDictionary](const Pointer& dictionary) { Fill(*dictionary, *templateDictionary); },
               &Clear, 0, 0),
          _template(std::move(templateDictionary)) {}

    // A new dictionary and a returned one alike are filled on the way out.
    static void Fill(DictionaryType& dictionary, const DictionaryType& templateDictionary) {
        dictionary.Clear();
        for (const auto& entry : templateDictionary) {
            dictionary.Add(entry.Key, entry.Value);
        }
    }
    static void Clear(const Pointer& dictionary) { dictionary->Clear(); }

    // Shared with the callbacks, which the base holds and may outlive this
    // member during destruction.
    std::shared_ptr<const DictionaryType> _template;
};

} // namespace PoolingSystem::source::Bases
