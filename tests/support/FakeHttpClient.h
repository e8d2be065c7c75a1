#pragma once
// A scripted IHttpClient for tests. Each Get takes the next scripted reply in order: an answer, a
// transport failure, an answer held back until ReleaseLate, or no answer at all. Results still arrive
// through MainThreadQueue, as the real client's do. A Get with nothing scripted fails loudly.

#include <deque>
#include <string>
#include <vector>

#include "platform/IHttpClient.h"

namespace Platform {

class FakeHttpClient : public IHttpClient {
public:
    void Get(const std::string& url, Completion done) override;

    void Answer(int status, std::string body);
    void Fail(std::string error);
    void AnswerLate(int status, std::string body);
    void NeverAnswer();

    // Sends every held late answer to the queue; returns how many.
    int ReleaseLate();

    const std::vector<std::string>& Requests() const { return requests_; }

private:
    enum class Reply { Now, Late, Never };
    struct Script {
        Reply When;
        HttpResult Result;
    };
    struct Held {
        HttpResult Result;
        Completion Done;
    };

    std::deque<Script> scripts_;
    std::vector<Held> late_;
    std::vector<Completion> unanswered_;  // kept alive, as a hung transfer keeps its caller's state
    std::vector<std::string> requests_;
};

}  // namespace Platform
