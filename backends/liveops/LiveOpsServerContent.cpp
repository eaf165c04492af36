/*
 * Loads a folder of live-ops content into an in-memory LiveOpsServerContent, refusing the whole
 * folder if any check fails. Load makes an empty content object and hands it to a Reader, which
 * takes the manifest, then the record files it lists, then texts, sprites and templates. Record
 * ids and kinds are collected before any link is followed, and limit rules are read before the
 * slots that copy them. Problems are thrown as Damaged and turned into an error string at the Load
 * boundary. What remains is a set of lookup tables for the server's own checks, plus one
 * serialised answer holding the raw records.
 */
#include "backends/liveops/LiveOpsServerContent.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <stdexcept>

#include "backends/liveops/LiveOpsProtocol.h"

namespace backends {

using Json = nlohmann::ordered_json;

namespace {

namespace fs = std::filesystem;

// What makes the content unusable: the text names the file and the place.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Maps the kind names that end a model's chain of parents to their enum values. The map is built
// on the first call and shared afterwards. ReadManifest also uses it to keep content from
// redefining one of these names.
const std::map<std::string, LiveOpsServiceKind>& ServiceKinds() {
    static const std::map<std::string, LiveOpsServiceKind> kinds = {
        {"Record", LiveOpsServiceKind::Record},
        {"InventoryItem", LiveOpsServiceKind::InventoryItem},
        {"StoreItem", LiveOpsServiceKind::StoreItem},
        {"StoreSlot", LiveOpsServiceKind::StoreSlot},
        {"StorePage", LiveOpsServiceKind::StorePage},
        {"Store", LiveOpsServiceKind::Store},
        {"GameOffer", LiveOpsServiceKind::GameOffer},
        {"CooldownLogic", LiveOpsServiceKind::CooldownLogic},
        {"LimitPerPeriodLogic", LiveOpsServiceKind::LimitPerPeriodLogic},
        {"AbTest", LiveOpsServiceKind::AbTest},
    };
    return kinds;
}

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes as they are on disk, with no newline translation on platforms
    // that do it.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw Damaged(path.filename().string() + " cannot be read");
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Json ParseFile(const fs::path& path) {
    // The last argument turns parse exceptions off, so bad input comes back as a discarded value.
    // That lets the error name the file instead of carrying only the parser's position.
    Json json = Json::parse(ReadFile(path), nullptr, false);
    if (json.is_discarded()) {
        throw Damaged(path.filename().string() + " is not JSON");
    }
    if (!json.is_object()) {
        throw Damaged(path.filename().string() + " is not a JSON object");
    }
    return json;
}

// A plain name of a file beside the manifest: content never names a path.
bool IsPlainFileName(const std::string& name) {
    // Separators, "." and ".." are refused because the name is appended to the content folder. An
    // embedded NUL is refused because system calls would end the path there, opening another name
    // than the one checked.
    return !name.empty() && name.size() <= 64 && name.find_first_of("/\\") == std::string::npos && name != "." &&
           name != ".." && name.find('\0') == std::string::npos;
}

} // namespace

// The working state of one load. It fills the content passed by reference and is thrown away
// afterwards. Its record pointers refer to JSON documents local to Read, so they must not be used
// once Read has returned.
struct LiveOpsServerContent::Reader {
    LiveOpsServerContent& content;
    std::map<std::string, std::string> parents;       // declared model kind -> what it extends
    std::map<std::string, LiveOpsServiceKind> kinds;  // record id -> service kind
    std::vector<std::pair<std::string, const Json*>> records; // id, record, in content order
    std::map<std::string, std::string> fileOf;        // record id -> file, for messages
    std::map<std::string, LiveOpsLimitRule> logics;

    // Throws and never returns, which is why callers go on to use the value they have just tested
    // without an else branch. The manifest is named when the id has no file registered yet.
    [[noreturn]] void Fail(const std::string& id, const std::string& what) const {
        auto file = fileOf.find(id);
        throw Damaged((file != fileOf.end() ? file->second : std::string(ManifestName)) + ": record \"" + id + "\" " +
                      what);
    }

