/*
 * Hands out one random token, held in memory and, once a data folder is set, in a file there.
 * GetTokenAsync decides what to answer at the time of the call and leaves the delivery to Answer.
 * One mutex guards the folder, the token and the empty-answer switch.
 */
#include "FirebaseInstallations.h"

#include <random>

#include "platform/Files.h"
#include "platform/LogSink.h"

namespace Platform::Sdk {

namespace {

// Firebase installation ids are 22 characters of URL-safe Base64.
std::string NewToken() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::random_device device;
    // Both ends are inclusive, so 0 to 63 covers the 64 characters and stays clear of the
    // terminating zero.
    std::uniform_int_distribution<int> pick(0, 63);
    std::string token;
    for (int i = 0; i < 22; ++i) token += kAlphabet[pick(device)];
    return token;
}

}  // namespace

FirebaseInstallations::FirebaseInstallations() : SdkStandIn("firebase_installations") {}

FirebaseInstallations& FirebaseInstallations::Instance() {
    static FirebaseInstallations installations;
    return installations;
}

void FirebaseInstallations::SetDataFolder(std::string dataFolder) {
    std::lock_guard lock(mutex_);
    dataFolder_ = std::move(dataFolder);
    // Forgotten so that the next Token() reads or makes the one that belongs to the new folder.
    token_.clear();
}

std::string FirebaseInstallations::Token() {
    std::lock_guard lock(mutex_);
    // Memory comes first, then the file, then a new token. An empty file counts as no token and is
    // overwritten.
    if (!token_.empty()) return token_;
    const std::string path = dataFolder_.empty() ? std::string() : Files::Join(dataFolder_, kTokenFileName);
    if (!path.empty()) {
        if (auto stored = Files::ReadText(path); stored && !stored->empty()) return token_ = *stored;
    }
    token_ = NewToken();
    if (!path.empty() && !Files::WriteText(path, token_))
        LogSink::Instance().Error("FirebaseInstallations: the token could not be kept in " + path);
    return token_;
}

void FirebaseInstallations::GetTokenAsync(bool forceRefresh,
                                          std::function<void(bool succeeded, std::string token)> done) {
    // forceRefresh is recorded only; the token stays the same either way.
    RecordCall("GetTokenAsync", {std::int64_t{forceRefresh ? 1 : 0}});
    bool empty;
    {
        // This lock has to end before Token() is called, because Token() locks the same
        // non-recursive mutex.
        std::lock_guard lock(mutex_);
        empty = answerEmpty_;
    }
    std::string token = empty ? std::string() : Token();
    Answer("GetTokenAsync", [done = std::move(done), token = std::move(token)](bool succeeded) {
        if (done) done(succeeded, succeeded ? token : std::string());
    });
}

void FirebaseInstallations::SetAnswerEmptyToken(bool empty) {
    std::lock_guard lock(mutex_);
    answerEmpty_ = empty;
}

void FirebaseInstallations::Reset() {
    ResetScripts();
    std::lock_guard lock(mutex_);
    answerEmpty_ = false;
    // The folder and its file stay, so with a folder set the next request reads the kept token
    // back.
    token_.clear();
}

}  // namespace Platform::Sdk
