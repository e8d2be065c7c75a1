/*
 * Shows and switches the language of the LocalizationController and lists the texts of its current
 * dictionary. Start indexes the languages, builds the rows and then subscribes to the controller's
 * updates, and OnDestroy ends the subscription. A choice in the dropdown goes only to the
 * controller; the list of texts follows through the update event. The dropdown and
 * _indexedLanguages share their order, so a row number is also an index into the vector.
 */
#include "Tarrow/DebugMenu/Pages/LocalizationControllerDebugMenu.h"

#include <algorithm>

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationSettings.h"

namespace Tarrow::DebugMenu {

namespace {
const DebugPageRegistrar<LocalizationControllerDebugMenu> registrar;
using Loc = Quorvin::Localization::Core::LocalizationController;
}  // namespace

// Slot 0 is the English dictionary's language and the additional ones follow in the order of the
// settings.
void LocalizationControllerDebugMenu::IndexLanguages() {
    _indexedLanguages.clear();
    // A default that keeps the list from being empty when there are no settings or no English
    // dictionary.
    _indexedLanguages.push_back(Platform::DeviceLanguage::English);
    if (const auto* settings = Loc::Settings()) {
        if (settings->englishLanguageDictionary) _indexedLanguages[0] = settings->englishLanguageDictionary->language;
        // Null entries are skipped, so a position here can differ from the one in the settings:
        // with the second of three missing, the third gets index 2, not 3.
        for (const auto& dictionary : settings->additionalLanguageDictionary)
            if (dictionary) _indexedLanguages.push_back(dictionary->language);
    }
}

void LocalizationControllerDebugMenu::Start() {
    // Must come first, as the dropdown's names and its selected row are taken from the index.
    IndexLanguages();
    AddLongText("", [this] { return GetStatus(); });
    const auto device = Loc::GetDeviceSupportedSystemLanguage();
    AddLongText("", TextFormat::Format("Detected app language: {0} ({1})", Platform::ToString(device),
                                       Loc::GetISOCountryCodeFromLanguage(device).value_or("")));
    std::vector<std::string> names;
    for (const auto language : _indexedLanguages) names.emplace_back(Platform::ToString(language));
    auto* dropdown = AddDropdown(names, [this](int index) { ChangeLanguage(index); });
    // A current language that is not in the list selects row 0. It is selected without notifying,
    // so opening the page does not itself change the language.
    const auto current = std::find(_indexedLanguages.begin(), _indexedLanguages.end(), Loc::CurrentLanguage());
    if (dropdown)
        dropdown->SelectOptionWithoutNotifying(
            current == _indexedLanguages.end() ? 0 : static_cast<int>(current - _indexedLanguages.begin()));
    // Stored before the update below, which writes into this control and stops when there is none.
    _strings = AddLongText("Strings", "");
    // Called by hand for the first fill; the subscription only brings later changes.
    OnLocalizationUpdate();
    subscription_ = Loc::SubscribeOnLocalizationUpdate([this] { OnLocalizationUpdate(); });
}

void LocalizationControllerDebugMenu::OnDestroy() {
    // -1 means Start never subscribed, for instance when the page is destroyed before it starts.
    // Without this call the controller would keep a callback into a dead page.
    if (subscription_ >= 0) Loc::UnsubscribeOnLocalizationUpdate(subscription_);
}

std::string LocalizationControllerDebugMenu::GetStatus() {
    const auto language = Loc::CurrentLanguage();
    // The text is formatted again only when the language changes. The cached language starts
    // without a value, so the first call always builds it.
    if (_cachedCurrentLanguage != language) {
        _cachedCurrentLanguage = language;
        _cachedStatusString = TextFormat::Format("Controller language: {0}", Platform::ToString(language));
    }
    return _cachedStatusString;
}

// Gives the part of a key between its first two stars: "menu*PLAY*x" has them at 4 and 9, so 4
// characters from 5 give "PLAY". With one star the rest of the key is taken ("a*b" gives "b"),
// without any the key is unchanged.
std::string LocalizationControllerDebugMenu::ShownKey(const std::string& key) {
    const auto star = key.find('*');
    if (star == std::string::npos) return key;
    const auto end = key.find('*', star + 1);
    return key.substr(star + 1, end == std::string::npos ? std::string::npos : end - star - 1);
}

void LocalizationControllerDebugMenu::OnLocalizationUpdate() {
    // Starts afresh, so the texts of the former language do not stay; without a dictionary the
    // list becomes empty.
    _builder.clear();
    if (const auto dictionary = Loc::CurrentLanguageDictionary())
        for (const auto& [key, text] : dictionary->GetData())
            _builder += ShownKey(key) + " : " + DebugColorHelper::White(text) + "\n";
    auto* strings = _strings.Get();
    if (!strings) return;
    strings->SetValue(DebugColorHelper::Gray(_builder));
    // Hidden and shown once so the layout follows the new height.
    if (auto* content = pageContent.Get(); content && content->ActiveSelf()) {
        // Reached only for content that is active, so a hidden page is not brought up by an
        // update.
        content->SetActive(false);
        content->SetActive(true);
    }
}

// Takes a dropdown row; a negative or too large index falls back to English.
void LocalizationControllerDebugMenu::ChangeLanguage(int index) {
    const bool mapped = index >= 0 && index < static_cast<int>(_indexedLanguages.size());
    Loc::ChangeLanguage(mapped ? _indexedLanguages[index] : Platform::DeviceLanguage::English);
}

}  // namespace Tarrow::DebugMenu
