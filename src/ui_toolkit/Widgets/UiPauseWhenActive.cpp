/*
 * Pauses the table tasks on enable and resumes them on disable through the service locator, doing
 * nothing when it holds no service.
 */
#include "ui_toolkit/Widgets/UiPauseWhenActive.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "ui_toolkit/Services/ITableTaskPause.h"

namespace UiToolkit {

void UiPauseWhenActive::OnEnable() {
    if (const auto& tasks = Tarrow::ServiceLocator<ITableTaskPause>::Instance()) tasks->Pause();
}

void UiPauseWhenActive::OnDisable() {
    if (const auto& tasks = Tarrow::ServiceLocator<ITableTaskPause>::Instance()) tasks->Resume();
}

}  // namespace UiToolkit
