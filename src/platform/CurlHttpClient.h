#pragma once
// IHttpClient over libcurl. One worker thread drives every transfer through a multi handle, so a slow
// server delays no other request and the destructor can stop the worker at once. TLS peers and host
// names are verified; every transfer has a deadline and a body size cap, since the callers retry until
// an answer comes and a hung request would otherwise block them for good.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "IHttpClient.h"

typedef void CURLM;

namespace Platform {

class CurlHttpClient : public IHttpClient {
public:
    struct Limits {
        std::chrono::milliseconds Timeout{15000};  // the whole transfer, connection included
        std::chrono::milliseconds ConnectTimeout{10000};
        std::size_t MaxBodyBytes = 4 * 1024 * 1024;
        long MaxRedirects = 5;
    };

    CurlHttpClient();
    explicit CurlHttpClient(Limits limits);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Get(const std::string& url, Completion done) override;

private:
    struct Request {
        std::string Url;
        Completion Done;
    };
    struct Transfer;

    void Run();
    void Start(Request request, std::vector<std::unique_ptr<Transfer>>& running);
    void Finish(Transfer& transfer, int code);

    const Limits limits_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<Request> submitted_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Platform
