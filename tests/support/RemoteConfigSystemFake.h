#pragma once
// An in-memory remote configuration for tests and the desktop tools; no app code creates it. Unlike the
// real service it answers the empty text (not none) for an absent key, and its typed read keeps what
// converted instead of raising on a member that does not fit.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Serialization/JsonSerializer.h"

namespace Tarrow::Modules::RemoteConfigSystem {

class RemoteConfigSystemFake : public IRemoteConfigSystem {
public:
    using Data = std::map<std::string, std::string, std::less<>>;

    // Each member of a JSON object stored as its compact JSON text under its name (an existing key is
    // replaced); then the first fetch counts as done and OnConfigReady is raised. Text that is no JSON
    // object raises JsonSerializationException and changes nothing.
    void Initialize(std::string_view json);
    void Initialize(const Data& entries);
    void NotifyInitializationFinish();
    // Member name to compact JSON text, without touching the stored data.
    static Data RetrieveDataDict(std::string_view json);

    Event<>& OnConfigReady() override { return onConfigReady_; }
    // Never raised; there for subscribers written against the desktop tools.
    Event<>& OnConfigUpdated() { return onConfigUpdated_; }
    bool InitializationFinished() const override { return initializationFinished_; }
    void SetInitializationFinished(bool finished) { initializationFinished_ = finished; }
    bool InitialFetchDone() const override { return initialFetchDone_; }
    void SetInitialFetchDone(bool done) { initialFetchDone_ = done; }
    std::vector<std::string> GetKeys() const override;
    std::optional<std::string> GetValueString(std::string_view key) const override;

    // None for an empty text; text that is no JSON raises; a member of the wrong kind is skipped.
    template <class T>
    std::optional<T> GetValue(std::string_view key) const {
        const auto text = GetValueString(key);
        if (!text || text->empty()) return std::nullopt;
        const auto json = JsonSerializer::Parse(*text);
        T value = JsonSerializer::Create<T>();
        try {
            Serializer().Populate(json, value);
        } catch (const JsonSerializationException&) {
            // Conversion problems are not the caller's: it gets what converted.
        }
        return value;
    }

    const Data& Entries() const { return data_; }

private:
    const JsonSerializer& Serializer() const;

    Data data_;
    mutable std::optional<JsonSerializer> serializer_;
    Event<> onConfigReady_;
    Event<> onConfigUpdated_;
    bool initializationFinished_ = false;
    bool initialFetchDone_ = false;
};

}  // namespace Tarrow::Modules::RemoteConfigSystem
