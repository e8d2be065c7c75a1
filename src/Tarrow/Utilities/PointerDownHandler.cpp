/*
 * Passes a press on to the callback, if one is set.
 */
#include "Tarrow/Utilities/PointerDownHandler.h"

namespace Tarrow {

void PointerDownHandler::OnPointerDown(const Engine::PointerEventData&) {
    if (PointerDowned) PointerDowned();
}

}  // namespace Tarrow
