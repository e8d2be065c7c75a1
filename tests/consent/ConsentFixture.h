#pragma once
// Consent on a desktop Android device with the keyed store in a fresh temporary data folder. Restart()
// flushes the store and starts a new process: a new store over the same file and no consent state;
// RestartAfterKill() does the same without the flush, as a killed process would.

#include <memory>
#include <string>
#include <vector>

#include "AndroidFixture.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "TempFolder.h"
#include "platform/PreferenceStore.h"

class ConsentFixture : public AndroidFixture {
protected:
    using ConsentManager = Tarrow::Modules::Consent::ConsentManager;

    ConsentFixture() {
        OpenStore();
        Tarrow::Analytics::ResetForTests();
        ConsentManager::ResetForTests();
    }
    ~ConsentFixture() override {
        ConsentManager::ResetForTests();
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
        Tarrow::Analytics::ResetForTests();
    }

    void Start(const std::string& country) {
        profile->CountryCode = country;
        ConsentManager::Initialize();
    }
    void Restart(const std::string& country) {
        prefs->Save();
        RestartAfterKill(country);
    }
    void RestartAfterKill(const std::string& country) {
        ConsentManager::ResetForTests();
        OpenStore();
        ClearSentConsent();
        Start(country);
    }
    static bool Has(const char* key) { return Tarrow::DataCache::HasData(key); }
    static int Int(const char* key) { return Tarrow::DataCache::GetInt(key); }
    static void Save(const char* key, const char* text) { Tarrow::DataCache::SaveString(key, text); }
    // The consent events the analytics facade keeps until it starts: name and "type" value.
    static std::vector<std::string> SentConsent() {
        std::vector<std::string> sent;
        for (const auto& event : Tarrow::Analytics::CachedEvents()) {
            std::string text = event.EventId;
            for (const auto& parameter : event.EventParameters)
                if (parameter.Id == "type" && parameter.StringValue) text += " " + *parameter.StringValue;
            sent.push_back(text);
        }
        return sent;
    }
    static void ClearSentConsent() { Tarrow::Analytics::ResetForTests(); }
    std::string ProviderName() const { return ConsentManager::TargetedAds()->TypeName(); }

    TempFolder data;
    std::shared_ptr<Platform::PreferenceStore> prefs;

private:
    void OpenStore() {
        prefs = std::make_shared<Platform::PreferenceStore>(data / Platform::PreferenceStore::kFileName);
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(prefs);
    }
};
