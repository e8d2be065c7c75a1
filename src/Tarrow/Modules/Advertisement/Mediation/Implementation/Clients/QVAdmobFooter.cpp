/*
 * Puts a log line in front of showing and hiding the footer banner, then leaves the work to the
 * shared banner client.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobFooter.h"

#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients {

void QVAdmobFooter::Show() {
    Debug::Log("[NATIVE_ADMOB] : CALL THE ADMOB SHOW FUNC FOR BANNER");
    // Qualified with the base class, as a plain Show() would call this override again without end.
    ABannerClient::Show();
}

void QVAdmobFooter::Hide() {
    Debug::Log("[NATIVE_ADMOB] : CALL THE ADMOB HIDE FUNC FOR BANNER");
    ABannerClient::Hide();
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients
