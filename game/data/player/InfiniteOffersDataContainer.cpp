/*
 * Implements the setters, the save hook and the saved form of the infinite offer's state. Each
 * setter stores its value and marks the container dirty, and OnAfterSave clears the mark after a
 * cloud write.
 */
#include "game/data/player/InfiniteOffersDataContainer.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

void InfiniteOffersDataContainer::SetPlayIntroAnimation(bool value) {
    _playIntroAnimation = value;
    SetDirty();
}

// Neither checks the range nor compares with the old value, so writing the same card again still
// marks the container dirty.
void InfiniteOffersDataContainer::SetCurrentCard(int32_t value) {
    _currentCard = value;
    SetDirty();
}

void InfiniteOffersDataContainer::SetCurrentEventType(Shop::InfiniteOffersEventType value) {
    _currentEventType = value;
    SetDirty();
}

void InfiniteOffersDataContainer::SetVeteransDayPopupShowTime(kit::DateTime value) {
    _veteransDayPopupShowTime = value;
    SetDirty();
}

void InfiniteOffersDataContainer::OnAfterSave(bool cloudWriteSuccess) {
    // A device-only save keeps it pending for the next cloud save.
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

void InfiniteOffersDataContainer::Describe(kit::TypeBuilder<InfiniteOffersDataContainer>& type) {
    using C = InfiniteOffersDataContainer;
    constexpr auto Private = kit::MemberAccess::Private;
    type.Name("Game.Data.InfiniteOffersDataContainer").Base<DataContainer>();
    // The keys differ from the member names and mix two spellings, InfiniteOffer and
    // InfinityOffer. They must stay exactly so, or values in existing saves would no longer be
    // found. The order of these calls is also the order of the serialized members.
    type.Field("_eventStartingTime", &C::_eventStartingTime, Private).Json("InfiniteOffersStartingTime");
    type.Field("_eventStoppingTime", &C::_eventStoppingTime, Private).Json("InfiniteOffersEventStoppingTime");
    type.Field("_isEventOnGoing", &C::_isEventOnGoing, Private).Json("IsInfiniteOfferOnGoing");
    type.Field("_playIntroAnimation", &C::_playIntroAnimation, Private).Json("InfiniteOfferPlayIntroAnim");
    type.Field("_currentCard", &C::_currentCard, Private).Json("InfinityOfferCurrentCardPlace");
    type.Field("_currentEventType", &C::_currentEventType, Private).Json("InfinityOfferCurrentEventType");
    type.Field("_veteransDayPopupShowTime", &C::_veteransDayPopupShowTime, Private).Json("VeteransDayPopupShowTime");
}

} // namespace Game::Data
