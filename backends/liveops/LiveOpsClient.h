#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "backends/liveops/ILiveOpsListener.h"
#include "backends/liveops/LiveOpsAbTest.h"
#include "backends/liveops/LiveOpsContent.h"
#include "backends/liveops/LiveOpsModelRegistry.h"
#include "backends/liveops/LiveOpsOffer.h"
#include "backends/liveops/LiveOpsProfile.h"
#include "backends/liveops/LiveOpsProtocol.h"
#include "backends/liveops/LiveOpsSlot.h"
#include "backends/liveops/LiveOpsStore.h"
#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"

namespace backends {

enum class LiveOpsEnvironment { Production, Development };

// Why a start failed.
enum class LiveOpsErrorCode {
    None,
    NotConfigured,  // no service to reach
    BadCredentials, // the game id or the public key is not of the service's form
    AlreadyStarted, // a start while one runs
    NoConnection,
    Timeout,      // no answer within the start's time
    Unauthorized, // the service refused the game id and key
    NoContent,    // the service has no usable content
    BadAnswer,
    Refused,
};
std::string_view LiveOpsErrorCodeName(LiveOpsErrorCode code);

struct LiveOpsReadyResult {
    bool success = false;
    int64_t deployVersion = 0;
    LiveOpsErrorCode error = LiveOpsErrorCode::None;
    std::string message;
};

// How the game starts the client.
struct LiveOpsConfiguration {
    // Never logged.
    std::string gameId;
    std::string publicKey;
    LiveOpsEnvironment environment = LiveOpsEnvironment::Production;
    // Content and player objects are fetched again this often (seconds of the
    // loop's real time); 0: never.
    double updatePeriodSeconds = 600.0;
    std::function<void(float progress)> onProgress;
    std::function<void()> onContentUpdated;
    // Called exactly once per start, on the main loop: with success, or with
    // the failure, at the latest after the start's time.
    std::function<void(const LiveOpsReadyResult&)> onReady;
};

// Where the service is, set by whoever runs the game (the runner's session).
struct LiveOpsClientSettings {
    std::string baseUrl;    // empty: no service; a start fails
    std::string dataFolder; // the device copy's folder; empty: the engine's persistent data folder
    // The build's game id and key, which the game starts the client with.
    LiveOpsCredentials credentials;
    double callTimeoutSeconds = 5.0;
    // A start that has not ended after this long fails (Timeout).
    double startTimeoutSeconds = 10.0;
};

// What the store says of a payment, reported with a store product's purchase.
struct LiveOpsStorePayment {
    std::string productId;
    std::string currency;
    double price = 0.0;
    std::string receipt;
    std::string orderId;
};

// The live-ops SDK the game is written against: the client of the live-ops
// service, one per engine (it outlives a reload of the game, so a second
// start-up finds it initialised). Every answer comes on the main loop, in
// the update phase of a later frame, never inside the call that asked.
//
// The records it hands out are the content's: made from the game's
// registered models, with links looked up on every read. The player's
// objects (inventory, limits, offers, tests) are the service's last answer
// with this client's own changes on top, which it sends on at once; the
// profile lives on the device and in the cloud.
class LiveOpsClient : public kit::LoopService {
public:
    static constexpr const char* DeviceFolderName = "liveops";
    static constexpr const char* DeviceFileName = "device.json";

    explicit LiveOpsClient(kit::MainLoop& loop);
    ~LiveOpsClient() override;
    LiveOpsClient(const LiveOpsClient&) = delete;
    LiveOpsClient& operator=(const LiveOpsClient&) = delete;

    void Configure(LiveOpsClientSettings settings);
    const LiveOpsClientSettings& Settings() const;
    // The game's model kinds; register before the start.
    LiveOpsModelRegistry& Models();

    void Start(LiveOpsConfiguration configuration);
    bool IsStarting() const;
    bool IsInitialized() const;
    // The service's id of this player; empty before the first start.
    const std::string& UserId() const;
    int64_t DeployVersion() const;
    // Unix seconds of the service's clock.
    int64_t Now() const;

    // One listener; the handle removes it.
    [[nodiscard]] kit::Disposable SetListener(ILiveOpsListener& listener);

