#pragma once
// The outcome of one HTTP request as its caller sees it on the main thread.

#include <string>

namespace Platform {

struct HttpResult {
    int Status = 0;     // the server's status code; 0 when no answer arrived
    std::string Body;   // the answer's body, whatever the status
    std::string Error;  // why no answer arrived (no route, timeout, too large); empty when one did

    bool IsSuccess() const { return Error.empty() && Status >= 200 && Status < 300; }
};

}  // namespace Platform
