/*
 * Wraps a test in a fresh setup of the static localization controller: the constructor resets it,
 * sets English as the platform language and registers settings with three dictionaries, and the
 * destructor resets it again so that no language or text carries over into the next test.
 */
#pragma once
// A headless world with the localization package set up in English, with German and French texts.

#include <initializer_list>
#include <memory>
#include <utility>

#include "WorldFixture.h"
#include "localization/LocalizationController.h"

class LocalizedWorldFixture : public WorldFixture {
protected:
    using Controller = Quorvin::Localization::Core::LocalizationController;
    using Language = Platform::DeviceLanguage;

    LocalizedWorldFixture() {
        // The reset comes first because an earlier test may have left state in the static
        // controller.
        Controller::Reset();
        Controller::SetPlatform(nullptr, Language::English, "Hearts");
        auto settings = std::make_shared<Quorvin::Localization::Core::LocalizationSettings>();
        // "count" exists in the English dictionary alone, so a test that formats it has to stay in
        // English.
        settings->englishLanguageDictionary =
            Dictionary(Language::English, {{"greeting", "Hello"}, {"count", "{0} of {1}"}});
        settings->additionalLanguageDictionary = {Dictionary(Language::German, {{"greeting", "Hallo"}}),
                                                  Dictionary(Language::French, {{"greeting", "Bonjour"}})};
        Controller::RegisterSettings(settings);
    }
    ~LocalizedWorldFixture() override { Controller::Reset(); }

    static std::shared_ptr<Quorvin::Localization::Core::LocalizationDictionary> Dictionary(
        Language language, std::initializer_list<std::pair<const char*, const char*>> texts) {
        auto dictionary = std::make_shared<Quorvin::Localization::Core::LocalizationDictionary>();
        dictionary->language = language;
        for (const auto& [key, text] : texts) dictionary->data.Set(key, text);
        return dictionary;
    }
};
