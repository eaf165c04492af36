#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backends/publisher/ICrossPromotion.h"
#include "backends/publisher/PublisherSdkSettings.h"
#include "backends/signin/DelayedCalls.h"

namespace backends {

// The local SDK's cross promotion: shows the campaigns of a JSON list in
// turn, {"campaigns": [{"id": "...", "title": "...", "storeUrl": "..."}]}.
class LocalCrossPromotion final : public ICrossPromotion {
public:
    LocalCrossPromotion(kit::MainLoop& loop, const PublisherSdkSettings& settings);

    // Replaces the campaigns; entries without an id are logged and left out.
    void LoadCampaigns(const std::string& text, const std::string& source);
    // The SDK's start-up has ended.
    void Start(bool sdkStarted) { _sdkStarted = sdkStarted; }

    void Show(std::function<void(const CrossPromoAsset&)> onSuccess,
              std::function<void(CrossPromoFailure)> onFailure) override;
    void Hide() override;
    bool IsShowing() const override { return _showing; }

    int ShowCount() const { return _shown; }
    const std::vector<CrossPromoAsset>& Campaigns() const { return _campaigns; }

private:
    const PublisherSdkSettings& _settings;
    std::vector<CrossPromoAsset> _campaigns;
    bool _sdkStarted = false;
    bool _showing = false;
    int _shown = 0;
    size_t _next = 0;
    uint64_t _generation = 0;
    DelayedCalls _calls;
};

} // namespace backends
