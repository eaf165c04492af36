/*
 * Builds the reward card templates in code and registers them by name with the engine's prefab
 * registry. BuildCard makes the parts common to the card kinds and wires them into the card's
 * fields; the builders for shard, calendar pass and vehicle cards then add their own parts under
 * the same root rectangle. Register ties names to builders, with several names sharing one
 * builder. The names must match what a rewardable's GetRewardCard returns, or the view falls back
 * to the plain card.
 */
#include "game/meta/shop/rewardcards/RewardCardTemplates.h"

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/meta/shop/rewardcards/CalendaPassRewardCard.h"
#include "game/meta/shop/rewardcards/RewardCard.h"
#include "game/meta/shop/rewardcards/ShardRewardCard.h"
#include "game/meta/shop/rewardcards/VehicleRewardCardV2.h"
#include "game/meta/shop/rewardlists/MetaRewardListView.h"
#include "game/meta/shop/rewardlists/RewardItemInfiniteOffer.h"

namespace Game::Meta::Shop {

namespace {

// The view places cards 320 apart, which leaves a gap of 20 between two of this width at full
// scale.
constexpr engine::Vector2 CardSize{300.0f, 420.0f};

// The parts every card has: a name, a count, a picture, a light streak and
// the two bursts, faded as one.
template <class TCard> TCard* BuildCard(engine::GameObject& root) {
    // Comes first because the children below are created under this rectangle.
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(CardSize);
    auto* card = root.AddComponent<TCard>();
    // Sits on the root, so one alpha fades the card together with its children. The view's reveal
    // and hide work on this group.
    card->canvasGroup = root.AddComponent<engine::CanvasGroup>();
    card->_rewardImage = engine::UiFactory::CreateImage("_rewardImage", rect);
    card->_nameTxt = engine::UiFactory::CreateText("_nameTxt", rect, "");
    card->_nameTxt->rectTransform()->SetAnchoredPosition({0.0f, 160.0f});
    card->_countTxt = engine::UiFactory::CreateText("_countTxt", rect, "");
    card->_countTxt->rectTransform()->SetAnchoredPosition({0.0f, -160.0f});
    engine::Image* flash = engine::UiFactory::CreateImage("_flash", rect);
    // The streak crosses the face of the card and must not catch taps meant for what lies under
    // it.
    flash->raycastTarget = false;
    card->_flashTransform = flash->rectTransform();
    engine::RectTransform* particle = engine::UiFactory::CreateRect("_particle", rect);
    // Both bursts start switched off. The claim burst is turned on by PlayClaimParticle; this one
    // is switched off again when the card is filled.
    particle->gameObject()->SetActive(false);
    card->_particle = particle->gameObject();
    engine::RectTransform* claim = engine::UiFactory::CreateRect("_rewardClaimParticle", rect);
    claim->gameObject()->SetActive(false);
    card->_rewardClaimParticle = claim->gameObject();
    return card;
}

void BuildPlain(engine::GameObject& root) {
    BuildCard<RewardCard>(root);
}

void BuildShard(engine::GameObject& root) {
    auto* card = BuildCard<ShardRewardCard>(root);
    // BuildCard has already added this rectangle, so it is fetched here and not added a second
    // time.
    engine::RectTransform* rect = root.GetComponent<engine::RectTransform>();
    card->_flagImage = engine::UiFactory::CreateImage("_flagImage", rect);
    card->_flagImage->rectTransform()->SetAnchoredPosition({-110.0f, 170.0f});
    card->_progressSlider = engine::UiFactory::CreateSlider("_progressSlider", rect);
    // The slider shows progress and takes no input from the player.
    card->_progressSlider->SetInteractable(false);
    card->_progressSlider->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -110.0f});
    // Placed under the slider, so hiding the slider hides its text as well.
    card->_progressText = engine::UiFactory::CreateText("_progressText", card->_progressSlider->transform(), "");
    engine::RectTransform* badge = engine::UiFactory::CreateRect("_newBadge", rect);
    // Off until the card is known to need it.
    badge->gameObject()->SetActive(false);
    card->_newBadge = badge->gameObject();
}

void BuildCalendarPass(engine::GameObject& root) {
    auto* card = BuildCard<CalendaPassRewardCard>(root);
    card->descriptionText =
        engine::UiFactory::CreateText("descriptionText", root.GetComponent<engine::RectTransform>(), "");
}

void BuildVehicle(engine::GameObject& root) {
    auto* card = BuildCard<VehicleRewardCardV2>(root);
    engine::RectTransform* rect = root.GetComponent<engine::RectTransform>();
    engine::RectTransform* listRect = engine::UiFactory::CreateRect("bundleRewardList", rect);
    listRect->SetAnchoredPosition({0.0f, -300.0f});
    auto* list = listRect->gameObject()->AddComponent<MetaRewardListView>();
    // The rows' parent and the row template are siblings, so the template itself is not among the
    // children of the rows' parent.
    engine::RectTransform* rows = engine::UiFactory::CreateRect("_rows", listRect);
    list->rewardsParent = rows;
    engine::RectTransform* row = engine::UiFactory::CreateRect("_rowTemplate", listRect);
    auto* item = row->gameObject()->AddComponent<RewardItemInfiniteOffer>();
    item->image = engine::UiFactory::CreateImage("image", row);
    item->nameText = engine::UiFactory::CreateText("nameText", row, "");
    item->countText = engine::UiFactory::CreateText("countText", row, "");
    // The row is wired up completely and then switched off: it serves as a pattern and should not
    // show as a row of its own. The description below is treated the same way.
    row->gameObject()->SetActive(false);
    list->rewardItemTemplate = item;
    list->descriptionTemplate = engine::UiFactory::CreateText("_descriptionTemplate", listRect, "");
    list->descriptionTemplate->gameObject()->SetActive(false);
    card->bundleRewardList = list;
}

// The first registration of a name wins. A second call to Register therefore changes nothing, and
// a template put under one of these names beforehand is kept.
void RegisterOnce(engine::Engine& engine, std::string_view name, const std::function<void(engine::GameObject&)>& build) {
    if (!engine.Prefabs().Contains(name)) {
        engine.Prefabs().Register(std::string(name), build);
    }
}

} // namespace

void RewardCardTemplates::Register(engine::Engine& engine) {
    // MakeCard falls back to this name when a reward's own template is missing or its card cannot
    // be filled, so it has to be registered along with the others.
    RegisterOnce(engine, Plain, BuildPlain);
    for (std::string_view plain : {"RewardCards/Currency", "RewardCards/LootBox", "RewardCards/Ammo", "RewardCards/Other"}) {
        RegisterOnce(engine, plain, BuildPlain);
    }
    // The builder is not told which name it was registered under, so these six templates come out
    // identical. To make one differ, give it a builder of its own.
    for (std::string_view shard : {"RewardCards/Shard", "RewardCards/Shard_Common", "RewardCards/Shard_Uncommon",
                                   "RewardCards/Shard_Rare", "RewardCards/Shard_Epic", "RewardCards/Shard_Legendary"}) {
        RegisterOnce(engine, shard, BuildShard);
    }
    RegisterOnce(engine, "RewardCards/Vehicle", BuildVehicle);
    RegisterOnce(engine, "RewardCards/CalendarPass", BuildCalendarPass);
}

} // namespace Game::Meta::Shop
