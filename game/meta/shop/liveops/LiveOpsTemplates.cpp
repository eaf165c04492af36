/*
 * Builds the widget trees of the shop's item and slot views in code, from a short JSON text that
 * names the kind of view and its size. Load fetches the text, FromText registers a builder for it
 * with the prefab registry, and that builder calls Build on the object being made. A slot view
 * also needs the default item view's prefab, so Build registers that before it builds a slot.
 * Names are the key to everything: a template once registered is reused without reading its text
 * again.
 */
#include "game/meta/shop/liveops/LiveOpsTemplates.h"

#include "backends/liveops/LiveOpsClient.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/events/leagues/types/ILeagueIcon.h"
#include "game/events/leagues/types/ILeagueIconFactory.h"
#include "game/menus/common/AdButtonIndicator.h"
#include "game/menus/common/CountdownView.h"
#include "game/menus/common/RankBadge.h"
#include "game/menus/common/SkipItFX.h"
#include "game/menus/common/SkipitButton.h"
#include "game/meta/shop/liveops/BuyButton.h"
#include "game/meta/shop/liveops/ContentHolder.h"
#include "game/meta/shop/liveops/ItemView.h"
#include "game/meta/shop/liveops/LockIndicator.h"
#include "game/meta/shop/liveops/MyButton.h"
#include "game/meta/shop/liveops/SaleView.h"
#include "game/meta/shop/liveops/SlotViewLootBox.h"
#include "kit/core/Log.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonValue.h"

