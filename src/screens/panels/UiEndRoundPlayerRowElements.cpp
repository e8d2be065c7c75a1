/*
 * Switches the listed images and texts on or off together, skipping empty handles; it disables the
 * graphics themselves, so their game objects stay active.
 */
#include "screens/panels/UiEndRoundPlayerRowElements.h"

#include <string>

#include "platform/LogSink.h"

namespace Hearts {

void UiEndRoundPlayerRowElements::SetStateOfElements(bool enabled) {
    Platform::LogSink::Instance().Info(std::string("<color=red>SET STATE OF ITEMS: ") + (enabled ? "True" : "False") +
                                       "</color>");
    for (auto& image : m_Images)
        if (auto* graphic = image.Get()) graphic->SetEnabled(enabled);
    for (auto& text : m_Texts)
        if (auto* graphic = text.Get()) graphic->SetEnabled(enabled);
}

}  // namespace Hearts
