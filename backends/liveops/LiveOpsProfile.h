#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"
#include "kit/reflect/TypeBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace backends {

class LiveOpsProfileStorage;

// A value of the player's profile as the storage keeps it.
using LiveOpsValue = std::variant<bool, int64_t, std::string>;

// One part of the player's live-ops profile ("Currencies", "Info", ...): a
// record of the game's that describes its fields for the JSON layer (the
// names it is stored under) and sets them through SetField, so that the
// storage hears of every change.
class LiveOpsProfileRecord {
public:
    explicit LiveOpsProfileRecord(std::string partKey) : _partKey(std::move(partKey)) {}
    virtual ~LiveOpsProfileRecord();
    LiveOpsProfileRecord(const LiveOpsProfileRecord&) = delete;
    LiveOpsProfileRecord& operator=(const LiveOpsProfileRecord&) = delete;

    const std::string& PartKey() const { return _partKey; }
    bool IsAttached() const { return _storage != nullptr; }
    // Hears every change of the record: a field set to a new value, or the
    // whole profile replaced by its cloud copy.
    [[nodiscard]] kit::Disposable SubscribeChanged(std::function<void()> listener) {
        return _changed.Subscribe(std::move(listener));
    }

protected:
    // Stores the value; one that differs, in a record attached to the
    // profile's storage, is reported as ("<part>.<name>", value).
    void SetField(int32_t& field, int32_t value, std::string_view name);
    void SetField(bool& field, bool value, std::string_view name);
    void SetField(std::string& field, std::string value, std::string_view name);

private:
    friend class LiveOpsProfileStorage;
    void Report(std::string_view name, LiveOpsValue value);

    std::string _partKey;
    LiveOpsProfileStorage* _storage = nullptr;
    kit::CallbackList<> _changed;
};

// The player's live-ops profile, which the service keeps on the device and
// in its cloud. The game derives its own, adding its parts in its
// constructor:
//
//     LiveOpsShopData() { AddPart(Currencies); AddPart(Info); AddPart(Data); }
class LiveOpsProfile {
public:
    struct Part {
        LiveOpsProfileRecord* record = nullptr;
        const kit::TypeInfo* type = nullptr;
        void* exact = nullptr; // the record as `type` describes it
    };

    LiveOpsProfile() = default;
    virtual ~LiveOpsProfile();
    LiveOpsProfile(const LiveOpsProfile&) = delete;
    LiveOpsProfile& operator=(const LiveOpsProfile&) = delete;

    const std::vector<Part>& Parts() const { return _parts; }

protected:
    template <class R>
    void AddPart(R& record) {
        static_assert(std::is_base_of_v<LiveOpsProfileRecord, R>, "a profile part is a LiveOpsProfileRecord");
        _parts.push_back(Part{&record, &kit::TypeOf<R>(), static_cast<void*>(&record)});
    }

private:
    std::vector<Part> _parts;
};

} // namespace backends
