/*
 * Words the notice for an address that could not be opened and puts it on screen. Post queues a
 * job for the main thread; there Message picks the mail or the link text, fills in the address,
 * and the popup shows it.
 */
#include "LinkNotOpenedNotice.h"

#include <cctype>

#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "localization/LocalizationController.h"
#include "platform/MainThreadQueue.h"

namespace HeartsApp {

namespace {

using Quorvin::Localization::Core::LocalizationController;

constexpr std::string_view MailScheme = "mailto:";

// Ignores case, so "MAILTO:" matches too. Only the link's side is lowered, so MailScheme must stay
// in lower case.
bool IsMail(const std::string& url) {
    if (url.size() < MailScheme.size()) return false;
    for (size_t i = 0; i < MailScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != MailScheme[i]) return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// The recipient as typed: the composer's escapes undone, a malformed one left as it is.
std::string Recipient(const std::string& url) {
    // Needs a link that passed IsMail, since substr throws on a shorter one. Without a '?' the
    // huge npos count simply takes the rest.
    const std::string escaped = url.substr(MailScheme.size(), url.find('?') - MailScheme.size());
    std::string plain;
    for (size_t i = 0; i < escaped.size(); ++i) {
        const int high = escaped[i] == '%' && i + 2 < escaped.size() ? HexValue(escaped[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(escaped[i + 2]) : -1;
        if (low >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, a plus sign.
            plain += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            plain += escaped[i];
        }
    }
    return plain;
}

std::string Localized(const char* key, const char* fallback, const std::vector<std::string>& parameters = {}) {
    return LocalizationController::Get(key, std::string(fallback), parameters).value_or(fallback);
}

}  // namespace

std::string LinkNotOpenedNotice::Message(const std::string& url) {
    if (IsMail(url)) return Localized(MailKey, MailFallback, {Recipient(url)});
    return Localized(LinkKey, LinkFallback, {url});
}

void LinkNotOpenedNotice::Post(const std::string& url) {
    // The address is captured by value because the caller's string may be gone when the job runs.
    Platform::MainThreadQueue::Instance().Post([url] {
        Tarrow::Modules::NativePopups::NativePopups::Notify(Localized("misc_error", "Error"), Message(url),
                                                          Localized("misc_ok", "OK"), nullptr);
    });
}

}  // namespace HeartsApp
