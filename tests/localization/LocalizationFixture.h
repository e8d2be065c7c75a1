/*
 * Rebuilds the controller's static state around a file-backed preference store, so that a test can
 * imitate an app restart. Construction and Restart take the same path: reset the controller,
 * reopen the store, hand it over with a device language. MakeSettings supplies small English and
 * German text sets for a test to register, while Captured and Logged gather log lines across
 * several reads of the capture.
 */
#pragma once
// A fresh controller with its own preference store in a temporary folder, and the log captured.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "LogCapture.h"
#include "TempFolder.h"
#include "localization/LocalizationController.h"
#include "platform/PreferenceStore.h"

namespace Loc = Quorvin::Localization::Core;
using Platform::DeviceLanguage;

class LocalizationFixture : public ::testing::Test {
protected:
    LocalizationFixture() { Restart(); }
    // Runs before the members are destroyed, so the controller is reset while the store and the
    // log capture still exist.
    ~LocalizationFixture() override { Loc::LocalizationController::Reset(); }

    // A new process: the controller's state is gone, the preference file (as last flushed) stays.
    void Restart(DeviceLanguage device = DeviceLanguage::English) {
        Loc::LocalizationController::Reset();
        // Drops this hold before the same file is opened again; plain assignment would open the
        // new store first and release the old one afterwards.
        prefs_.reset();
        prefs_ = std::make_shared<Platform::PreferenceStore>(folder_ / "prefs.sqlite3");
        Loc::LocalizationController::SetPlatform(prefs_, device, "Hearts Desktop");
    }

    static std::shared_ptr<Loc::LocalizationDictionary> Dictionary(
        DeviceLanguage language, std::initializer_list<std::pair<const char*, const char*>> texts) {
        auto dictionary = std::make_shared<Loc::LocalizationDictionary>();
        dictionary->language = language;
        for (const auto& [key, text] : texts) dictionary->data.Set(key, text);
        return dictionary;
    }

    // English and German texts, every language supported.
    std::shared_ptr<Loc::LocalizationSettings> MakeSettings() {
        auto settings = std::make_shared<Loc::LocalizationSettings>();
        // The two sets are uneven: only_en, brace and lc_days_sunday exist only in English,
        // app_name only in German, although both titles use {app_name}.
        settings->englishLanguageDictionary =
            Dictionary(DeviceLanguage::English, {{"hello", "Hello"},
                                                 {"only_en", "English only"},
                                                 {"title", "{app_name} rules"},
                                                 {"of", "{0} of {1}"},
                                                 {"brace", "{{{0}}}"},
                                                 {"lc_days_sunday", "Sunday"}});
        settings->additionalLanguageDictionary.push_back(
            Dictionary(DeviceLanguage::German, {{"hello", "Hallo"},
                                                {"title", "{app_name} Regeln"},
                                                {"app_name", "Herz"},
                                                {"of", "{0} von {1}"}}));
        return settings;
    }

    // Every line logged so far in the test.
    const std::vector<Platform::LogEntry>& Captured() {
        // Lines already taken are kept here, so a later check still finds them after an earlier
        // one has emptied the capture.
        auto lines = log_.Take();
        captured_.insert(captured_.end(), lines.begin(), lines.end());
        return captured_;
    }
    bool Logged(Platform::LogLevel level, const std::string& text) {
        // Pulls in pending lines first, or a message logged since the last call would be missed.
        // The text must match whole, not in part.
        Captured();
        return std::any_of(captured_.begin(), captured_.end(),
                           [&](const auto& line) { return line.Level == level && line.Message == text; });
    }

    LogCapture log_;
    std::vector<Platform::LogEntry> captured_;
    // Declared before prefs_, so the fixture lets go of the store before the folder object is
    // destroyed.
    TempFolder folder_;
    std::shared_ptr<Platform::PreferenceStore> prefs_;
};
