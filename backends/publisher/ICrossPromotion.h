#pragma once

#include <functional>
#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace backends {

// One promoted game, as the SDK describes what it showed.
struct CrossPromoAsset {
    std::string Id;
    std::string Title;
    std::string StoreUrl;
};

enum class CrossPromoFailure { NotInitialized = 0, NoCampaign = 1, LoadFailed = 2 };

// The SDK's promotion of the publisher's other games.
class ICrossPromotion {
public:
    virtual ~ICrossPromotion() = default;

    // Exactly one of the callbacks runs, on a later frame, unless Hide comes
    // first: a promotion hidden before it appeared reports nothing.
    virtual void Show(std::function<void(const CrossPromoAsset&)> onSuccess,
                      std::function<void(CrossPromoFailure)> onFailure) = 0;
    virtual void Hide() = 0;
    virtual bool IsShowing() const = 0;
};

void Describe(kit::EnumBuilder<CrossPromoFailure>& e);

} // namespace backends