    // Follows the parents from a model until a service kind is reached. With Bundle extending Pack
    // and Pack extending StoreItem, it tries Bundle, then Pack, then returns StoreItem. A service
    // kind used directly as a model returns on the first step.
    LiveOpsServiceKind KindOf(const std::string& model) const {
        std::string current = model;
        // A chain without a loop can visit each declared model once before it leaves the map, so
        // running past this bound proves a cycle. Two models extending each other use up four
        // rounds and then reach the throw below.
        for (size_t steps = 0; steps <= parents.size() + 1; ++steps) {
            auto service = ServiceKinds().find(current);
            if (service != ServiceKinds().end()) {
                return service->second;
            }
            auto parent = parents.find(current);
            if (parent == parents.end()) {
                throw Damaged(std::string(ManifestName) + ": model \"" + model + "\" comes down to no service kind");
            }
            current = parent->second;
        }
        throw Damaged(std::string(ManifestName) + ": model \"" + model + "\" extends itself");
    }

    // Treats an explicit null like an absent member, so optional fields may be written either way.
    // The pointer refers into the record and lives only as long as it does.
    static const Json* Member(const Json& record, const char* name) {
        auto it = record.find(name);
        return it == record.end() || it->is_null() ? nullptr : &*it;
    }

    // Returns the fallback, which is not range-checked, when the member is missing. A present
    // value must lie between low and 2147483647, so callers can narrow the result to int32_t
    // without loss. With low 1 and fallback 0, a result of 0 can only mean the member was absent,
    // since a written 0 fails.
    int64_t Int(const std::string& id, const Json& record, const char* name, int64_t low, int64_t fallback) const {
        const Json* value = Member(record, name);
        if (!value) {
            return fallback;
        }
        if (!value->is_number_integer() || value->get<int64_t>() < low ||
            value->get<int64_t>() > std::numeric_limits<int32_t>::max()) {
            Fail(id, std::string("has a \"") + name + "\" that is not a whole number of at least " +
                         std::to_string(low));
        }
        return value->get<int64_t>();
    }

    // Accepts only real JSON booleans: 0, 1 and "true" are refused. Some callers ignore the result
    // and call it just for this check.
    bool Bool(const std::string& id, const Json& record, const char* name, bool fallback) const {
        const Json* value = Member(record, name);
        if (!value) {
            return fallback;
        }
        if (!value->is_boolean()) {
            Fail(id, std::string("has a \"") + name + "\" that is not true or false");
        }
        return value->get<bool>();
    }

    // A link: the id of a record of the given kind.
    std::string Link(const std::string& id, const Json& record, const char* name, LiveOpsServiceKind kind,
                     bool required) const {
        // Needs the kinds map to be complete, so it may run only after every record file has been
        // scanned. That is what lets a record link to one declared later or in another file. An
        // absent optional link gives an empty string, which cannot be mistaken for an id because
        // Read refuses empty ids.
        const Json* value = Member(record, name);
        if (!value) {
            if (required) {
                Fail(id, std::string("has no \"") + name + "\"");
            }
            return {};
        }
        if (!value->is_string()) {
            Fail(id, std::string("has a \"") + name + "\" that is not a record id");
        }
        const std::string target = value->get<std::string>();
        auto found = kinds.find(target);
        if (found == kinds.end() || !IsA(found->second, kind)) {
            Fail(id, std::string("links \"") + name + "\" to \"" + target + "\", which is no record of that kind");
        }
        return target;
    }

    // Asking for CooldownLogic accepts either logic kind, so a "Logic" link may lead to a cooldown
    // or to a limit per period. Every other kind must match exactly.
    static bool IsA(LiveOpsServiceKind kind, LiveOpsServiceKind wanted) {
        if (wanted == LiveOpsServiceKind::CooldownLogic) {
            return kind == LiveOpsServiceKind::CooldownLogic || kind == LiveOpsServiceKind::LimitPerPeriodLogic;
        }
        return kind == wanted;
    }

