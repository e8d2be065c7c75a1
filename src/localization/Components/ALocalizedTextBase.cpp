/*
 * Keeps a label's text in step with a localization key, an optional fallback and format
 * parameters. The key setters store their values and then call OnLocalizationUpdate, which looks
 * the text up and passes it to UpdateComponentText; ApplyParameters can instead format the label's
 * present text with no lookup.
 */
#include "localization/Components/ALocalizedTextBase.h"

#include <stdexcept>

#include "localization/LocalizationController.h"
#include "localization/LocalizationFormat.h"

namespace Quorvin::Localization::Components {

using Core::LocalizationController;

void ALocalizedTextBase::OnLocalizationUpdate() {
    // A lookup without a result leaves the shown text as it is.
    if (auto text = GetLocalizedValue()) UpdateComponentText(*text);
}

void ALocalizedTextBase::SetLocalizationKey(std::string newKey) {
    localizationKey = std::move(newKey);
    OnLocalizationUpdate();
}

// The longer overloads store their own part before calling the shorter one, so the text is
// refreshed once, with all the new values in place.
void ALocalizedTextBase::SetLocalizationKey(std::string newKey, std::optional<std::string> newFallback) {
    fallbackValue = std::move(newFallback);
    SetLocalizationKey(std::move(newKey));
}

void ALocalizedTextBase::SetLocalizationKey(std::string newKey, std::optional<std::string> newFallback,
                                            std::vector<std::string> newParameters) {
    parameters = std::move(newParameters);
    SetLocalizationKey(std::move(newKey), std::move(newFallback));
}

std::optional<std::string> ALocalizedTextBase::GetLocalizedValue() const {
    return LocalizationController::Get(localizationKey, fallbackValue, parameters);
}

Engine::Ui::Text* ALocalizedTextBase::Label() {
    if (!_text) _text = GetComponent<Engine::Ui::Text>();
    return _text.Get();
}

void ALocalizedTextBase::ApplyParameters(std::vector<std::string> newParameters, bool alsoFetchLocalization) {
    parameters = std::move(newParameters);
    if (alsoFetchLocalization) {
        OnLocalizationUpdate();
        return;
    }
    auto* label = Label();
    if (!label) throw std::logic_error(std::string(Owner().Name()) + " has no label");
    // The label's present text is the format here, so the placeholders must still be in it.
    auto formatted = Core::LocalizationFormat::Format(label->GetText(), parameters);
    if (!formatted)
        throw std::invalid_argument("Input string was not in a correct format: " + label->GetText());
    label->SetText(*formatted);
}

}  // namespace Quorvin::Localization::Components
