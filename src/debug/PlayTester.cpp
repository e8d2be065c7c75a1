/*
 * Groups jobs by class and runs them one after another in a single routine. RunTests starts Run,
 * which makes one instance per class, points currentJob_ at each job in turn and awaits
 * TestCurrentJob. Whatever the job does, its outcome reaches JobDone, which writes to the job
 * currentJob_ names, so that pointer must be right whenever JobDone is called. Exceptions are
 * turned into results, so one failing job does not end the run.
 */
#include "debug/PlayTester.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Tarrow/Logging/Debug.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/World.h"

namespace Hearts {

void PlayTester::OnAwake() {
    if (RemovesItself()) GetWorld().Destroy(Owner());
}

void PlayTester::RunTests() {
    // The job list is built on the first run only; later runs reuse it and Run clears the old
    // results.
    if (!initialized) {
        BuildJobs();
        initialized = true;
    }
    StartRoutine(Run());
}

void PlayTester::BuildJobs() {
    Jobs = FindJobs();
    TypedJobs.clear();
    for (size_t i = 0; i < Jobs.size(); ++i) {
        // Groups keep the order in which their classes first appear: jobs A.x, B.y, A.z give A
        // with indices 0 and 2, then B with index 1.
        auto group = std::find_if(TypedJobs.begin(), TypedJobs.end(),
                                  [&](const ClassJobs& c) { return c.Class.FullName == Jobs[i].Class.FullName; });
        if (group == TypedJobs.end()) group = TypedJobs.insert(TypedJobs.end(), ClassJobs{Jobs[i].Class, {}});
        group->Jobs.push_back(i);
    }
}

Engine::Routine PlayTester::Run() {
    for (Job& job : Jobs) {
        job.Instance.reset();
        job.Success.reset();
        job.Exception = nullptr;
        job.Enumerator = {};
    }
    // By index: a job list changed meanwhile (a second run) is read afresh.
    for (size_t c = 0; c < TypedJobs.size(); ++c) {
        // Copied, like the indices below, because the lists may change while the routine waits.
        const TestClass testClass = TypedJobs[c].Class;
        std::shared_ptr<void> instance;
        try {
            if (!testClass.Create) throw std::runtime_error("the class has no constructor without arguments");
            instance = testClass.Create();
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            Tarrow::Debug::LogError("FAIL to create instance of " + testClass.FullName);
            Tarrow::Debug::LogException(error);
            // These jobs still take their turn below, where the missing instance fails them again
            // and replaces this error.
            for (size_t index : TypedJobs[c].Jobs) {
                Jobs[index].Success = false;
                Jobs[index].Exception = error;
            }
        }
        const std::vector<size_t> indices = TypedJobs[c].Jobs;
        for (size_t index : indices) {
            if (index >= Jobs.size()) continue;
            currentJob_ = &Jobs[index];
            // Jobs of a class share one instance, so state left by one method is seen by the next.
            currentJob_->Instance = instance;
            co_await Engine::Wait::NextFrame();
            co_await TestCurrentJob();
        }
    }
    currentJob_ = nullptr;
}

Engine::Routine PlayTester::TestCurrentJob() {
    Job* job = currentJob_;
    if (!job) co_return;
    // A method of a class that could not be made has nothing to run on.
    const auto instance = job->Instance;
    // Start wins when a method has both callables.
    if (job->Method.Start) {
        Engine::Routine routine;
        try {
            if (!instance) throw std::runtime_error("no instance of " + job->Class.FullName);
            routine = job->Method.Start(instance.get());
        } catch (...) {
            JobDone(std::current_exception());
            co_return;
        }
        // Read before the move below gives the routine away.
        job->Enumerator = routine.Handle();
        co_await RunThrowingIterator(std::move(routine), [this, job](std::exception_ptr error) {
            job->Enumerator = {};
            // Another run may have moved on to a later job meanwhile: the result is this job's.
            Job* running = std::exchange(currentJob_, job);
            JobDone(error);
            currentJob_ = running;
        });
        co_return;
    }
    try {
        if (!instance) throw std::runtime_error("no instance of " + job->Class.FullName);
        if (!job->Method.Call) throw std::runtime_error("the method cannot be called");
        job->Method.Call(instance.get());
    } catch (...) {
        JobDone(std::current_exception());
        co_return;
    }
    JobDone(nullptr);
}

// Calls completion with null on success, or with the exception that ended the routine.
Engine::Routine PlayTester::RunThrowingIterator(Engine::Routine routine,
                                                std::function<void(std::exception_ptr)> completion) {
    std::exception_ptr error;
    try {
        // Nested, the routine's every wait is this one's, and its failure comes back here.
        co_await std::move(routine);
    } catch (...) {
        error = std::current_exception();
    }
    if (completion) completion(error);
}

void PlayTester::JobDone(std::exception_ptr exception) {
    Job* job = currentJob_;
    if (!job) return;
    if (exception) {
        Tarrow::Debug::Log("FAIL Job: " + job->Class.FullName + "." + job->Method.Name);
        Tarrow::Debug::LogException(exception);
        job->Success = false;
        job->Exception = exception;
        return;
    }
    job->Success = true;
}

}  // namespace Hearts