namespace Game::Meta::Shop {

namespace {

constexpr float ItemWidth = 96.0f;
constexpr float ItemHeight = 120.0f;

// Returns the rectangle it was given, so a size can be set in the same expression that creates it.
engine::RectTransform* Sized(engine::RectTransform* rect, float width, float height) {
    rect->SetSizeDelta(engine::Vector2(width, height));
    return rect;
}

engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return engine::UiFactory::CreateText(name, parent, "");
}

void BuildItemView(engine::GameObject& root) {
    auto* view = root.AddComponent<ItemView>();
    view->background = engine::UiFactory::CreateImage("Background", root.transform());
    view->icon = engine::UiFactory::CreateImage("Icon", root.transform());
    view->text = Label("Amount", root.transform());
    view->textName = Label("Name", root.transform());
}

// The image, the pressable and the BuyButton share one object, so switching that object off hides
// the button with all its labels and marks.
BuyButton* BuildBuyButton(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    engine::GameObject* object = rect->gameObject();
    Sized(rect, 240.0f, 80.0f);
    auto* back = object->AddComponent<engine::Image>();
    auto* pressable = object->AddComponent<MyButton>();
    auto* button = object->AddComponent<BuyButton>();
    button->buyButton = pressable;
    button->buyButtonBack = back;
    button->buyText = Label("Price", rect);
    button->buyHintText = Label("Hint", rect);
    button->buyIcon = engine::UiFactory::CreateImage("PriceIcon", rect);
    button->freeBadge = engine::UiFactory::CreateImage("FreeBadge", rect)->gameObject();
    engine::RectTransform* corner = engine::UiFactory::CreateRect("AdIndicator", rect);
    auto* indicator = corner->gameObject()->AddComponent<Menus::AdButtonIndicator>();
    indicator->_adIcon = engine::UiFactory::CreateImage("AdIcon", corner);
    indicator->_spinner = engine::UiFactory::CreateRect("Spinner", corner)->gameObject();
    engine::RectTransform* skipitRect = engine::UiFactory::CreateRect("Skipit", corner);
    auto* skipit = skipitRect->gameObject()->AddComponent<Menus::SkipitButton>();
    skipit->_ticketsNumber = Label("Count", skipitRect);
    // Starts hidden, as it has no count to show until the indicator fills it in.
    skipitRect->gameObject()->SetActive(false);
    indicator->_skipitButton = skipit;
    button->adButtonIndicator = indicator;
    return button;
}

void BuildSlotView(engine::GameObject& root, bool lootBox, float width) {
    engine::Transform* parent = root.transform();
    // The component's type is settled here by lootBox, and the cast to SlotViewLootBox further
    // down relies on the same flag.
    SlotView* view = lootBox ? root.AddComponent<SlotViewLootBox>() : root.AddComponent<SlotView>();
    view->background = engine::UiFactory::CreateImage("Background", parent);
    view->headerImage = engine::UiFactory::CreateImage("Header", parent);
    // The icon sits in a square frame of 60 percent of the slot's width: a slot 200 wide gets a
    // frame of 120 by 120.
    view->autosizeContent = Sized(engine::UiFactory::CreateRect("IconFrame", parent), width * 0.6f, width * 0.6f);
    view->icon = engine::UiFactory::CreateImage("Icon", view->autosizeContent.Get());
    view->slotName = Label("Name", parent);
    view->slotDescription = Label("Description", parent);
    view->count = Label("Count", parent);
    view->countCrossed = Label("CountCrossed", parent);
    view->discount = Label("Discount", parent);
    view->specialEffect = engine::UiFactory::CreateRect("SpecialEffect", parent)->gameObject();

    engine::RectTransform* sale = engine::UiFactory::CreateRect("Sale", parent);
    auto* saleView = sale->gameObject()->AddComponent<SaleView>();
    saleView->image = sale->gameObject()->AddComponent<engine::Image>();
    saleView->text = Label("Text", sale);
    view->saleView = saleView;

    engine::RectTransform* lock = engine::UiFactory::CreateStretched("Lock", parent);
    // The indicator lives on the outer object and the things it shows on the inner panel, so
    // hiding the panel does not switch off the indicator itself.
    auto* lockIndicator = lock->gameObject()->AddComponent<LockIndicator>();
    engine::RectTransform* panel = engine::UiFactory::CreateStretched("LockedPanel", lock);
    lockIndicator->lockedPanel = panel->gameObject();
    lockIndicator->requiredRank = Label("Requirement", panel);
    engine::RectTransform* badge = engine::UiFactory::CreateRect("RankBadge", panel);
    auto* rankBadge = badge->gameObject()->AddComponent<Menus::RankBadge>();
    rankBadge->backgrounds.target = badge->gameObject()->AddComponent<engine::Image>();
    rankBadge->stripes.target = engine::UiFactory::CreateImage("Stripe", badge);
    lockIndicator->rankBadgeV2 = rankBadge;
    // The league icon is the leagues' own component, which lie above the
    // shop: the game hands over their way of making it. Without one a league
    // lock shows its text alone.
    Leagues::ILeagueIconFactory* leagueIcons = nullptr;
    if (Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, leagueIcons)) {
        if (Leagues::ILeagueIcon* icon = leagueIcons->Create(*panel)) {
            // Hidden until a league lock asks for it; otherwise it would show on locks of other
            // kinds too.
            icon->gameObject()->SetActive(false);
            lockIndicator->leagueIconRequirement = icon;
        }
    }
    view->lockIndicator = lockIndicator;

    engine::Text* countdownText = Label("Countdown", parent);
    // The countdown shares its object with the text it writes, so showing or hiding one does the
    // same to the other.
    auto* countdown = countdownText->gameObject()->AddComponent<Menus::CountdownView>();
    countdown->_text = countdownText;
    view->countdownView = countdown;

    engine::RectTransform* rewards = Sized(engine::UiFactory::CreateRect("Rewards", parent), width, ItemHeight);
    auto* holder = rewards->gameObject()->AddComponent<ContentHolder>();
    holder->isHorizontalLayout = true;
    view->rewardContent = holder;
    // Looked up while the slot is built, which is why the default has to be in the registry by
    // now.
    view->defaultItemView = engine::Engine::Current()->Prefabs().Get(LiveOpsTemplates::DefaultItemView);

