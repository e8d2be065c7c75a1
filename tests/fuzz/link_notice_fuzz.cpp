// The address a link or the mail composer hands to the desktop, as the not-opened notice writes it out:
// any bytes give a message, and a plain recipient (no escapes, no query) is written out as it is,
// without the query the composer adds.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "LinkNotOpenedNotice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const std::string url(input.Bytes());
    if (HeartsApp::LinkNotOpenedNotice::Message(url).empty()) std::abort();
    if (url.find_first_of("?%") != std::string::npos) return 0;
    const std::string mail = HeartsApp::LinkNotOpenedNotice::Message("mailto:" + url + "?subject=query-mark");
    if (mail.find(url) == std::string::npos) std::abort();
    if (url.find("query-mark") == std::string::npos && mail.find("query-mark") != std::string::npos) std::abort();
    return 0;
}
