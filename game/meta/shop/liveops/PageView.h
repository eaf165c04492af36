#pragma once

#include <cstdint>
#include <functional>

#include "game/meta/shop/liveops/PageViewBase.h"
#include "kit/core/Disposable.h"

namespace backends {
class LiveOpsPage;
} // namespace backends

namespace Game::Meta::Shop {

// A store page's section: its active slots, each from the template its look
// names (or the section's own for plain slots), made once every template has
// come. A rebuild started while an older one still waits for its templates
// makes the older one stop.
class PageView : public PageViewBase {
public:
    static constexpr const char* TemplateProblem = "There is a problem with the slot template of the look ";

    void Init(Online::PKPurchaseManager* purchaseManager, const backends::LiveOpsPage& page,
              std::function<void()> onFinished, OnBuyButtonClickedDelegate onBuyClicked);
    void Refresh(const backends::LiveOpsPage& page);

    bool ShouldShowNavigation() const override;
    std::string GetPageName() const override;
    int32_t GetSlotsCount() const override;

    const backends::LiveOpsPage* Page() const { return _state->page; }
    uint32_t PageRefreshIndex() const { return _state->pageRefreshIndex; }

protected:
    void OnDestroy() override { _state->pageUpdated.Dispose(); }

private:
    void CreateViews(uint32_t run);
    void CreateSlotView(const engine::GameObject* viewTemplate, const backends::LiveOpsSlot& slot, uint32_t run);

    struct State {
        const backends::LiveOpsPage* page = nullptr;
        kit::Disposable pageUpdated;
        std::function<void()> onFinished;
        uint32_t pageRefreshIndex = 0;
        // Views made by the run that is being built, and its slot count.
        uint32_t createdRun = 0;
        size_t created = 0;
        size_t expected = 0;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta::Shop
