#pragma once
// A prompt provider for tests: it handles the prompt while IsProviderEnabled, answers AcceptAttOnShow at
// once when shown (or, with AnswerAtOnce off, when the test calls Answer), and counts as accepted once
// told that the user sees no ads. It records what the module asked of it.

#include <string>

#include "Tarrow/Modules/Att/IAttProvider.h"

namespace Tarrow::Modules::Att {

class TestAttProvider : public IAttProvider {
public:
    static inline bool IsProviderEnabled = true;
    static inline bool AcceptAttOnShow = false;
    static void ResetSwitches() {
        IsProviderEnabled = true;
        AcceptAttOnShow = false;
    }

    Event<bool>& OnAttPopupClosed() override { return onAttPopupClosed_; }
    bool DoesHandleAtt() const override { return IsProviderEnabled; }
    bool IsAttAccepted() const override { return accepted_; }
    std::string Version() const override { return "TestAttProvider"; }
    void Initialize(bool isNewUser, bool shouldShowForOldUsers) override {
        ++Initialized;
        IsNewUser = isNewUser;
        ShouldShowForOldUsers = shouldShowForOldUsers;
    }
    void SetAdsAreDisabled() override {
        ++AdsDisabled;
        accepted_ = true;
    }
    void ShowAttPopup() override {
        ++Shown;
        if (AnswerAtOnce) Answer(AcceptAttOnShow);
    }
    void NotifyRoundComplete() override { ++RoundsCompleted; }
    void NotifyGameEnd() override { ++GamesEnded; }

    void Answer(bool accept) {
        accepted_ = accept;
        onAttPopupClosed_.Raise(accept);
    }

    bool AnswerAtOnce = true;
    int Initialized = 0;
    bool IsNewUser = false;
    bool ShouldShowForOldUsers = false;
    int AdsDisabled = 0;
    int Shown = 0;
    int RoundsCompleted = 0;
    int GamesEnded = 0;

private:
    Event<bool> onAttPopupClosed_;
    bool accepted_ = false;
};

}  // namespace Tarrow::Modules::Att