    // [{"Item": <inventory item>, "Amount": n}, ...]
    void ItemAmounts(const std::string& id, const Json& list, const char* what) const {
        // Only validates; nothing is stored. The entries reach clients through the raw records in
        // the answer. The what text goes into the messages, for example "price items" or
        // "rewards".
        if (!list.is_array()) {
            Fail(id, std::string("has ") + what + " that are not a list");
        }
        for (const Json& entry : list) {
            if (!entry.is_object()) {
                Fail(id, std::string("has ") + what + " that are not {\"Item\", \"Amount\"}");
            }
            Link(id, entry, "Item", LiveOpsServiceKind::InventoryItem, true);
            // Refuses an amount that is present but below 1 or not whole. A missing amount passes
            // here with the fallback and is caught by the next check.
            Int(id, entry, "Amount", 1, 0);
            if (!Member(entry, "Amount")) {
                Fail(id, std::string("has ") + what + " without an \"Amount\"");
            }
        }
    }

    // Must run before any record is read, because KindOf resolves record models through the
    // parents gathered here. The file names are returned in manifest order, which becomes the
    // order of the records in the answer.
    void ReadManifest(const fs::path& folder, std::vector<std::string>& files) {
        const Json manifest = ParseFile(folder / ManifestName);
        const Json* version = Member(manifest, "DeployVersion");
        if (!version || !version->is_number_integer() || version->get<int64_t>() < 1) {
            throw Damaged(std::string(ManifestName) + ": \"DeployVersion\" must be a whole number from 1");
        }
        content._deployVersion = version->get<int64_t>();
        const Json* models = Member(manifest, "Models");
        if (!models || !models->is_object()) {
            throw Damaged(std::string(ManifestName) + ": \"Models\" must map each model kind to the kind it extends");
        }
        for (const auto& [model, parent] : models->items()) {
            // A model named like a service kind would never have its parent looked at, since
            // KindOf tests service kinds first.
            if (!parent.is_string() || ServiceKinds().count(model) > 0) {
                throw Damaged(std::string(ManifestName) + ": model \"" + model +
                              "\" must extend a kind, and may not be named as a service kind");
            }
            parents[model] = parent.get<std::string>();
        }
        // Runs as a second pass because a model may extend one listed after it. The result is
        // dropped: the call is made for its exceptions, so a broken chain is reported even if no
        // record uses that model.
        for (const auto& [model, parent] : parents) {
            KindOf(model);
        }
        const Json* list = Member(manifest, "Records");
        if (!list || !list->is_array()) {
            throw Damaged(std::string(ManifestName) + ": \"Records\" must list the record files");
        }
        for (const Json& name : *list) {
            if (!name.is_string() || !IsPlainFileName(name.get<std::string>())) {
                throw Damaged(std::string(ManifestName) + ": \"Records\" must name files beside it");
            }
            files.push_back(name.get<std::string>());
        }
    }

