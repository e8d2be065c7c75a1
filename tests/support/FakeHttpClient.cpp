/*
 * Records each requested URL and pairs the request with the front entry of the script queue. The
 * pairing happens inside Get, so a reply must be scripted before the request it is meant for. Late
 * completions wait in a list until ReleaseLate hands them to the same queue that immediate replies
 * use.
 */
#include "FakeHttpClient.h"

#include "platform/MainThreadQueue.h"

namespace Platform {

namespace {

void Deliver(IHttpClient::Completion done, HttpResult result) {
    MainThreadQueue::Instance().Post([done = std::move(done), result = std::move(result)] { done(result); });
}

}  // namespace

void FakeHttpClient::Get(const std::string& url, Completion done) {
    requests_.push_back(url);
    // Even this failure is posted rather than called directly, so a completion does not run inside
    // Get.
    if (scripts_.empty()) {
        Deliver(std::move(done), HttpResult{0, {}, "FakeHttpClient: no reply scripted for " + url});
        return;
    }
    Script script = std::move(scripts_.front());
    scripts_.pop_front();
    switch (script.When) {
        case Reply::Now:
            Deliver(std::move(done), std::move(script.Result));
            break;
        case Reply::Late:
            late_.push_back({std::move(script.Result), std::move(done)});
            break;
        case Reply::Never:
            unanswered_.push_back(std::move(done));
            break;
    }
}

void FakeHttpClient::Answer(int status, std::string body) {
    scripts_.push_back({Reply::Now, HttpResult{status, std::move(body), {}}});
}

void FakeHttpClient::Fail(std::string error) {
    scripts_.push_back({Reply::Now, HttpResult{0, {}, std::move(error)}});
}

void FakeHttpClient::AnswerLate(int status, std::string body) {
    scripts_.push_back({Reply::Late, HttpResult{status, std::move(body), {}}});
}

void FakeHttpClient::NeverAnswer() {
    scripts_.push_back({Reply::Never, {}});
}

int FakeHttpClient::ReleaseLate() {
    std::vector<Held> held;
    // Swapping empties late_ first, so a second ReleaseLate returns 0 unless more late replies
    // were held meanwhile.
    held.swap(late_);
    for (Held& entry : held) Deliver(std::move(entry.Done), std::move(entry.Result));
    return static_cast<int>(held.size());
}

}  // namespace Platform
