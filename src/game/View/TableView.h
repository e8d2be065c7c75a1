#pragma once
// The table surface between the hands. A tap plays the human's selected card; a card dropped on it is selected and played when it is playable. A placeholder marks the human's
// spot exactly while the human, on their turn, has a card selected.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Input/IDropHandler.h"
#include "engine/Input/IPointerClickHandler.h"

namespace Hearts {

class TableView : public Engine::Component, public Engine::IPointerClickHandler, public Engine::IDropHandler {
    ENGINE_TYPE_NAME("Hearts.TableView")
public:
    Engine::Handle<Engine::GameObject> CardPlaceholder;

    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnDrop(const Engine::PointerEventData& data) override;
    void UpdatePlaceholder();

protected:
    void Update() override { UpdatePlaceholder(); }
};

}  // namespace Hearts
