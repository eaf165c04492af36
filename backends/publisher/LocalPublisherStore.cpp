#include "backends/publisher/LocalPublisherStore.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "backends/publisher/EnumText.h"
#include "engine/device/Files.h"
#include "kit/core/Log.h"
#include "kit/json/JsonDocument.h"

namespace backends {
namespace {

std::optional<PurchaseProductType> ParseType(const std::string& text) {
    auto parsed = kit::EnumOf<PurchaseProductType>().Parse(text);
    if (!parsed || *parsed == static_cast<uint64_t>(PurchaseProductType::Unknown)) {
        return std::nullopt;
    }
    return static_cast<PurchaseProductType>(*parsed);
}

bool Restorable(PurchaseProductType type) {
    return type == PurchaseProductType::NonConsumable || type == PurchaseProductType::Subscription;
}

} // namespace

LocalPublisherStore::LocalPublisherStore(kit::MainLoop& loop, const PublisherSdkSettings& settings,
                                         std::string accountFile)
    : _settings(settings), _accountFile(std::move(accountFile)), _calls(loop) {
    ReadAccount();
}

void LocalPublisherStore::LoadCatalogue(const std::string& text, const std::string& source) {
    _products.clear();
    kit::JsonDocument document = kit::JsonDocument::Parse(text);
    if (!document.Ok()) {
        kit::Log::Error("Store: " + source + " is not valid JSON (" + document.Error().ToString() +
                        "); the store has no products");
        return;
    }
    const nlohmann::ordered_json& root = *document.Root().Raw();
    auto list = root.is_object() ? root.find("products") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array()) {
        kit::Log::Error("Store: " + source + " has no \"products\" list; the store has no products");
        return;
    }
    for (const auto& node : *list) {
        StoreProduct product;
        std::string type;
        if (node.is_object()) {
            product.Id = node.value("id", std::string());
            type = node.value("type", std::string());
        }
        auto parsedType = ParseType(type);
        if (product.Id.empty() || !parsedType) {
            kit::Log::Error("Store: a product in " + source + " has no id or an unknown type \"" + type +
                            "\"; left out");
            continue;
        }
        if (Find(product.Id)) {
            kit::Log::Error("Store: product " + product.Id + " is listed twice in " + source + "; the first is kept");
            continue;
        }
        product.Type = *parsedType;
        auto price = node.find("price");
        product.Price = price != node.end() && price->is_number() ? price->get<double>() : 0.0;
        product.Currency = node.value("currency", std::string("USD"));
        product.PriceText = node.value("priceText", std::string());
        product.Title = node.value("title", std::string());
        _products.push_back(std::move(product));
    }
}

void LocalPublisherStore::Start(bool sdkStarted) {
    _started = true;
    _sdkStarted = sdkStarted;
    TryInitialize();
}

void LocalPublisherStore::SetPurchaseDelegate(IPurchaseDelegate* purchaseDelegate) {
    _delegate = purchaseDelegate;
    TryInitialize();
}

void LocalPublisherStore::TryInitialize() {
    if (!_started || !_delegate || _initializing || _initialized) {
        return;
    }
    _initializing = true;
    _calls.Post(_settings.storeInitFrames, [this] {
        _initializing = false;
        std::optional<StoreInitializationFailureReason> failure = _settings.storeInitFailure;
        if (!failure && !_sdkStarted) {
            failure = StoreInitializationFailureReason::PurchasingUnavailable;
        }
        if (!failure && _products.empty()) {
            failure = StoreInitializationFailureReason::NoProductsAvailable;
        }
        if (failure) {
            if (_delegate) {
                _delegate->OnInitializeFailure(*failure);
            }
            return;
        }
        _initialized = true;
        if (_delegate) {
            _delegate->OnInitializeSuccess();
        }
    });
}

const StoreProduct* LocalPublisherStore::Find(const std::string& productId) const {
    auto it =
        std::find_if(_products.begin(), _products.end(), [&](const StoreProduct& p) { return p.Id == productId; });
    return it == _products.end() ? nullptr : &*it;
}

ProductReceivedInfo LocalPublisherStore::ReceivedInfo(const StoreProduct& product) const {
    ProductReceivedInfo info;
    info.ProductId = product.Id;
    info.ProductType = product.Type;
    info.LocalizedPrice = product.Price;
    info.IsoCurrencyCode = product.Currency;
    info.LocalizedPriceString = product.PriceText;
    return info;
}

void LocalPublisherStore::Fail(PellanPurchaseFailureReason reason, std::optional<ProductReceivedInfo> product,
                               std::string description) {
    _calls.Post(1, [this, reason, product = std::move(product), description = std::move(description)] {
        if (_delegate) {
            _delegate->OnPurchaseFailure(reason, product ? &*product : nullptr, description);
        }
    });
}

