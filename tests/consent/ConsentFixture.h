#pragma once
// Consent on a desktop Android device with the keyed store in a fresh temporary data folder. Restart()
// flushes the store and starts a new process: a new store over the same file and no consent state;
// RestartAfterKill() does the same without the flush, as a killed process would.

#include <memory>
#include <string>
#include <vector>

#include "AndroidFixture.h"
#include "Tarrow/Adapters/IConsentAnalytics.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "TempFolder.h"
#include "platform/PreferenceStore.h"

class RecordingConsentAnalytics : public Tarrow::IConsentAnalytics {
public:
    void SendConsentAnalytic(bool consent) override { Sent.push_back(Text("qv_targeted_ads", consent)); }
    void SendConsentSettingsAnalytic(bool consent) override {
        Sent.push_back(Text("qv_targeted_ads_settings", consent));
    }
    std::vector<std::string> Sent;

private:
    static std::string Text(const char* name, bool consent) {
        return std::string(name) + " " + (consent ? "consent" : "no_consent");
    }
};

class ConsentFixture : public AndroidFixture {
protected:
    using ConsentManager = Tarrow::Modules::Consent::ConsentManager;

    ConsentFixture() {
        OpenStore();
        Tarrow::ServiceLocator<Tarrow::IConsentAnalytics>::SetInstance(analytics);
        ConsentManager::ResetForTests();
    }
    ~ConsentFixture() override {
        ConsentManager::ResetForTests();
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Tarrow::IConsentAnalytics>::SetInstance(nullptr);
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
        analytics->Sent.clear();
        Start(country);
    }
    static bool Has(const char* key) { return Tarrow::DataCache::HasData(key); }
    static int Int(const char* key) { return Tarrow::DataCache::GetInt(key); }
    static void Save(const char* key, const char* text) { Tarrow::DataCache::SaveString(key, text); }
    std::string ProviderName() const { return ConsentManager::TargetedAds()->TypeName(); }

    TempFolder data;
    std::shared_ptr<Platform::PreferenceStore> prefs;
    std::shared_ptr<RecordingConsentAnalytics> analytics = std::make_shared<RecordingConsentAnalytics>();

private:
    void OpenStore() {
        prefs = std::make_shared<Platform::PreferenceStore>(data / Platform::PreferenceStore::kFileName);
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(prefs);
    }
};
