/*
 * Turns each Get into a queued request that a worker thread carries out with libcurl, then posts
 * the outcome to MainThreadQueue. Get and the destructor touch only submitted_ and stopping_ under
 * mutex_ and then wake the worker. Run takes the queue over, Start turns a request into a Transfer
 * attached to the multi handle, and Finish builds the HttpResult. The list of running transfers is
 * local to Run, so it needs no lock. Requests still queued or running at destruction are dropped
 * without their completion being called.
 */
#include "CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "LogSink.h"
#include "MainThreadQueue.h"

namespace Platform {

namespace {

// Global set-up has to come before any other libcurl use. The once flag lets several clients be
// built, even from different threads, with a single initialisation.
void InitializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            LogSink::Instance().Error("libcurl failed to initialise; HTTP requests will fail");
    });
}

// How long the worker waits for network activity before looking at its queue again; a Get or the
// destructor wakes it earlier.
constexpr int kPollMilliseconds = 1000;

}  // namespace

// Lives on the heap behind a unique_ptr because curl keeps raw pointers to the object and to
// ErrorText; growing the running list must not move either.
struct CurlHttpClient::Transfer {
    CURL* Easy = nullptr;
    std::string Url;
    Completion Done;
    std::string Body;
    std::size_t MaxBodyBytes = 0;
    bool TooLarge = false;
    char ErrorText[CURL_ERROR_SIZE] = {};

    // This body runs before the members are destroyed, so ErrorText still exists while curl closes
    // the handle.
    ~Transfer() {
        if (Easy) curl_easy_cleanup(Easy);
    }

    // Curl calls this for each piece of the body as it arrives. The cap is tested before
    // appending, so Body never exceeds it: with a cap of 4194304 and 4194000 bytes held, a piece
    // of 400 is refused, while one of 304 still fits exactly.
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        if (transfer->Body.size() + bytes > transfer->MaxBodyBytes) {
            transfer->TooLarge = true;
            return 0;  // makes curl abort the transfer
        }
        transfer->Body.append(data, bytes);
        return bytes;
    }
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Limits{}) {}

// The thread starts last, when multi_ is set and every member is constructed, since Run uses them
// at once. Without a multi handle no thread exists, and multi_ staying null tells Get and the
// destructor so.
CurlHttpClient::CurlHttpClient(Limits limits) : limits_(limits) {
    InitializeCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) {
        LogSink::Instance().Error("libcurl multi handle unavailable; HTTP requests will fail");
        return;
    }
    worker_ = std::thread([this] { Run(); });
}

CurlHttpClient::~CurlHttpClient() {
    if (!multi_) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The wakeup cuts short a poll in progress. The join must precede the cleanup because the
    // worker uses multi_ until it returns.
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
}

void CurlHttpClient::Get(const std::string& url, Completion done) {
    // The failure goes through the queue like any other result, so callers handle one path only.
    if (!multi_) {
        MainThreadQueue::Instance().Post([done = std::move(done)] {
            done(HttpResult{0, {}, "HTTP unavailable"});
        });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        submitted_.push_back({url, std::move(done)});
    }
    curl_multi_wakeup(multi_);
}

void CurlHttpClient::Run() {
    std::vector<std::unique_ptr<Transfer>> running;
    for (;;) {
        std::vector<Request> incoming;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            incoming.swap(submitted_);
        }
        // Handles are set up after the lock is released, so a Get on another thread does not wait
        // for curl.
        for (Request& request : incoming) Start(std::move(request), running);

        int active = 0;
        curl_multi_perform(multi_, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(running.begin(), running.end(), [&](const auto& transfer) {
                return transfer->Easy == message->easy_handle;
            });
            if (it == running.end()) continue;
            curl_multi_remove_handle(multi_, (*it)->Easy);
            Finish(**it, message->data.result);
            running.erase(it);
        }
        // A wakeup sent while the worker was busy above is remembered by curl and ends this poll
        // at once, so a request queued after the swap does not wait the full second.
        curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // Easy handles must leave the multi handle before the Transfer destructors clean them up,
    // which happens as running goes out of scope.
    for (auto& transfer : running) curl_multi_remove_handle(multi_, transfer->Easy);
}

// Either puts the transfer into running or reports its failure through Finish at once; in the
// second case the local unique_ptr frees it on return.
void CurlHttpClient::Start(Request request, std::vector<std::unique_ptr<Transfer>>& running) {
    auto transfer = std::make_unique<Transfer>();
    transfer->Url = std::move(request.Url);
    transfer->Done = std::move(request.Done);
    transfer->MaxBodyBytes = limits_.MaxBodyBytes;
    transfer->Easy = curl_easy_init();
    CURL* easy = transfer->Easy;
    if (!easy) {
        Finish(*transfer, CURLE_OUT_OF_MEMORY);
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, transfer->Url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits_.MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.Timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.ConnectTimeout.count()));
    // Stops a response early when its size is known beforehand; Write enforces the same cap when
    // it is not.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.MaxBodyBytes));
    // Keeps curl from using signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->ErrorText);
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        Finish(*transfer, CURLE_FAILED_INIT);
        return;
    }
    running.push_back(std::move(transfer));
}

// Moves the completion and the body out of the transfer, so it may be called once per transfer. An
// HTTP error such as 404 is still a completed transfer: it gives Status 404 with its body and no
// Error text.
void CurlHttpClient::Finish(Transfer& transfer, int code) {
    HttpResult result;
    auto curlCode = static_cast<CURLcode>(code);
    // Tested first because a refused Write reaches here as a general write error, whose text would
    // hide the real cause.
    if (transfer.TooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
        result.Error = "Response body larger than " + std::to_string(limits_.MaxBodyBytes) + " bytes";
    } else if (curlCode != CURLE_OK) {
        result.Error = transfer.ErrorText[0] ? transfer.ErrorText : curl_easy_strerror(curlCode);
    } else {
        long status = 0;
        curl_easy_getinfo(transfer.Easy, CURLINFO_RESPONSE_CODE, &status);
        result.Status = static_cast<int>(status);
        result.Body = std::move(transfer.Body);
    }
    MainThreadQueue::Instance().Post(
        [done = std::move(transfer.Done), result = std::move(result)] { done(result); });
}

}  // namespace Platform
