#pragma once
// The parts of the result rows that appear only once the first row has started to pop in.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Hearts {

class UiEndRoundPlayerRowElements : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiEndRoundPlayerRowElements")
public:
    std::vector<Engine::Handle<Engine::Ui::Image>> m_Images;
    std::vector<Engine::Handle<Engine::Ui::Text>> m_Texts;

    void SetStateOfElements(bool enabled);

protected:
    void Start() override { SetStateOfElements(false); }
};

}  // namespace Hearts
