/*
 * Stores the state of the timed bundle offers and marks the container dirty when a setter runs.
 * The setters check nothing and do not touch each other's fields, so a caller that switches offers
 * has to update the id, the active flag and the times itself. Loading fills in a missing end time,
 * and Describe ties the private fields to their saved keys.
 */
#include "game/data/player/BundleOfferData.h"

#include <algorithm>
#include <utility>

#include "kit/reflect/TypeOf.h"

namespace Game::Data {

void BundleOfferData::SetCurrentOfferId(std::string value) {
    _currentOfferId = std::move(value);
    SetDirty();
}

void BundleOfferData::SetIsOfferActive(bool value) {
    _isOfferActive = value;
    SetDirty();
}

void BundleOfferData::SetOfferActivatedTime(kit::DateTime value) {
    _offerActivatedTime = value;
    SetDirty();
}

void BundleOfferData::SetLastOfferEndTime(kit::DateTime value) {
    _lastOfferEndTime = value;
    SetDirty();
}

void BundleOfferData::SetLastPopupTime(kit::DateTime value) {
    _lastPopupTime = value;
    SetDirty();
}

void BundleOfferData::SetOfferShown(const std::string& id) {
    // The check keeps the list free of duplicates; a repeated id changes nothing and sets no mark.
    if (!DidShowOfferBefore(id)) {
        _shownOffers.push_back(id);
        SetDirty();
    }
}

bool BundleOfferData::DidShowOfferBefore(const std::string& id) const {
    return std::find(_shownOffers.begin(), _shownOffers.end(), id) != _shownOffers.end();
}

void BundleOfferData::OnLoaded() {
    DataContainer::OnLoaded();
    // MinValue is the field's initial value and so means "never set". A time that was loaded is
    // kept, since replacing it would restart the delays at each load.
    if (_lastOfferEndTime == kit::DateTime::MinValue()) {
        SetLastOfferEndTime(kit::DateTime::UtcNow());
    }
}

void BundleOfferData::Describe(kit::TypeBuilder<BundleOfferData>& type) {
    using C = BundleOfferData;
    constexpr auto Private = kit::MemberAccess::Private;
    type.Name("Game.Data.BundleOfferData").Base<DataContainer>();
    type.Field("_currentOfferId", &C::_currentOfferId, Private).Json("current_offer_id");
    type.Field("_isOfferActive", &C::_isOfferActive, Private).Json("is_offer_active");
    type.Field("_offerActivatedTime", &C::_offerActivatedTime, Private).Json("activated_time");
    type.Field("_lastOfferEndTime", &C::_lastOfferEndTime, Private).Json("offer_end_time");
    type.Field("_lastPopupTime", &C::_lastPopupTime, Private).Json("popup_time");
    type.Field("_shownOffers", &C::_shownOffers, Private).Json("shown_offers");
}

} // namespace Game::Data
KIT_REGISTER_TYPE(Game::Data::BundleOfferData)
