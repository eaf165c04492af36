/*
 * Simulates a phone's notification service inside the main loop. Game calls change the in-memory
 * lists at once, and Save then hands a complete JSON snapshot to the loop's disk queue; the
 * constructor's Load reads the last snapshot back. The update hook does the timed work in a fixed
 * order: due notifications move from the scheduled list to the tray, an open permission prompt is
 * settled, and then the waiting callbacks run. Schedule removes an id from both lists before
 * adding it, so a new notification never stands beside an older one of the same id.
 */
#include "backends/notifications/LocalDeviceNotifications.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/device/DiskQueue.h"
#include "engine/device/Files.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace backends {
namespace {

using Json = nlohmann::json;

// Before the components' updates, so a notification that is due this frame is
// in the tray when game code looks.
constexpr int UpdateOrder = -80;

template <class E> std::string Name(E value) {
    return kit::EnumOf<E>().ToText(kit::json_detail::EnumBits(value));
}

// Writes out only on success; text that names no value of the enum leaves it as it was.
template <class E> bool ParseName(const Json& node, E& out) {
    if (!node.is_string()) {
        return false;
    }
    auto bits = kit::EnumOf<E>().Parse(node.get<std::string>());
    if (!bits) {
        return false;
    }
    out = static_cast<E>(static_cast<std::underlying_type_t<E>>(*bits));
    return true;
}

Json ToJson(const DeviceNotification& n) {
    return {{"id", n.Id},     {"channel", n.ChannelId},          {"title", n.Title},
            {"text", n.Text}, {"fireTicks", n.FireTime.Ticks()}, {"number", n.Number}};
}

// The id and the fire time are required; any other key that is absent takes its default, such as 1
// for the number.
bool FromJson(const Json& node, DeviceNotification& n) {
    if (!node.is_object() || !node.contains("id") || !node["id"].is_number_integer() || !node.contains("fireTicks") ||
        !node["fireTicks"].is_number_integer()) {
        return false;
    }
    const int64_t id = node["id"].get<int64_t>();
    const int64_t ticks = node["fireTicks"].get<int64_t>();
    // Checked at 64 bits before the casts below: an id of 2147483648 would not fit int32_t and
    // would come out as a different id.
    if (id < INT32_MIN || id > INT32_MAX || ticks < 0 || ticks > kit::DateTime::MaxTicks) {
        return false;
    }
    n.Id = static_cast<int32_t>(id);
    // The file holds bare ticks, so the kind is put back here; fire times are device local time.
    n.FireTime = kit::DateTime(ticks, kit::DateTimeKind::Local);
    n.ChannelId = node.value("channel", std::string());
    n.Title = node.value("title", std::string());
    n.Text = node.value("text", std::string());
    n.Number = node.value("number", 1);
    return true;
}

Json ToJson(const NotificationChannel& c) {
    return {{"id", c.Id},
            {"name", c.Name},
            {"description", c.Description},
            {"importance", Name(c.Importance)},
            {"canShowBadge", c.CanShowBadge},
            {"enableLights", c.EnableLights},
            {"enableVibration", c.EnableVibration},
            {"canBypassDnd", c.CanBypassDnd},
            {"vibrationPattern", c.VibrationPattern},
            {"lockScreenVisibility", Name(c.LockScreenVisibility)}};
}

bool FromJson(const Json& node, NotificationChannel& c) {
    if (!node.is_object() || !node.contains("id") || !node["id"].is_string()) {
        return false;
    }
    c.Id = node["id"].get<std::string>();
    c.Name = node.value("name", std::string());
    c.Description = node.value("description", std::string());
    c.CanShowBadge = node.value("canShowBadge", true);
    c.EnableLights = node.value("enableLights", false);
    c.EnableVibration = node.value("enableVibration", false);
    c.CanBypassDnd = node.value("canBypassDnd", false);
    c.VibrationPattern = node.value("vibrationPattern", std::vector<int64_t>());
    // An absent key keeps the struct's default, but a present one with an unknown name rejects the
    // channel, and with it the whole file in Load.
    return (!node.contains("importance") || ParseName(node["importance"], c.Importance)) &&
           (!node.contains("lockScreenVisibility") || ParseName(node["lockScreenVisibility"], c.LockScreenVisibility));
}

void RemoveId(std::vector<DeviceNotification>& list, int32_t id) {
    list.erase(std::remove_if(list.begin(), list.end(), [id](const DeviceNotification& n) { return n.Id == id; }),
               list.end());
}

} // namespace

