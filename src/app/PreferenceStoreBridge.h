#pragma once
// The platform's preference store behind the library's narrow store interface, so that the logging switch
// and the debug-device gate read and write the same file as the keyed stores.
#include <memory>

#include "Tarrow/Logging/IPreferenceStore.h"
#include "platform/PreferenceStore.h"

namespace HeartsApp {

class PreferenceStoreBridge final : public Tarrow::IPreferenceStore {
public:
    explicit PreferenceStoreBridge(std::shared_ptr<Platform::PreferenceStore> store)
        : store_(std::move(store)) {}

    bool HasKey(std::string_view key) const override { return store_->HasKey(key); }
    int GetInt(std::string_view key) const override { return store_->GetInt(key); }
    void SetInt(std::string_view key, int value) override { store_->SetInt(key, value); }

private:
    std::shared_ptr<Platform::PreferenceStore> store_;
};

}  // namespace HeartsApp