    // Content.
    bool IsContentLoaded() const;
    const LiveOpsModel* FindModel(const std::string& id) const;
    template <class T>
    const T* Find(const std::string& id) const {
        return dynamic_cast<const T*>(FindModel(id));
    }
    // Every record that is a T, in the content's order; empty until the
    // content has loaded, made again when a new deploy arrives.
    template <class T>
    const std::vector<const T*>& List() const;
    const LiveOpsStore* DefaultStore() const;
    // The offers running for this player, in the content's order.
    std::vector<std::shared_ptr<const LiveOpsOfferInstance>> ActiveOffers() const;

    // Inventory. Changes apply at once and go to the service; one it refuses
    // is taken back (logged).
    int32_t InventoryAmount(const LiveOpsInventoryItem& item) const;
    void AddItems(const LiveOpsInventoryItem& item, int32_t amount);
    // Removes at most what the inventory holds.
    void RemoveItems(const LiveOpsInventoryItem& item, int32_t amount);
    // A soft price the inventory can pay (other prices need nothing of it).
    bool HasEnoughResources(const LiveOpsStoreItem& storeItem) const;

    // A/B tests: the player is started in a test once, and keeps that variant.
    std::vector<LiveOpsPlayerTest> PlayerAbTests() const;
    void StartAbTest(const LiveOpsAbTest& test, int variantIndex);

    // The player's profile, as the game's class P (one class per client),
    // handed to the callback on a later frame: once the start has ended, at
    // once after it. The same object every time.
    template <class P>
    void LoadProfile(std::function<void(P&)> callback);

    // Purchase reports. Without a store payment: a store item bought from a
    // slot, or an offer. A report the service refuses takes back what it
    // changed here, and the listener hears it failed.
    void ReportPurchase(const LiveOpsStoreItem& storeItem, const LiveOpsSlot* slot);
    void ReportPurchase(const LiveOpsOfferInstance& offer);
    void ReportStorePurchase(const LiveOpsStoreItem& storeItem, const LiveOpsStorePayment& payment);
    void ReportStorePurchase(const LiveOpsOfferInstance& offer, const LiveOpsStorePayment& payment);
    // Raised when the service has accepted a purchase report.
    kit::CallbackList<>& NewPurchase();

    // A template of the content by name, as its JSON text (null when there is
    // none); kept for the client's life.
    void LoadAsset(const std::string& name, std::function<void(const std::string* text)> callback);
    // The sprite (null when the content has none of that name); the pointer
    // is valid inside the callback.
    void LoadSprite(const LiveOpsSpriteRef& sprite, std::function<void(const LiveOpsSprite* sprite)> callback);
    std::string GetText(const std::string& key) const;
    // The language of the service's texts, as a code ("fr"; any case).
    void SetLanguage(const std::string& code);
    const std::string& Language() const;

    // Calls on their way to the service.
    size_t PendingCalls() const;

private:
    void LoadProfileAs(std::type_index type, const std::function<std::unique_ptr<LiveOpsProfile>()>& make,
                       std::function<void(LiveOpsProfile&)> callback);
    const LiveOpsContent* CurrentContent() const;
    uint64_t ContentGeneration() const;

    struct Impl;
    std::unique_ptr<Impl> _impl;
    struct ListCache {
        uint64_t generation = 0;
        std::shared_ptr<void> list;
    };
    mutable std::unordered_map<std::type_index, ListCache> _lists;
};

template <class T>
const std::vector<const T*>& LiveOpsClient::List() const {
    ListCache& cache = _lists[std::type_index(typeid(T))];
    if (!cache.list || cache.generation != ContentGeneration()) {
        auto list = std::make_shared<std::vector<const T*>>();
        if (const LiveOpsContent* content = CurrentContent()) {
            for (const auto& record : content->Records()) {
                if (const T* typed = dynamic_cast<const T*>(record.get())) {
                    list->push_back(typed);
                }
            }
        }
        cache.list = list;
        cache.generation = ContentGeneration();
    }
    return *static_cast<const std::vector<const T*>*>(cache.list.get());
}

template <class P>
void LiveOpsClient::LoadProfile(std::function<void(P&)> callback) {
    static_assert(std::is_base_of_v<LiveOpsProfile, P>, "a live-ops profile derives from LiveOpsProfile");
    LoadProfileAs(
        std::type_index(typeid(P)), [] { return std::make_unique<P>(); },
        [callback = std::move(callback)](LiveOpsProfile& profile) {
            if (callback) {
                callback(static_cast<P&>(profile));
            }
        });
}

} // namespace backends