    // Validates one record and stores just the parts the server looks up later. Fields that are
    // checked but not stored, such as rewards and "UsdPrice", remain in the raw record sent to
    // clients. Every id must already be in kinds and every logic in logics.
    void CheckRecord(const std::string& id, const Json& record) {
        switch (kinds.at(id)) {
        case LiveOpsServiceKind::Record:
            break;
        case LiveOpsServiceKind::InventoryItem:
            // An item without a "StackLimit" is stored as 0, the same value StackLimit gives for
            // an unknown id.
            content._stackLimits[id] = Int(id, record, "StackLimit", 0, 0);
            break;
        case LiveOpsServiceKind::StoreItem: {
            StoreItem item;
            const Json* price = Member(record, "Price");
            if (!price || !price->is_object()) {
                Fail(id, "has no \"Price\"");
            }
            const Json* kind = Member(*price, "Kind");
            static const std::map<std::string, LiveOpsPriceKind> priceKinds = {{"Free", LiveOpsPriceKind::Free},
                                                                                 {"Store", LiveOpsPriceKind::Store},
                                                                                 {"Soft", LiveOpsPriceKind::Soft},
                                                                                 {"Ad", LiveOpsPriceKind::Ad}};
            // Names are case-sensitive, so "free" fails here. Passing this check guarantees that
            // the at() lookup below finds its entry.
            if (!kind || !kind->is_string() || priceKinds.count(kind->get<std::string>()) == 0) {
                Fail(id, "has a price whose \"Kind\" is not Free, Store, Soft or Ad");
            }
            item.price = priceKinds.at(kind->get<std::string>());
            if (item.price == LiveOpsPriceKind::Store) {
                const Json* product = Member(*price, "ProductId");
                if (!product || !product->is_string() || product->get<std::string>().empty()) {
                    Fail(id, "has a store price without a \"ProductId\"");
                }
                item.productId = product->get<std::string>();
                const Json* usd = Member(*price, "UsdPrice");
                if (usd && (!usd->is_number() || usd->get<double>() < 0)) {
                    Fail(id, "has a \"UsdPrice\" that is not a price");
                }
            }
            if (item.price == LiveOpsPriceKind::Soft) {
                const Json* items = Member(*price, "Items");
                if (!items || !items->is_array() || items->empty()) {
                    Fail(id, "has a soft price without \"Items\"");
                }
                ItemAmounts(id, *items, "price items");
            }
            if (const Json* rewards = Member(record, "Rewards")) {
                ItemAmounts(id, *rewards, "rewards");
            }
            if (const Json* sale = Member(record, "SaleMultiplier"); sale && (!sale->is_number() || sale->get<double>() < 0)) {
                Fail(id, "has a \"SaleMultiplier\" that is not a number of at least 0");
            }
            content._storeItems[id] = item;
            break;
        }
        case LiveOpsServiceKind::StoreSlot: {
            Slot slot;
            slot.storeItem = Link(id, record, "StoreItem", LiveOpsServiceKind::StoreItem, true);
            // Int has already refused anything below 0, so together the two checks allow 0 to 7.
            if (Int(id, record, "SlotType", 0, 0) > 7) {
                Fail(id, "has a \"SlotType\" beyond 7");
            }
            // The value is not kept; the call only makes sure that a present "Active" is a
            // boolean.
            Bool(id, record, "Active", true);
            if (const Json* limit = Member(record, "Limit")) {
                if (!limit->is_object() || !Member(*limit, "Count")) {
                    Fail(id, "has a \"Limit\" without a \"Count\"");
                }
                // "Count" is known to be present, so the fallback never applies, and the upper
                // bound in Int makes the narrowing lossless.
                slot.rule.limit = static_cast<int32_t>(Int(id, *limit, "Count", 1, 0));
                slot.rule.periodSeconds = Int(id, *limit, "PeriodSeconds", 0, 0);
            }
            if (std::string logic = Link(id, record, "Logic", LiveOpsServiceKind::CooldownLogic, false);
                !logic.empty()) {
                // The lookup cannot miss: Link accepted the target as a logic record, and Read
                // passed all of those through ReadLogic beforehand.
                const LiveOpsLimitRule& own = logics.at(logic);
                slot.rule.cooldownSeconds = own.cooldownSeconds;
                // The slot's own "Limit" wins over the one in its logic, and count and period are
                // taken as a pair so that the two sources never mix. A slot with no "Limit" that
                // links to a logic of 5 per 3600 seconds gets 5 and 3600. The cooldown has no
                // counterpart on the slot and comes from the logic alone.
                if (!slot.rule.HasLimit()) {
                    slot.rule.limit = own.limit;
                    slot.rule.periodSeconds = own.periodSeconds;
                }
            }
            // Other ways to buy from the slot: any list of the record whose
            // entries name a store item, each with its own logic.
            for (const auto& [name, value] : record.items()) {
                if (!value.is_array()) {
                    continue;
                }
                for (const Json& entry : value) {
                    // Lists are recognised by their entries and not by name, so entries without a
                    // "StoreItem" are skipped as belonging to something else. Once an entry has
                    // one, a bad link in it fails the load.
                    if (!entry.is_object() || !Member(entry, "StoreItem")) {
                        continue;
                    }
                    const std::string item = Link(id, entry, "StoreItem", LiveOpsServiceKind::StoreItem, true);
                    const std::string logic = Link(id, entry, "Logic", LiveOpsServiceKind::CooldownLogic, false);
                    // An entry without a logic gets a default rule and does not inherit the
                    // slot's. If the same store item appears twice in a slot, the later entry
                    // replaces the earlier one.
                    slot.alternatives[item] = logic.empty() ? LiveOpsLimitRule{} : logics.at(logic);
                }
            }
            content._slots[id] = slot;
            break;
        }
        case LiveOpsServiceKind::StorePage:
        case LiveOpsServiceKind::Store: {
            // Pages and stores have the same shape, a list of links one level down: a page lists
            // slots and a store lists pages. One branch handles both, differing in the list name,
            // the wanted kind and the flag. A missing list is accepted.
            const bool page = kinds.at(id) == LiveOpsServiceKind::StorePage;
            const char* listName = page ? "Slots" : "Pages";
            const Json* list = Member(record, listName);
            if (list && !list->is_array()) {
                Fail(id, std::string("has \"") + listName + "\" that are not a list");
            }
            if (list) {
                for (const Json& entry : *list) {
                    // Link reads a named member of an object, while the entries here are bare ids.
                    // Wrapping each one, for example as {"Slots": "slot_1"}, reuses its checks and
                    // messages. A null entry counts as missing and fails, because the link is
                    // required.
                    Json holder = {{listName, entry}};
                    Link(id, holder, listName,
                         page ? LiveOpsServiceKind::StoreSlot : LiveOpsServiceKind::StorePage, true);
                }
            }
            Bool(id, record, page ? "Active" : "Default", page);
            break;
        }
        case LiveOpsServiceKind::GameOffer: {
            Offer offer;
            offer.storeItem = Link(id, record, "StoreItem", LiveOpsServiceKind::StoreItem, true);
            // The three times default to 0 when absent and may not be negative.
            offer.durationSeconds = Int(id, record, "DurationSeconds", 0, 0);
            offer.startsAt = Int(id, record, "StartsAt", 0, 0);
            offer.endsAt = Int(id, record, "EndsAt", 0, 0);
            offer.once = Bool(id, record, "Once", false);
            content._offers[id] = offer;
            break;
        }
        case LiveOpsServiceKind::CooldownLogic:
        case LiveOpsServiceKind::LimitPerPeriodLogic:
            break; // read first, below
        case LiveOpsServiceKind::AbTest: {
            const Json* variants = Member(record, "Variants");
            if (!variants || !variants->is_array() || variants->empty()) {
                Fail(id, "has no \"Variants\"");
            }
            for (const Json& variant : *variants) {
                // The order matters: indexing a const object by a missing key is undefined in this
                // JSON library, so presence is tested before the name is read.
                if (!variant.is_object() || !Member(variant, "Name") || !variant["Name"].is_string()) {
                    Fail(id, "has a variant without a \"Name\"");
                }
            }
            // Only the number of variants is kept. The check above makes it at least 1.
            content._tests[id] = static_cast<int>(variants->size());
            break;
        }
        }
    }