LocalDeviceNotifications::LocalDeviceNotifications(kit::MainLoop& loop, std::string stateFile,
                                                   DeviceNotificationSettings settings)
    : _loop(loop), _stateFile(std::move(stateFile)), _settings(settings), _status(settings.initialStatus) {
    // Runs after _status has taken initialStatus: a readable file overrides that value, a missing
    // or damaged one leaves it in force.
    Load();
    _hook = loop.AddHook(kit::Phase::Update, UpdateOrder, [this] { Update(); });
}

LocalDeviceNotifications::~LocalDeviceNotifications() {
    // The next start in this process reads the file: it must hold the last
    // state handed over. A queue already gone finished its writes.
    if (_handedOver) {
        if (engine::DiskQueue* queue = _loop.FindService<engine::DiskQueue>()) {
            queue->Drain();
        }
    }
}

void LocalDeviceNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto it = std::find_if(_channels.begin(), _channels.end(),
                           [&](const NotificationChannel& c) { return c.Id == channel.Id; });
    if (it != _channels.end()) {
        *it = channel;
    } else {
        _channels.push_back(channel);
    }
    Save();
}

bool LocalDeviceNotifications::HasChannel(const std::string& id) const {
    return std::any_of(_channels.begin(), _channels.end(), [&](const NotificationChannel& c) { return c.Id == id; });
}

// Only one prompt is up at a time. With answerFrames 6, a request at frame 100 opens it and is due
// at 106; another at 102 joins it and is due at 106 as well. Once permission is granted, a request
// at 110 is due at 111 without a prompt.
void LocalDeviceNotifications::RequestPermission(std::function<void(NotificationPermissionStatus)> onAnswered) {
    const int64_t frame = _loop.GetTime().frameCount;
    // Pending counts as needing a prompt too, so _prompting is what keeps a second request from
    // opening another one.
    const bool needsPrompt =
        _status != NotificationPermissionStatus::Allowed && _status != NotificationPermissionStatus::DeniedDontAskAgain;
    if (needsPrompt && !_prompting) {
        _prompting = true;
        ++_prompts;
        // Save writes this value while the prompt is up, because Load refuses a file whose
        // permission is Pending.
        _beforePrompt = _status;
        _status = NotificationPermissionStatus::Pending;
        // At least one frame ahead, so a setting of zero or less still answers after this call has
        // returned.
        _requests.push_back({frame + std::max(_settings.answerFrames, 1), std::move(onAnswered)});
        return;
    }
    // Answered with the prompt under way, or at once without one.
    const int64_t due = _prompting && !_requests.empty() ? _requests.front().dueFrame : frame + 1;
    _requests.push_back({due, std::move(onAnswered)});
}

bool LocalDeviceNotifications::Schedule(const DeviceNotification& notification) {
    if (!HasChannel(notification.ChannelId)) {
        kit::Log::Error("Notifications: no channel \"" + notification.ChannelId + "\"; notification " +
                        std::to_string(notification.Id) + " not scheduled");
        return false;
    }
    // Pending is refused as well: a game that asks and schedules in the same frame gets false and
    // has to schedule once the answer is in.
    if (_status != NotificationPermissionStatus::Allowed) {
        kit::Log::Warning("Notifications: not allowed to post; notification " + std::to_string(notification.Id) +
                          " not scheduled");
        return false;
    }
    // Taking the id from the tray too means that rescheduling a shown notification hides it until
    // its new time. A time already past is accepted and delivered at the next update.
    RemoveId(_scheduled, notification.Id);
    RemoveId(_shown, notification.Id);
    _scheduled.push_back(notification);
    Save();
    return true;
}

