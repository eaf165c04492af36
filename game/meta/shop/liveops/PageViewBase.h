#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/meta/shop/liveops/ContentHolder.h"
#include "game/meta/shop/liveops/IBuyButton.h"
#include "game/meta/shop/liveops/SlotView.h"

namespace engine {
class Text;
} // namespace engine
namespace Game::Online {
class PKPurchaseManager;
} // namespace Game::Online

namespace Game::Meta::Shop {

// One section of the live-ops shop window: a title and a grid of slot views.
class PageViewBase : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> header;
    engine::Ref<ContentHolder> content;
    engine::Ref<engine::GameObject> slotTemplate;
    std::vector<engine::Ref<SlotView>> allSlots;

    virtual bool ShouldShowNavigation() const { return true; }
    virtual std::string GetPageName() const { return {}; }
    virtual bool HasBadge() const { return HasFree(); }
    virtual int32_t GetSlotsCount() const { return 0; }
    virtual void Init(Online::PKPurchaseManager* purchaseManager, OnBuyButtonClickedDelegate onBuyClicked);

    // A copy of the template in the section's grid, kept in allSlots.
    template <class T>
    T* AddContentElement(const engine::GameObject* elementTemplate) {
        T* made = content ? content->AddElement<T>(elementTemplate) : nullptr;
        if (made) {
            allSlots.emplace_back(made);
        }
        return made;
    }
    // Some live slot view of the section is free now.
    bool HasFree() const;
    bool IsContentAlive() const { return static_cast<bool>(content); }

protected:
    // Hands a click on to the window's callback unchanged.
    OnBuyButtonClickedDelegate Forwarder();
    void ClearSlots();

    Online::PKPurchaseManager* _purchaseManager = nullptr;
    OnBuyButtonClickedDelegate _onBuyClicked;
};

} // namespace Game::Meta::Shop
