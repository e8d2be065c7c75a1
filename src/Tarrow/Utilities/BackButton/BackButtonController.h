#pragma once
// The library's back-key listener stack: a press goes to the top listener only. The game's own back key
// goes through EscButton; nothing in the program registers here. Listeners belong to their owners,
// which unregister them; the list only points at them (an entry may be none).

#include <vector>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Framework/PersistentSingletonComponent.h"
#include "Tarrow/Utilities/BackButton/IBackButtonListener.h"

namespace Tarrow::Utilities::BackButton {

class BackButtonController : public PersistentSingletonComponent<BackButtonController> {
    ENGINE_TYPE_NAME("Tarrow.Utilities.BackButton.BackButtonController")

public:
    static Event<>& OnBackButtonPressedEvent() { return onBackButtonPressedEvent_; }

    // On top; a listener already in the list moves to the top.
    void Register(IBackButtonListener* target);
    // The first occurrence; nothing when it is not there.
    void Unregister(IBackButtonListener* target);
    void OnBackButtonPressed();

    size_t ListenerCount() const { return listeners.size(); }

protected:
    void Update() override;

private:
    std::vector<IBackButtonListener*> listeners;
    static inline Event<> onBackButtonPressedEvent_;
};

}  // namespace Tarrow::Utilities::BackButton
