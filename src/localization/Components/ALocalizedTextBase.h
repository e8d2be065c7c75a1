#pragma once
// A localized label: a key, a fallback text for languages that lack it, and the parameters its text is
// formatted with. A lookup that gives no text leaves the label as it is.

#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Ui/Text.h"
#include "localization/Components/ALocalizedComponent.h"

namespace Quorvin::Localization::Components {

class ALocalizedTextBase : public ALocalizedComponent {
public:
    void OnLocalizationUpdate() override;

    // Each refreshes at once, enabled or not; the fields not named keep their values.
    void SetLocalizationKey(std::string newKey);
    void SetLocalizationKey(std::string newKey, std::optional<std::string> fallbackValue);
    void SetLocalizationKey(std::string newKey, std::optional<std::string> fallbackValue,
                            std::vector<std::string> parameters);
    // Without alsoFetchLocalization the label's current text is the format; a format error is raised.
    virtual void UpdateParameters(std::vector<std::string> parameters, bool alsoFetchLocalization) = 0;
    std::optional<std::string> GetLocalizedValue() const;
    virtual void UpdateComponentText(const std::string& localizedText) = 0;

    const std::string& LocalizationKey() const { return localizationKey; }
    const std::optional<std::string>& FallbackValue() const { return fallbackValue; }
    const std::vector<std::string>& Parameters() const { return parameters; }

protected:
    // The label on this object, found on first use and remembered.
    Engine::Ui::Text* Label();
    void ApplyParameters(std::vector<std::string> newParameters, bool alsoFetchLocalization);

    std::string localizationKey;
    std::optional<std::string> fallbackValue;
    std::vector<std::string> parameters;

private:
    Engine::Handle<Engine::Ui::Text> _text;
};

}  // namespace Quorvin::Localization::Components