void LocalDeviceNotifications::Cancel(int32_t id) {
    // Comparing the totals shows whether anything was removed, so cancelling an unknown id writes
    // no file.
    const size_t before = _scheduled.size() + _shown.size();
    RemoveId(_scheduled, id);
    RemoveId(_shown, id);
    if (_scheduled.size() + _shown.size() != before) {
        Save();
    }
}

void LocalDeviceNotifications::CancelAllScheduled() {
    if (!_scheduled.empty()) {
        _scheduled.clear();
        Save();
    }
}

void LocalDeviceNotifications::CancelAllShown() {
    if (!_shown.empty()) {
        _shown.clear();
        Save();
    }
}

// Searches the tray first, then the scheduled list, where the fire time is not looked at.
bool LocalDeviceNotifications::OpenFrom(int32_t id) {
    for (auto* list : {&_shown, &_scheduled}) {
        auto it = std::find_if(list->begin(), list->end(), [id](const DeviceNotification& n) { return n.Id == id; });
        if (it != list->end()) {
            // Copied before the erase, which invalidates the iterator. The copy is not part of the
            // saved state, so a later run starts with no responded notification.
            _responded = *it;
            list->erase(it);
            Save();
            return true;
        }
    }
    kit::Log::Error("Notifications: the device holds no notification " + std::to_string(id) + " to open the game from");
    return false;
}

void LocalDeviceNotifications::Deliver() {
    const int64_t now = kit::DateTime::Now().Ticks();
    std::vector<DeviceNotification> due;
    for (auto it = _scheduled.begin(); it != _scheduled.end();) {
        // Raw ticks are compared, so both sides have to be local time; a notification due exactly
        // now is taken.
        if (it->FireTime.Ticks() <= now) {
            due.push_back(*it);
            it = _scheduled.erase(it);
        } else {
            ++it;
        }
    }
    // Without this return the state file would be written on every update.
    if (due.empty()) {
        return;
    }
    // One step of the clock can pass several times at once. If id 5 is due at 10 s and id 6 at 5
    // s, scheduled in that order, they still reach the tray as 6, 5. Equal times keep the order in
    // which they were scheduled.
    std::stable_sort(due.begin(), due.end(), [](const DeviceNotification& a, const DeviceNotification& b) {
        return a.FireTime.Ticks() < b.FireTime.Ticks();
    });
    for (const auto& n : due) {
        _shown.push_back(n);
        _delivered.push_back(n);
    }
    Save();
}

