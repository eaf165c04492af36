/*
 * Fills a calendar pass card in layers: the base card first, then the pass description, then the
 * current event's picture and name. The art is looked up by the current event's id, through two
 * services that are either given by Use or resolved from the project container.
 */
#include "game/meta/shop/rewardcards/CalendaPassRewardCard.h"

#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/events/timed/types/IEventIdProvider.h"
#include "game/events/timed/types/IRewardCalendarAssets.h"
#include "game/meta/shop/rewardables/CalendarPassRewardable.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta::Shop {

void CalendaPassRewardCard::InitializeCard(const RewardPtr& reward, const IRewardable* rewardable,
                                           const RewardList& bundle) {
    // Runs first, so that the event's picture and name set below replace what the base card shows.
    RewardCard::InitializeCard(reward, rewardable, bundle);
    if (const auto* pass = dynamic_cast<const CalendarPassRewardable*>(rewardable)) {
        if (descriptionText) {
            descriptionText->SetText(Core::LocaHelper::GetText(pass->DescriptionLocaKey));
        }
    } else {
        // Also reached when the look is null. The event's art is still applied after it.
        kit::Log::Error("[RewardCalendar] Rewardable object be casted as Calendar Pass rewardable");
    }
    if (!_assetsContainer || !_eventIdProvider) {
        if (kit::DiContainer* project = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Project)) {
            // Each service is resolved only if missing, so one given by Use stays, and a found one
            // is kept for later calls.
            if (!_assetsContainer) {
                _assetsContainer = project->TryResolve<Events::IRewardCalendarAssets>();
            }
            if (!_eventIdProvider) {
                _eventIdProvider = project->TryResolve<Events::IEventIdProvider>();
            }
        }
    }
    if (!_assetsContainer || !_eventIdProvider) {
        return;
    }
    const std::optional<Events::RewardCalendarEventResource> art =
        _assetsContainer->GetResource(_eventIdProvider->CurrentEventId());
    if (!art) {
        return;
    }
    // Picture and name are replaced separately: art with only a picture leaves the name as it was.
    if (_rewardImage && !art->IapRewardCardSprite.empty()) {
        ShowSprite(_rewardImage.Get(), art->IapRewardCardSprite);
    }
    if (_nameTxt && !art->IapRewardCardLocaKey.empty()) {
        _nameTxt->SetText(Core::LocaHelper::GetText(art->IapRewardCardLocaKey));
    }
}

} // namespace Game::Meta::Shop
