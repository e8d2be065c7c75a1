/*
 * Moves one image on to the module's next promoted game and reports what it shows. The handler
 * passes itself as the media resolver, so a derived class supplies the placement.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/AFeaturedIconHandler.h"

#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoAnalyticsHelper.h"

namespace Tarrow::Modules::CrossPromotion::Ui {

void AFeaturedIconHandler::RefreshIcon() {
    auto* target = image.Get();
    auto* module = CrossPromo::Instance();
    // Checked before NextEntry, so a refresh that cannot be shown asks for no entry and keeps the
    // current one.
    if (!target || !module || !module->Ready() || module->Entries().empty()) return;
    currentEntry_ = module->NextEntry();
    if (!currentEntry_) return;
    target->SetSprite(currentEntry_->Icon);
    CrossPromoAnalyticsHelper::DispatchResourceImpression(*this, currentEntry_->Id, currentEntry_->TrackId);
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui
