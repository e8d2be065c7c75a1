#pragma once
// Button actions of the legal links and the contact mail, read from the Android app configuration. The
// contact path ends in the mail composer or in the failure notice.
#include <string_view>

#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/Handle.h"
#include "screens/dialogs/QVLibWrapperPopup.h"

namespace Hearts {

class QVLibWrapperUtils : public Tarrow::SingletonComponent<QVLibWrapperUtils> {
    ENGINE_TYPE_NAME("Hearts.QVLibWrapperUtils")
public:
    static constexpr std::string_view ContactErrorPrefix = "Contact Company Error: ";

    Engine::Handle<QVLibWrapperPopup> PopupContactUsFail;

    void OpenPrivacyAndPolicyLink();
    void OpenUserAgreementLink();
    void ContactCompany();

private:
    void ShowContactFailure();
};

}  // namespace Hearts
