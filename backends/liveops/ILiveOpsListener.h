#pragma once

#include <cstdint>
#include <string>

namespace backends {

class LiveOpsAbTest;
struct LiveOpsAbVariant;
class LiveOpsOfferInstance;
class LiveOpsStoreItem;

// The device copy of the profile and the cloud's both changed since they
// were last alike: the listener keeps one. Left undecided, the cloud copy
// is kept.
class LiveOpsProfileConflict {
public:
    enum class Keep { Cloud, Device };

    explicit LiveOpsProfileConflict(int64_t cloudVersion) : _cloudVersion(cloudVersion) {}
    void KeepCloud() { _keep = Keep::Cloud; }
    void KeepDevice() { _keep = Keep::Device; }
    Keep Kept() const { return _keep; }
    int64_t CloudVersion() const { return _cloudVersion; }

private:
    int64_t _cloudVersion;
    Keep _keep = Keep::Cloud;
};

// What the client tells the game about the player's objects, always on the
// main loop. One listener at a time (LiveOpsClient::SetListener).
class ILiveOpsListener {
public:
    virtual ~ILiveOpsListener() = default;

    virtual void OnProfileConflict(LiveOpsProfileConflict& /*conflict*/) {}
    // The player's objects (content, inventory, tests, offers) are ready:
    // after the start and after every new deploy of the content.
    virtual void OnPlayerObjectsInitialized() {}
    virtual void OnNewOfferActivated(const LiveOpsOfferInstance& /*offer*/) {}
    virtual void OnOfferDeactivated(const LiveOpsOfferInstance& /*offer*/, bool /*wasPurchased*/) {}
    virtual void OnOfferPurchased(const LiveOpsOfferInstance& /*offer*/) {}
    virtual void OnOfferFailedToPurchase(const LiveOpsOfferInstance& /*offer*/, const std::string& /*error*/) {}
    virtual void OnStoreItemFailedToPurchase(const LiveOpsStoreItem& /*item*/, const std::string& /*error*/) {}
    virtual void OnAbTestStarted(const LiveOpsAbTest& /*test*/, const LiveOpsAbVariant& /*variant*/) {}
};

} // namespace backends
