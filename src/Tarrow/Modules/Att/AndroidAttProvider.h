#pragma once
// Android has no app-tracking prompt: this provider never handles it and never answers.

#include "Tarrow/Modules/Att/IAttProvider.h"

namespace Tarrow::Modules::Att {

class AndroidAttProvider : public IAttProvider {
public:
    static constexpr const char* TypeName = "AndroidAttProvider";

    Event<bool>& OnAttPopupClosed() override { return onAttPopupClosed_; }
    bool DoesHandleAtt() const override { return false; }
    bool IsAttAccepted() const override { return false; }
    std::string Version() const override { return TypeName; }
    void Initialize(bool /*isNewUser*/, bool /*shouldShowForOldUsers*/) override {}
    void SetAdsAreDisabled() override {}
    void ShowAttPopup() override {}
    void NotifyRoundComplete() override {}
    void NotifyGameEnd() override {}

private:
    Event<bool> onAttPopupClosed_;
};

}  // namespace Tarrow::Modules::Att
