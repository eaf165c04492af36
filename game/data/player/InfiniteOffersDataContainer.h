#pragma once

#include <cstdint>

#include "game/data/player/DataContainer.h"
#include "game/meta/shop/types/InfiniteOffersEventType.h"
#include "kit/dotnet/DateTime.h"

namespace Game::Data {

// The infinite offer's saved state: where the player is in the card chain,
// whether the offer screen still plays its intro, which event type was last in
// force and when the special event's popup last showed. The run itself is the
// timed-event scheduler's. Saved as "InfiniteOffersDataContainer", every member
// under its sheet key; every write marks the container dirty until a save
// reaches the game server.
class InfiniteOffersDataContainer final : public DataContainer {
public:
    bool PlayIntroAnimation() const { return _playIntroAnimation; }
    void SetPlayIntroAnimation(bool value);
    // The place of the card the player may take next; 0 before the first run.
    int32_t CurrentCard() const { return _currentCard; }
    void SetCurrentCard(int32_t value);
    Shop::InfiniteOffersEventType CurrentEventType() const { return _currentEventType; }
    void SetCurrentEventType(Shop::InfiniteOffersEventType value);
    // UTC; the minimum date-time before the first showing.
    kit::DateTime VeteransDayPopupShowTime() const { return _veteransDayPopupShowTime; }
    void SetVeteransDayPopupShowTime(kit::DateTime value);

    void OnAfterSave(bool cloudWriteSuccess) override;

    static void Describe(kit::TypeBuilder<InfiniteOffersDataContainer>& type);

private:
    // Written by nothing: older saves carry them, and the saved form keeps them.
    kit::DateTime _eventStartingTime = kit::DateTime::MinValue();
    kit::DateTime _eventStoppingTime = kit::DateTime::MinValue();
    bool _isEventOnGoing = false;

    bool _playIntroAnimation = false;
    int32_t _currentCard = 0;
    Shop::InfiniteOffersEventType _currentEventType = Shop::InfiniteOffersEventType::regular;
    kit::DateTime _veteransDayPopupShowTime = kit::DateTime::MinValue();
};

} // namespace Game::Data
