#pragma once
// The standalone console and the play tester as tests keep them: they stay at creation, and the tester
// runs the jobs the test gives it. (Both remove themselves in the app.)

#include <utility>
#include <vector>

#include "debug/DebugConsole.h"
#include "debug/PlayTester.h"

class KeptDebugConsole : public Hearts::DebugConsole {
    ENGINE_TYPE_NAME("Tests.KeptDebugConsole")

protected:
    bool RemovesItself() const override { return false; }
};

class KeptPlayTester : public Hearts::PlayTester {
    ENGINE_TYPE_NAME("Tests.KeptPlayTester")

public:
    std::vector<Job> Supplied;

protected:
    bool RemovesItself() const override { return false; }
    std::vector<Job> FindJobs() const override { return Supplied; }
};
