#pragma once

#include <string>
#include <vector>

#include "game/data/player/DataContainer.h"
#include "kit/dotnet/DateTime.h"

namespace Game::Data {

// The timed bundle offers' state: the current offer, whether it is active and
// since when, when it was selected (the previous one ended), when its popup
// last showed and every offer ever activated. Times are the device's clock.
// Saved as "BundleOfferData" on the device only; it never clears its dirty
// mark, so every save writes it.
class BundleOfferData final : public DataContainer {
public:
    const std::string& CurrentOfferId() const { return _currentOfferId; }
    void SetCurrentOfferId(std::string value);
    bool IsOfferActive() const { return _isOfferActive; }
    void SetIsOfferActive(bool value);
    kit::DateTime OfferActivatedTime() const { return _offerActivatedTime; }
    void SetOfferActivatedTime(kit::DateTime value);
    // Delays count from here.
    kit::DateTime LastOfferEndTime() const { return _lastOfferEndTime; }
    void SetLastOfferEndTime(kit::DateTime value);
    kit::DateTime LastPopupTime() const { return _lastPopupTime; }
    void SetLastPopupTime(kit::DateTime value);

    // Adds an id once.
    void SetOfferShown(const std::string& id);
    bool DidShowOfferBefore(const std::string& id) const;

    bool SyncWithRemote() const override { return false; }
    bool IsDirty() const override { return true; }
    // A first load starts the delays from now.
    void OnLoaded() override;

    static void Describe(kit::TypeBuilder<BundleOfferData>& type);

private:
    std::string _currentOfferId;
    bool _isOfferActive = false;
    kit::DateTime _offerActivatedTime = kit::DateTime::MinValue();
    kit::DateTime _lastOfferEndTime = kit::DateTime::MinValue();
    kit::DateTime _lastPopupTime = kit::DateTime::MinValue();
    std::vector<std::string> _shownOffers;
};

} // namespace Game::Data
