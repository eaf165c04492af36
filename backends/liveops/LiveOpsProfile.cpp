/*
 * Setters that turn a changed field of a profile record into a report: SetField compares, stores,
 * then calls Report, which passes the value to the storage and only then tells the listeners, so
 * they find the storage up to date.
 */
#include "backends/liveops/LiveOpsProfile.h"

#include "backends/liveops/LiveOpsProfileStorage.h"

namespace backends {

LiveOpsProfileRecord::~LiveOpsProfileRecord() = default;

void LiveOpsProfileRecord::SetField(int32_t& field, int32_t value, std::string_view name) {
    if (field == value) {
        return;
    }
    field = value;
    Report(name, LiveOpsValue(static_cast<int64_t>(value)));
}

void LiveOpsProfileRecord::SetField(bool& field, bool value, std::string_view name) {
    if (field == value) {
        return;
    }
    field = value;
    Report(name, LiveOpsValue(value));
}

void LiveOpsProfileRecord::SetField(std::string& field, std::string value, std::string_view name) {
    if (field == value) {
        return;
    }
    field = std::move(value);
    // The argument was moved from, so the report reads the field.
    Report(name, LiveOpsValue(field));
}

void LiveOpsProfileRecord::Report(std::string_view name, LiveOpsValue value) {
    // A record not attached to a storage keeps its new value, but nobody is told, not even its
    // listeners.
    if (!_storage) {
        return;
    }
    _storage->Report(_partKey, name, value);
    _changed.Invoke();
}

LiveOpsProfile::~LiveOpsProfile() = default;

} // namespace backends
