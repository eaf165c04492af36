/*
 * Checks the form of ids, keys and asset names character by character, without saying whether the
 * service knows them, and compares secrets.
 */
#include "backends/liveops/LiveOpsProtocol.h"

namespace backends {
namespace {

// Groups of 8, 4, 4, 4 and 12 with dashes at 8, 13, 18 and 23. Upper-case hex is refused; version
// and variant digits are not looked at.
bool IsGuid(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') {
                return false;
            }
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool LiveOpsCredentials::IsGameId(std::string_view text) {
    return IsGuid(text);
}

// The padding sign '=' is not accepted.
bool LiveOpsCredentials::IsPublicKey(std::string_view text) {
    if (text.size() != 30) {
        return false;
    }
    for (char c : text) {
        const bool base64 = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                            c == '/';
        if (!base64) {
            return false;
        }
    }
    return true;
}

namespace LiveOpsProtocol {

bool IsPlayerId(std::string_view text) {
    return IsGuid(text);
}

// Dots and slashes are refused, so a name cannot spell a path.
bool IsAssetName(std::string_view text) {
    if (text.empty() || text.size() > 64) {
        return false;
    }
    for (char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

bool SameSecret(std::string_view a, std::string_view b) {
    // A length difference is recorded here and the loop only adds bits, so no later match can
    // clear it. Two empty texts count as equal.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

} // namespace LiveOpsProtocol
} // namespace backends
