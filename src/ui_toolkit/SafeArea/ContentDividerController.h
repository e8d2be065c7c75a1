#pragma once
// Sizes the two divider parts either side of a tab, at the end of the frame in which it is enabled (once
// the tab has its place).

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/RectTransform.h"

namespace Hearts::Ui::Utils {

class ContentDividerController final : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.Ui.Utils.ContentDividerController")

public:
    Engine::Handle<Engine::Ui::RectTransform> tabImage;
    Engine::Handle<Engine::Ui::RectTransform> leftPart;
    Engine::Handle<Engine::Ui::RectTransform> rightPart;
    float offsetFix = 0;

protected:
    void Awake() override { rect_ = GetComponent<Engine::Ui::RectTransform>(); }
    void OnEnable() override;

private:
    Engine::Routine ResizeAtEndOfFrame();

    Engine::Handle<Engine::Ui::RectTransform> rect_;
};

}  // namespace Hearts::Ui::Utils
