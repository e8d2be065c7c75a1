/*
 * Keeps the consent flag in memory and mirrors it as an integer: Initialize loads it, GiveConsent
 * sets and saves it, then tells the listeners.
 */
#include "Tarrow/Modules/Consent/AConsentProvider.h"

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::Consent {

bool AConsentProvider::IsDataInitialized() const {
    // A stored 0 counts as well, so a saved refusal is not taken for a first launch.
    return DataCache::HasData(DataPrefsKey());
}

void AConsentProvider::GiveConsent() {
    // Repeated consent neither writes nor raises the event again.
    if (isConsentGiven_) return;
    isConsentGiven_ = true;
    Debug::Log(TypeName() + ": Consent Given");
    Save();
    onConsentGiven_.Raise();
}

void AConsentProvider::Initialize(bool& isFirstLaunch) {
    isFirstLaunch = false;
    isConsentGiven_ = DataCache::GetInt(DataPrefsKey()) == 1;
}

void AConsentProvider::Save() {
    DataCache::SaveInt(DataPrefsKey(), isConsentGiven_ ? 1 : 0);
    // Flushed at once: an answer lost to a killed process would show the consent screen again.
    DataCache::Storage().Save();
}

void AConsentProvider::LogMigrated(bool oldValue) const {
    Debug::LogFormat("{0} data migrated. Old value: {1}", TypeName(), oldValue ? "True" : "False");
}

}  // namespace Tarrow::Modules::Consent
