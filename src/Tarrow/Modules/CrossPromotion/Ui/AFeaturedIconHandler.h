#pragma once
// Shows one promoted game on an image: each refresh takes the module's next entry, puts its icon on the
// image and reports the impression with this component's placement. Nothing happens while the module is
// missing, not ready or empty.

#include "Tarrow/Modules/Analytics/Interfaces/ICrossPromoMediaResolver.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoAssetDatabase.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Image.h"

namespace Tarrow::Modules::CrossPromotion::Ui {

class AFeaturedIconHandler : public Engine::Component, public Analytics::Interfaces::ICrossPromoMediaResolver {
public:
    // Set in the scene.
    Engine::Handle<Engine::Ui::Image> image;

    const CrossPromoAssetDatabase::Entry& CurrentEntry() const { return currentEntry_; }
    void RefreshIcon();

protected:
    void Start() override { RefreshIcon(); }

private:
    CrossPromoAssetDatabase::Entry currentEntry_;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui
