#pragma once
// The engine's native share facility as the desktop offers it: a share request (text, title, subject, an
// attached file, an optional target app) is written to a journal, logged, and answered on the main thread
// through the continuation queue. The answer is scripted per target app ("" for the chooser); what is not
// scripted counts as shared, as a person who picks an app and sends would report. Calls may come from any
// thread.

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Android {

class ShareSheet {
public:
    // The facility's result kinds; only Shared means the content went out.
    enum class Result { Unknown = 0, Shared = 1, NotShared = 2 };
    using Callback = std::function<void(Result result, const std::string& target)>;

    struct Request {
        std::string Text;
        std::string Title;
        std::string Subject;
        // Path of the attached file (named as the caller named it); empty: nothing attached.
        std::string File;
        std::optional<std::string> Target;
        bool WantsResult = false;

        bool operator==(const Request&) const = default;
    };

    // `callback` may be empty: the request is still journalled and logged.
    void Share(Request request, Callback callback);

    std::vector<Request> Requests() const;
    void Clear();
    // The answer a request for `target` gets from now on ("" is the chooser); none goes back to shared.
    void SetResult(const std::string& target, std::optional<Result> result);

private:
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::map<std::string, Result> results_;
};

}  // namespace Platform::Android