    // Turns a logic record into a rule that slots copy. "Seconds" or "Limit" is mandatory, and 0
    // is the fallback that shows it was missing, since Int refuses a written 0. A cooldown fills
    // only the cooldown, and a limit per period fills only the limit and its period.
    void ReadLogic(const std::string& id, const Json& record) {
        LiveOpsLimitRule rule;
        if (kinds.at(id) == LiveOpsServiceKind::CooldownLogic) {
            rule.cooldownSeconds = Int(id, record, "Seconds", 1, 0);
            if (rule.cooldownSeconds == 0) {
                Fail(id, "has no \"Seconds\"");
            }
        } else {
            rule.limit = static_cast<int32_t>(Int(id, record, "Limit", 1, 0));
            rule.periodSeconds = Int(id, record, "PeriodSeconds", 0, 0);
            if (rule.limit == 0) {
                Fail(id, "has no \"Limit\"");
            }
        }
        logics[id] = rule;
    }

    // Runs the load in its required order: manifest, ids and kinds of all records, logics, the
    // remaining checks, the optional files, and last the answer. Any failure leaves by exception,
    // with the content object partly filled.
    void Read(const fs::path& folder) {
        std::vector<std::string> files;
        ReadManifest(folder, files);
        std::vector<Json> documents;
        // The records list points into these documents, so they must stay alive until the answer
        // is built. Reserving the full count also keeps them from being moved while files are
        // added.
        documents.reserve(files.size());
        for (const std::string& file : files) {
            documents.push_back(ParseFile(folder / file));
            const Json* list = Member(documents.back(), "Records");
            if (!list || !list->is_array()) {
                throw Damaged(file + ": \"Records\" must be a list");
            }
            size_t index = 0;
            for (const Json& record : *list) {
                // Counted from 1 for the message, because a record without a usable id can only be
                // named by its position.
                ++index;
                const Json* id = record.is_object() ? Member(record, "Id") : nullptr;
                const Json* model = record.is_object() ? Member(record, "Model") : nullptr;
                if (!id || !id->is_string() || id->get<std::string>().empty() || !model || !model->is_string()) {
                    throw Damaged(file + ": record " + std::to_string(index) + " needs an \"Id\" and a \"Model\"");
                }
                const std::string key = id->get<std::string>();
                // Ids go into the players' store as keys ("<slot>|<store item>").
                if (key.size() > 128 || key.find('|') != std::string::npos) {
                    throw Damaged(file + ": record id \"" + key.substr(0, 128) +
                                  "\" is longer than 128 characters or holds a '|'");
                }
                // The map spans all files, so an id must be unique across the whole content and
                // not just within its file.
                if (kinds.count(key) > 0) {
                    throw Damaged(file + ": record id \"" + key + "\" is used twice");
                }
                kinds[key] = KindOf(model->get<std::string>());
                fileOf[key] = file;
                records.emplace_back(key, &record);
            }
        }
        // Logics go first because CheckRecord copies their rules into slots, and a slot may come
        // before its logic in the files.
        for (const auto& [id, record] : records) {
            if (kinds.at(id) == LiveOpsServiceKind::CooldownLogic ||
                kinds.at(id) == LiveOpsServiceKind::LimitPerPeriodLogic) {
                ReadLogic(id, *record);
            }
        }
        for (const auto& [id, record] : records) {
            CheckRecord(id, *record);
        }

        // The file is optional. Without it, clients still receive an empty object under "Texts".
        Json texts = Json::object();
        if (fs::exists(folder / "Texts.json")) {
            texts = ParseFile(folder / "Texts.json");
            for (const auto& [key, languages] : texts.items()) {
                if (!languages.is_object()) {
                    throw Damaged("Texts.json: text \"" + key + "\" must map languages to texts");
                }
                for (const auto& [language, text] : languages.items()) {
                    if (!text.is_string()) {
                        throw Damaged("Texts.json: text \"" + key + "\" in \"" + language + "\" is not a text");
                    }
                }
            }
        }
        Json sprites = Json::object();
        if (fs::exists(folder / "Sprites.json")) {
            sprites = ParseFile(folder / "Sprites.json");
            for (const auto& [name, sprite] : sprites.items()) {
                // Presence is tested before indexing, as the const access below needs an existing
                // key. Fractions are allowed, but 0 is not.
                if (!sprite.is_object() || !Member(sprite, "Width") || !Member(sprite, "Height") ||
                    !sprite["Width"].is_number() || !sprite["Height"].is_number() ||
                    sprite["Width"].get<double>() <= 0 || sprite["Height"].get<double>() <= 0) {
                    throw Damaged("Sprites.json: sprite \"" + name + "\" needs a \"Width\" and a \"Height\" above 0");
                }
            }
        }
        std::error_code ec;
        const fs::path templates = folder / TemplatesFolder;
        // A missing templates folder is not an error and simply yields no assets. Within it, files
        // with another extension or a name that IsAssetName refuses are passed over, but an
        // accepted file that does not parse as an object fails the load.
        if (fs::is_directory(templates, ec)) {
            for (const auto& entry : fs::directory_iterator(templates, ec)) {
                const std::string name = entry.path().stem().string();
                if (entry.path().extension() != ".json" || !LiveOpsProtocol::IsAssetName(name)) {
                    continue;
                }
                // A template is the game's own JSON: it must read, whatever it holds.
                const Json asset = ParseFile(entry.path());
                // Stored under the file name without ".json" and written out again from the parsed
                // form, so the original spacing is lost while the order of members is kept.
                content._assets[name] = asset.dump();
            }
        }

        Json answer = Json::object();
        answer["DeployVersion"] = content._deployVersion;
        answer["Models"] = Json(parents);
        // This reference must be used up before another key is added to the answer. An ordered
        // JSON object keeps its members in a vector, so inserting "Texts" may move them and leave
        // the reference dangling.
        Json& all = answer["Records"] = Json::array();
        for (const auto& [id, record] : records) {
            all.push_back(*record);
        }
        answer["Texts"] = std::move(texts);
        answer["Sprites"] = std::move(sprites);
        // Serialised once per load, so the stored text always matches the deploy version and
        // records checked here.
        content._answer = answer.dump();
    }
};

// Returns a complete content object, or null with the reason in error; a partly filled one is
// destroyed and never handed out. On success error is left untouched.
std::unique_ptr<LiveOpsServerContent> LiveOpsServerContent::Load(const std::string& folder, std::string& error) {
    auto content = std::unique_ptr<LiveOpsServerContent>(new LiveOpsServerContent());
    try {
        Reader reader{*content, {}, {}, {}, {}, {}};
        reader.Read(fs::path(folder));
    } catch (const Damaged& e) {
        error = e.what();
        return nullptr;
    } catch (const Json::exception& e) {
        error = std::string("a value of the wrong kind (") + e.what() + ")";
        return nullptr;
    }
    return content;
}

// Returns 0 both for an unknown id and for an item without a limit, so it cannot be used to test
// whether an item exists.
int64_t LiveOpsServerContent::StackLimit(const std::string& id) const {
    auto it = _stackLimits.find(id);
    return it == _stackLimits.end() ? 0 : it->second;
}

// The pointer leads into this object's map, as with the other lookups that return one. The caller
// must keep the content alive while using it, which matters when a reload replaces the served
// content.
const LiveOpsServerContent::StoreItem* LiveOpsServerContent::FindStoreItem(const std::string& id) const {
    auto it = _storeItems.find(id);
    return it == _storeItems.end() ? nullptr : &it->second;
}

const LiveOpsServerContent::Slot* LiveOpsServerContent::FindSlot(const std::string& id) const {
    auto it = _slots.find(id);
    return it == _slots.end() ? nullptr : &it->second;
}

const LiveOpsServerContent::Offer* LiveOpsServerContent::FindOffer(const std::string& id) const {
    auto it = _offers.find(id);
    return it == _offers.end() ? nullptr : &it->second;
}

// An empty result means there is no such test; a known test gives at least 1.
std::optional<int> LiveOpsServerContent::TestVariants(const std::string& id) const {
    auto it = _tests.find(id);
    return it == _tests.end() ? std::nullopt : std::optional<int>(it->second);
}

const std::string* LiveOpsServerContent::Asset(const std::string& name) const {
    auto it = _assets.find(name);
    return it == _assets.end() ? nullptr : &it->second;
}

} // namespace backends