void LocalDeviceNotifications::Update() {
    Deliver();
    const int64_t frame = _loop.GetTime().frameCount;
    // The front request is the one that opened the prompt, and those that joined share its frame.
    // Settling the status before the callbacks run lets them see the answer from PermissionStatus
    // and schedule at once.
    if (_prompting && !_requests.empty() && _requests.front().dueFrame <= frame) {
        _prompting = false;
        if (_settings.answer == NotificationPermissionStatus::Allowed) {
            _status = NotificationPermissionStatus::Allowed;
        } else {
            // Any configured answer other than Allowed counts as a denial. The first gives Denied,
            // after which a new request prompts again; the second gives DeniedDontAskAgain. The
            // count is saved, so a denial from an earlier run counts towards the two.
            ++_denials;
            _status =
                _denials >= 2 ? NotificationPermissionStatus::DeniedDontAskAgain : NotificationPermissionStatus::Denied;
        }
        Save();
    }
    if (_prompting) {
        return;
    }
    // Due requests leave _requests before any callback runs, because a callback may call
    // RequestPermission and so change the vector this loop walks.
    std::vector<PendingRequest> answered;
    for (auto it = _requests.begin(); it != _requests.end();) {
        if (it->dueFrame <= frame) {
            answered.push_back(std::move(*it));
            it = _requests.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& request : answered) {
        if (request.onAnswered) {
            request.onAnswered(_status);
        }
    }
}

// Reads into local variables and assigns the members only when the whole file has passed, so a
// damaged file never leaves half of its state behind.
void LocalDeviceNotifications::Load() {
    if (_stateFile.empty() || !engine::Files::Exists(_stateFile)) {
        return;
    }
    auto text = engine::Files::ReadAllText(_stateFile);
    // With exceptions turned off, malformed text gives a discarded value and a failed read gives
    // null. Neither is an object, so both end in the damaged branch below.
    Json root = text ? Json::parse(*text, nullptr, false) : Json();
    NotificationPermissionStatus status = _status;
    std::vector<NotificationChannel> channels;
    std::vector<DeviceNotification> scheduled;
    std::vector<DeviceNotification> shown;
    bool ok = root.is_object() && root.contains("permission") && ParseName(root["permission"], status) &&
              status != NotificationPermissionStatus::Pending;
    // Each list must be present even when empty, as Save writes it. After one failure the
    // remaining calls return at once.
    auto readList = [&root, &ok](const char* key, auto& out) {
        if (!ok || !root.contains(key) || !root[key].is_array()) {
            ok = false;
            return;
        }
        for (const auto& node : root[key]) {
            typename std::decay_t<decltype(out)>::value_type item;
            if (!FromJson(node, item)) {
                ok = false;
                return;
            }
            out.push_back(std::move(item));
        }
    };
    readList("channels", channels);
    readList("scheduled", scheduled);
    readList("shown", shown);
    if (!ok) {
        kit::Log::Error("Notifications: " + _stateFile + " is damaged; the device starts without notifications");
        return;
    }
    _status = status;
    _denials = root.value("denials", 0);
    _channels = std::move(channels);
    _scheduled = std::move(scheduled);
    _shown = std::move(shown);
}

void LocalDeviceNotifications::Save() const {
    if (_stateFile.empty()) {
        return;
    }
    Json channels = Json::array();
    for (const auto& c : _channels) {
        channels.push_back(ToJson(c));
    }
    Json scheduled = Json::array();
    for (const auto& n : _scheduled) {
        scheduled.push_back(ToJson(n));
    }
    Json shown = Json::array();
    for (const auto& n : _shown) {
        shown.push_back(ToJson(n));
    }
    // A prompt cut short by the game's end leaves the question open, as on a
    // device.
    const NotificationPermissionStatus stored =
        _status == NotificationPermissionStatus::Pending ? _beforePrompt : _status;
    // Stores the full state each time, so the newest write alone is enough to restore it.
    // Delivered notifications, the prompt count and waiting requests belong to one run and are
    // left out.
    Json root = {{"permission", Name(stored)},
                 {"denials", _denials},
                 {"channels", channels},
                 {"scheduled", scheduled},
                 {"shown", shown}};
    // The device keeps its own file: the game never waits for its disk.
    // The writes go in order on the loop's writer, after the game's own.
    const auto write = [path = _stateFile, text = root.dump(2)] {
        // Works on its own copies of path and text, so later changes to the lists cannot reach a
        // write already handed over. The folder comes first, as it may not exist on a first run.
        const std::string folder = std::filesystem::path(path).parent_path().string();
        return engine::DiskQueue::Outcome{engine::Files::CreateDirectory(folder) &&
                                              engine::Files::WriteAllText(path, text),
                                          {}};
    };
    // Captures the path instead of this, so reporting a failure does not depend on the device
    // still being alive.
    const auto done = [path = _stateFile](const engine::DiskQueue::Outcome& outcome) {
        if (!outcome.ok) {
            kit::Log::Error("Notifications: cannot keep the device's notifications in " + path);
        }
    };
    // Tells the destructor that there may be writes to wait for; a device that never saved leaves
    // the queue alone.
    _handedOver = true;
    _loop.Service<engine::DiskQueue>().Submit(write, done);
}

} // namespace backends
