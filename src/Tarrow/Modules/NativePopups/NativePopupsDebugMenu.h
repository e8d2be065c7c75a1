#pragma once
// "Native Popups": a notice, a question and five notices at once, whose answers must each reach their
// own request. A run of five counts only its own answers, so answers left over from an earlier run
// cannot make a new run fail or succeed early.

#include <optional>
#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Tarrow::Modules::NativePopups {

class NativePopupsDebugMenu : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.NativePopups.NativePopupsDebugMenu")

public:
    static constexpr int NoticesInTest = 5;
    static constexpr int ExpectedSum = 11111;  // 10^0 + ... + 10^4: each notice answered once

    std::string GetPageTitle() const override { return "Native Popups"; }

    void Notify();
    void Question();
    void TestFiveNotices();

    const std::optional<std::string>& Response() const { return _response; }
    int NoticesResponseSum() const { return _noticesResponseSum; }
    int NoticesResponseCount() const { return _noticesResponseCount; }
    // The "Test 5 Popups" row.
    static std::string TestStatus(int sum, int count);

protected:
    void Start() override;

private:
    void RebuildPage();

    std::optional<std::string> _response;
    int _noticesResponseSum = -1;  // -1: never started
    int _noticesResponseCount = 0;
    int _noticesRun = 0;
};

}  // namespace Tarrow::Modules::NativePopups