    view->buyButton = BuildBuyButton("BuyButton", parent);
    if (lootBox) {
        auto* box = static_cast<SlotViewLootBox*>(view);
        box->animatedImage = engine::UiFactory::CreateImage("AnimatedImage", parent);
        box->buyButtonAlternative = BuildBuyButton("BuyButtonAlternative", parent);
    }
}

void RegisterDefaults(engine::PrefabRegistry& prefabs) {
    // Runs for each slot view built, so the check keeps it to one registration per registry.
    if (!prefabs.Contains(LiveOpsTemplates::DefaultItemView)) {
        prefabs.Register(LiveOpsTemplates::DefaultItemView, [](engine::GameObject& root) {
            // Asking for an "ItemView" does not lead back to RegisterDefaults, so building the
            // default cannot recurse.
            LiveOpsTemplates::Build(root, "ItemView", ItemWidth, ItemHeight);
        });
    }
}

} // namespace

// Returns false for a kind it does not know. The object has its rectangle and size by then, but no
// view component.
bool LiveOpsTemplates::Build(engine::GameObject& root, const std::string& view, float width, float height) {
    engine::RectTransform* rect = engine::RectTransform::Of(root.transform());
    if (!rect) {
        // Adding a rectangle turns the object's transform into it.
        rect = root.AddComponent<engine::RectTransform>();
    }
    Sized(rect, width, height);
    if (view == "ItemView") {
        BuildItemView(root);
    } else if (view == "SlotView" || view == "SlotViewLootBox") {
        RegisterDefaults(engine::Engine::Current()->Prefabs());
        BuildSlotView(root, view == "SlotViewLootBox", width);
    } else {
        return false;
    }
    return true;
}

const engine::GameObject* LiveOpsTemplates::FromText(engine::PrefabRegistry& prefabs, const std::string& name,
                                                     const std::string& text) {
    const std::string key = Prefix + name;
    // The text counts the first time a name is seen: a later call with a different text for the
    // same name gets the prefab of the first one.
    if (!prefabs.Contains(key)) {
        const kit::JsonDocument document = kit::JsonDocument::Parse(text);
        const kit::JsonValue root = document.Root();
        const kit::JsonValue view = root.Find("View");
        if (!root.IsObject() || !view.IsString()) {
            kit::Log::Error("LiveOps template " + name + " is not a template; its views are not made");
            // Nothing has been registered at this point, so a later call with a readable text for
            // the same name can still succeed.
            return nullptr;
        }
        const kit::JsonValue width = root.Find("Width");
        const kit::JsonValue height = root.Find("Height");
        const std::string kind = view.GetString();
        // A size that is absent or not a number falls back to 100, so {"View": "ItemView",
        // "Width": 240} gives 240 by 100.
        const float w = width.IsNumber() ? static_cast<float>(width.GetFloat()) : 100.0f;
        const float h = height.IsNumber() ? static_cast<float>(height.GetFloat()) : 100.0f;
        // Everything is captured by value, because the registry keeps the builder after the parsed
        // document and the caller's strings are gone.
        prefabs.Register(key, [kind, w, h, name](engine::GameObject& made) {
            // An unknown kind comes to light here and not while parsing, so FromText still
            // registers a prefab for it, and the log is what tells of the mistake.
            if (!Build(made, kind, w, h)) {
                kit::Log::Error("LiveOps template " + name + " has the view kind " + kind +
                                ", which the game does not know");
            }
        });
    }
    return prefabs.Get(key);
}

void LiveOpsTemplates::Load(backends::LiveOpsClient& client, const std::string& name,
                            std::function<void(const engine::GameObject*)> callback) {
    client.LoadAsset(name, [name, callback = std::move(callback)](const std::string* text) {
        // Looked up when the answer arrives rather than when the load starts, since the engine may
        // have gone in between.
        engine::Engine* engine = engine::Engine::Current();
        const engine::GameObject* made = text && engine ? FromText(engine->Prefabs(), name, *text) : nullptr;
        // The callback also runs on failure, with null, so a caller waiting for its template
        // learns that there will be none.
        if (callback) {
            callback(made);
        }
    });
}

} // namespace Game::Meta::Shop
