/*
 * Adapts a preference store, shared with other owners, to IKeyedStore. Integers, key checks and
 * removals pass straight through, while strings change form on the way in and out.
 */
#pragma once
// ADAPTER: IKeyedStore over the preference store, in DataCache's stored form.

#include <memory>

#include "Tarrow/Adapters/IKeyedStore.h"
#include "platform/PreferenceStore.h"

namespace Tarrow {

class PreferenceKeyedStore : public IKeyedStore {
public:
    // The store must not be null, since the methods dereference it without a check.
    explicit PreferenceKeyedStore(std::shared_ptr<Platform::PreferenceStore> prefs)
        : prefs_(std::move(prefs)) {}

    // Looks at the key alone, whereas LoadString also requires non-empty content.
    bool HasData(std::string_view id) const override { return prefs_->HasKey(id); }
    std::int32_t GetInt(std::string_view id) const override { return prefs_->GetInt(id); }
    void SaveInt(std::string_view id, std::int32_t value) override { prefs_->SetInt(id, value); }
    std::optional<std::string> LoadString(std::string_view id) const override;
    void SaveString(std::string_view id, std::string_view value) override;
    void RemoveData(std::string_view id) override { prefs_->DeleteKey(id); }

    Platform::PreferenceStore& Prefs() { return *prefs_; }

private:
    std::shared_ptr<Platform::PreferenceStore> prefs_;
};

}  // namespace Tarrow