void LocalPublisherStore::BuyProduct(const std::string& productId) {
    const StoreProduct* product = Find(productId);
    std::optional<ProductReceivedInfo> info;
    if (product) {
        info = ReceivedInfo(*product);
    }
    if (!_settings.iapEnabled) {
        Fail(PellanPurchaseFailureReason::PurchasingUnavailable, info, "in-app purchases are disabled");
        return;
    }
    if (!_initialized) {
        Fail(PellanPurchaseFailureReason::NotInitialized, info, "the store has not started");
        return;
    }
    if (!product) {
        Fail(PellanPurchaseFailureReason::ProductUnavailable, std::nullopt, "unknown product " + productId);
        return;
    }
    if (_pending) {
        Fail(PellanPurchaseFailureReason::ExistingPurchasePending, info, "another purchase is pending");
        return;
    }
    const bool owned = std::any_of(_owned.begin(), _owned.end(),
                                   [&](const ProductReceivedInfo& o) { return o.ProductId == productId; });
    if (owned) {
        Fail(PellanPurchaseFailureReason::DuplicateTransaction, info, productId + " is already owned");
        return;
    }
    _pending = true;
    _calls.Post(_settings.purchaseFrames, [this, info = *info] {
        _pending = false;
        if (_settings.purchaseFailure) {
            const PellanPurchaseFailureReason reason = *_settings.purchaseFailure;
            if (_delegate) {
                _delegate->OnPurchaseFailure(reason, &info, "purchase failed: " + EnumText(reason));
            }
            return;
        }
        ProductReceivedInfo bought = info;
        bought.TransactionID = "LOCAL." + std::to_string(_nextTransaction++);
        nlohmann::json receipt = {
            {"Store", "LocalStore"}, {"TransactionID", bought.TransactionID}, {"ProductId", bought.ProductId}};
        bought.Receipt = receipt.dump();
        if (Restorable(bought.ProductType)) {
            _owned.push_back(bought);
        }
        // The account is written before the game hears of the purchase, so a
        // crash in between still leaves it restorable.
        if (!WriteAccount()) {
            kit::Log::Error("Store: cannot store the purchase of " + bought.ProductId + " on the device");
        }
        if (_delegate) {
            _delegate->OnPurchaseComplete(bought, PurchaseValidation{_settings.purchaseReceiptValid});
        }
    });
}

void LocalPublisherStore::RestorePurchases(std::function<void(RestorePurchasesResult)> onDone) {
    _calls.Post(_settings.restoreFrames, [this, onDone = std::move(onDone)] {
        RestorePurchasesResult result = _settings.restoreResult;
        if (!_initialized && result == RestorePurchasesResult::SuccessRestorationProcess) {
            result = RestorePurchasesResult::FailStoreNotInitialized;
        }
        if (result == RestorePurchasesResult::SuccessRestorationProcess) {
            // A copy: the delegate may buy from inside its callback.
            const std::vector<ProductReceivedInfo> owned = _owned;
            for (const auto& product : owned) {
                ProductReceivedInfo restored = product;
                if (const StoreProduct* listed = Find(product.ProductId)) {
                    restored.LocalizedPrice = listed->Price;
                    restored.IsoCurrencyCode = listed->Currency;
                    restored.LocalizedPriceString = listed->PriceText;
                }
                if (_delegate) {
                    _delegate->OnPurchaseComplete(restored, PurchaseValidation{true});
                }
            }
        }
        if (onDone) {
            onDone(result);
        }
    });
}

std::string LocalPublisherStore::GetLocalizedPriceString(const std::string& productId) const {
    const StoreProduct* product = _initialized ? Find(productId) : nullptr;
    return product ? product->PriceText : std::string();
}

std::vector<std::string> LocalPublisherStore::ProductIds() const {
    std::vector<std::string> ids;
    for (const auto& product : _products) {
        ids.push_back(product.Id);
    }
    return ids;
}

void LocalPublisherStore::ReadAccount() {
    if (_accountFile.empty() || !engine::Files::Exists(_accountFile)) {
        return;
    }
    auto text = engine::Files::ReadAllText(_accountFile);
    nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    auto owned = root.is_object() ? root.find("owned") : root.end();
    auto next = root.is_object() ? root.find("nextTransaction") : root.end();
    if (!root.is_object() || owned == root.end() || !owned->is_array() || next == root.end() ||
        !next->is_number_unsigned()) {
        kit::Log::Error("Store: " + _accountFile + " is damaged; nothing can be restored from it");
        return;
    }
    _nextTransaction = next->get<uint64_t>();
    for (const auto& node : *owned) {
        if (!node.is_object()) {
            continue;
        }
        ProductReceivedInfo info;
        info.ProductId = node.value("productId", std::string());
        auto type = ParseType(node.value("type", std::string()));
        info.TransactionID = node.value("transactionId", std::string());
        info.Receipt = node.value("receipt", std::string());
        if (info.ProductId.empty() || !type) {
            continue;
        }
        info.ProductType = *type;
        _owned.push_back(std::move(info));
    }
}

bool LocalPublisherStore::WriteAccount() const {
    if (_accountFile.empty()) {
        return true;
    }
    nlohmann::json owned = nlohmann::json::array();
    for (const auto& o : _owned) {
        owned.push_back({{"productId", o.ProductId},
                         {"type", EnumText(o.ProductType)},
                         {"transactionId", o.TransactionID},
                         {"receipt", o.Receipt}});
    }
    nlohmann::json root = {{"nextTransaction", _nextTransaction}, {"owned", owned}};
    const std::string folder = std::filesystem::path(_accountFile).parent_path().string();
    return engine::Files::CreateDirectory(folder) && engine::Files::WriteAllText(_accountFile, root.dump(2));
}

} // namespace backends
