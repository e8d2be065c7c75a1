/*
 * Start launches a routine that waits out the delay and only then looks for the tester.
 */
#include "debug/PlayTesterRunner.h"

#include "Tarrow/Logging/Debug.h"
#include "debug/PlayTester.h"
#include "debug/UiPlayTester.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"

namespace Hearts {

void PlayTesterRunner::Start() {
    StartRoutine(RunAfterDelay());
}

Engine::Routine PlayTesterRunner::RunAfterDelay() {
    co_await Engine::Wait::Seconds(StartDelaySeconds);
    auto* tester = PlayTester::Instance();
    if (!tester) {
        Tarrow::Debug::LogWarning("PlayTesterRunner: there is no play tester to run");
        co_return;
    }
    tester->RunTests();
    // RunTests only starts the jobs' routine, so the panel opens without waiting for the results.
    if (auto* panel = tester->GetComponent<UiPlayTester>()) panel->Open();
}

}  // namespace Hearts
