#pragma once
// Tells the player, in the table's dialog, that the desktop could not open a link or the contact mail,
// with the address written out so it can be copied by hand.
#include <string>

namespace HeartsApp {

class LinkNotOpenedNotice {
public:
    static constexpr const char* LinkKey = "misc_link_not_opened";
    static constexpr const char* MailKey = "misc_mail_not_opened";
    static constexpr const char* LinkFallback = "This link could not be opened here. Its address:\n{0}";
    static constexpr const char* MailFallback = "No mail program could be opened here. Write to:\n{0}";

    // From any thread: the notice opens on the main thread.
    static void Post(const std::string& url);
    // What the player reads: a mail link shows its recipient, any other link itself.
    static std::string Message(const std::string& url);
};

}  // namespace HeartsApp
