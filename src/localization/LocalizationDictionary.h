#pragma once
// The texts of one language: key to text, loaded from the language's JSON file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/StringStringDictionary.h"
#include "platform/DeviceLanguage.h"

namespace Quorvin::Localization::Core {

class LocalizationDictionary {
public:
    static constexpr std::size_t kMaxFormattedLength = std::size_t{1} << 16;

    Platform::DeviceLanguage language = Platform::DeviceLanguage::English;
    StringStringDictionary data;
    std::vector<std::string> jsonFolders;
    std::string name;  // the record's asset name, for messages

    // Looks the key up and passes the text (also a missing one) through FormatWildCards.
    bool TryGetValue(const std::string& key, std::optional<std::string>& value) const;
    // The key of the first stored text equal to `value`, in table order.
    bool TryGetKey(std::string_view value, std::string& key) const;
    const StringStringDictionary& GetData() const { return data; }
    int GetKeyCount() const { return static_cast<int>(data.Count()); }
    void Clear() { data.Clear(); }
    void AddJsonData(const StringStringDictionary& jsonData, std::string_view jsonFileName);
    std::optional<std::string> FormatWildCards(std::optional<std::string> value) const;
    void Validate(const LocalizationDictionary& englishDictionary) const;
};

}  // namespace Quorvin::Localization::Core
