/*
 * Builds notifications from raw texts and joins title and subtitle into one line. The constructor
 * runs each text through Decoded, which falls back to the raw text, so making a notification does
 * not fail on a bad escape. Describe maps the fields to their JSON names.
 */
#include "game/core/services/notifications/Notification.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "game/core/util/text/TextUtils.h"
#include "kit/core/Log.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {
namespace {

// The decoder works on text without taking it over by move, so the original can still be returned
// from the catch block.
std::string Decoded(std::string text, const std::string& id) {
    try {
        return TextUtils::DecodeUnicodeCharacters(text);
    } catch (const std::exception& error) {
        kit::Log::Error("[Notification] A text of \"" + id + "\" has an escape that does not decode (" +
                        error.what() + "); kept as written");
        return text;
    }
}

// An empty text counts as blank. The cast matters because isspace is undefined for negative
// values, which bytes of non-ASCII text can be where char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

Notification::Notification(std::string id, std::string channelId, std::string title, std::string subtitle,
                           std::string body)
    : Id(std::move(id)), ChannelId(std::move(channelId)) {
    // Id is already set by the initializer list; the parameter id has been moved from, so the
    // error message must use the member.
    Title = Decoded(std::move(title), Id);
    Subtitle = Decoded(std::move(subtitle), Id);
    Body = Decoded(std::move(body), Id);
}

// With title "Fuel" and subtitle "Tank full" the result is "Fuel - Tank full"; the format "{1}:
// {0}" would give "Tank full: Fuel". A subtitle of spaces counts as none.
std::string Notification::OneLinerTitleSubtitle() const {
    if (IsBlank(Subtitle)) {
        return Title;
    }
    if (OneLinerTitleSubtitleFormat.empty()) {
        return Title + " - " + Subtitle;
    }
    return kit::StringFormat::Format(OneLinerTitleSubtitleFormat, Title, Subtitle);
}

void Notification::Describe(kit::TypeBuilder<Notification>& type) {
    type.Name("Game.Core.Notification");
    type.Field("Id", &Notification::Id).Json("Id");
    type.Field("ChannelId", &Notification::ChannelId).Json("ChannelId");
    type.Field("Title", &Notification::Title).Json("Title");
    type.Field("Subtitle", &Notification::Subtitle).Json("Subtitle");
    type.Field("Body", &Notification::Body).Json("Body");
    type.Field("BadgeNumber", &Notification::BadgeNumber).Json("BadgeNumber");
    // Maps the optional itself and not Group(), so the fallback to the channel is not written out
    // as if it had been set.
    type.Field("_group", &Notification::_group, kit::MemberAccess::Private).Json("Group").OmitNull();
    type.Field("AndroidIconLarge", &Notification::AndroidIconLarge).Json("AndroidIconLarge");
    type.Field("AndroidIconSmall", &Notification::AndroidIconSmall).Json("AndroidIconSmall");
    type.Field("AndroidShouldAutoCancel", &Notification::AndroidShouldAutoCancel).Json("AndroidShouldAutoCancel");
    type.Field("IOsShowInForeground", &Notification::IOsShowInForeground).Json("IOsShowInForeground");
    type.Field("OneLinerTitleSubtitleFormat", &Notification::OneLinerTitleSubtitleFormat)
        .Json("OneLinerTitleSubtitleFormat");
}

} // namespace Game::Core
