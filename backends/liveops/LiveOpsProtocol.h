#pragma once

#include <string>
#include <string_view>

#include "kit/reflect/ReflectFwd.h"

namespace backends {

// How a store item is paid: nothing, a store product (real money, through
// the store), soft (items of the player's inventory), or an ad (a rewarded
// video).
enum class LiveOpsPriceKind { Free = 0, Store = 1, Soft = 2, Ad = 3 };
void Describe(kit::EnumBuilder<LiveOpsPriceKind>& e);

// Which game a client speaks for and the key it proves it with. The build
// sets the real values where the game is built; the source holds only these
// placeholders, which the embedded service and its client share. The key
// goes in a request header only, never in a log line or a URL.
struct LiveOpsCredentials {
    // A 36-character lower-case GUID and 30 characters of the base64
    // alphabet: the forms the service's own values take.
    static constexpr std::string_view PlaceholderGameId = "00000000-0000-4000-8000-000000000000";
    static constexpr std::string_view PlaceholderPublicKey = "PLACEHOLDERPUBLICKEY0000000000";

    std::string gameId = std::string(PlaceholderGameId);
    std::string publicKey = std::string(PlaceholderPublicKey);

    static bool IsGameId(std::string_view text);
    static bool IsPublicKey(std::string_view text);
    bool WellFormed() const { return IsGameId(gameId) && IsPublicKey(publicKey); }
};

// The service's HTTP surface: JSON bodies, errors as {"Error": "..."}.
namespace LiveOpsProtocol {
inline constexpr const char* GameIdHeader = "X-LiveOps-Game";
inline constexpr const char* PublicKeyHeader = "X-LiveOps-Key";
inline constexpr const char* PlayerHeader = "X-LiveOps-Player";
inline constexpr const char* EnvironmentHeader = "X-LiveOps-Environment";

inline constexpr const char* ContentPath = "/v1/content";   // GET, ?known=<deploy version>
inline constexpr const char* AssetsPath = "/v1/assets/";     // GET <name>
inline constexpr const char* PlayersPath = "/v1/players";    // POST: a new player
inline constexpr const char* PlayerPath = "/v1/player";      // GET: the player's objects
inline constexpr const char* ProfilePath = "/v1/player/profile";     // PUT
inline constexpr const char* InventoryPath = "/v1/player/inventory"; // POST
inline constexpr const char* TestsPath = "/v1/player/tests";         // POST
inline constexpr const char* PurchasesPath = "/v1/player/purchases"; // POST

inline constexpr const char* ProductionEnvironment = "production";

// Player ids are the service's GUIDs; an asset is named by a plain name.
bool IsPlayerId(std::string_view text);
bool IsAssetName(std::string_view text);
// Compares a secret without telling by its timing how much of it matched.
bool SameSecret(std::string_view a, std::string_view b);
} // namespace LiveOpsProtocol

} // namespace backends
