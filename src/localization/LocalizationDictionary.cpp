/*
 * Resolves text keys for one language and expands wildcards at lookup time. AddJsonData fills the
 * table with raw texts; TryGetValue reads one and runs it through FormatWildCards, which takes its
 * wildcards from the controller's current settings. The stored text is never changed by a lookup,
 * so new wildcards take effect on the next one.
 */
#include "localization/LocalizationDictionary.h"

#include "localization/LocalizationController.h"
#include "localization/LocalizationStringHelper.h"
#include "platform/LogSink.h"

namespace Quorvin::Localization::Core {

// The result tells whether the key exists, not whether there is text: a key stored with an empty
// text gives true. On a miss `value` is overwritten with none.
bool LocalizationDictionary::TryGetValue(const std::string& key, std::optional<std::string>& value) const {
    const std::string* found = data.Find(key);
    value = FormatWildCards(found ? std::optional<std::string>(*found) : std::nullopt);
    return found != nullptr;
}

bool LocalizationDictionary::TryGetKey(std::string_view value, std::string& key) const {
    // Compares with the raw stored text, so a text whose wildcards have already been replaced does
    // not lead back to its key.
    for (const auto& [entryKey, text] : data) {
        if (text == value) {
            key = entryKey;
            return true;
        }
    }
    return false;
}

void LocalizationDictionary::AddJsonData(const StringStringDictionary& jsonData, std::string_view) {
    for (const auto& [key, text] : jsonData) {
        if (data.ContainsKey(key))
            Platform::LogSink::Instance().Info("Dictionary already contains key:" + key +
                                               ". Value for this key will be overwritten.");
        // Set keeps an existing key at its old position, so overwriting does not alter the order
        // TryGetKey searches in.
        data.Set(key, text);
    }
}

std::optional<std::string> LocalizationDictionary::FormatWildCards(std::optional<std::string> value) const {
    if (!value || value->empty()) return value;
    const LocalizationSettings* settings = LocalizationController::Settings();
    if (!settings) return value;
    // Wildcards apply in table order, each to the result of those before it.
    for (const auto& [placeholder, replacement] : settings->wildcards) {
        // A replacement may hold the next wildcard, so a chain of them multiplies a text's length at
        // each step: past kMaxFormattedLength the settings are broken, and the text stops growing.
        std::size_t count = 0;
        // The check for an empty placeholder also ends the loop: an empty needle matches without
        // advancing `at`.
        for (std::size_t at = value->find(placeholder); !placeholder.empty() && at != std::string::npos;
             at = value->find(placeholder, at + placeholder.size()))
            ++count;
        // The first test keeps the unsigned subtraction from wrapping. With 65530 bytes and two
        // matches of a 3-byte placeholder, a 10-byte replacement would give 65530 + 2 * 7 = 65544,
        // above 65536, so it is skipped.
        if (replacement.size() > placeholder.size() &&
            value->size() + count * (replacement.size() - placeholder.size()) > kMaxFormattedLength) {
            Platform::LogSink::Instance().Error("Localization: the wildcard " + placeholder +
                                                " would make a text longer than " +
                                                std::to_string(kMaxFormattedLength) + " bytes; left out");
            // Only this wildcard is dropped; later ones still apply.
            continue;
        }
        *value =
            Helpers::LocalizationStringHelper::ReplaceAll(std::move(*value), placeholder, replacement, false);
    }
    return value;
}

void LocalizationDictionary::Validate(const LocalizationDictionary& englishDictionary) const {
    bool missing = false;
    for (const auto& [key, text] : englishDictionary.data) {
        if (data.ContainsKey(key)) continue;
        missing = true;
        Platform::LogSink::Instance().Info("Key <b><color=#FFFC00>" + key + "</color></b> not found in <b>" +
                                           name + "</b> ");
    }
    if (!missing)
        Platform::LogSink::Instance().Info("Every key present in English dictionary is present in <b>" +
                                           name + "</b> ");
}

}  // namespace Quorvin::Localization::Core
