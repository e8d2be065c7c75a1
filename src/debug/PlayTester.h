#pragma once
// Runs test jobs inside the running app: each job is one method of a test class, called on an instance
// made for the class, at once or as a routine that may wait across frames; every result is kept for the
// panel. The tester removes its scene object at creation, and its jobs are found nowhere (the list is
// built empty): both give way through the test seams below.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/Routine.h"

namespace Hearts {

class PlayTester : public Tarrow::SingletonComponent<PlayTester> {
    ENGINE_TYPE_NAME("Hearts.PlayTester")

public:
    // A test class: its full name and its constructor without arguments (which may throw).
    struct TestClass {
        std::string FullName;
        std::function<std::shared_ptr<void>()> Create;
    };
    // A test method, called on an instance: plain, or one that returns a routine.
    struct TestMethod {
        std::string Name;
        std::function<void(void* instance)> Call;
        std::function<Engine::Routine(void* instance)> Start;
    };

    struct Job {
        TestClass Class;
        TestMethod Method;
        std::shared_ptr<void> Instance;
        std::optional<bool> Success;
        std::exception_ptr Exception;
        // The test's running routine (not owned), or none.
        Engine::Routine::HandleType Enumerator;
    };

    struct ClassJobs {
        TestClass Class;
        std::vector<size_t> Jobs;  // indices into Jobs
    };

    template <class T>
    static TestClass ClassOf(std::string fullName) {
        return {std::move(fullName), [] { return std::static_pointer_cast<void>(std::make_shared<T>()); }};
    }
    template <class T>
    static TestMethod MethodOf(std::string name, void (T::*method)()) {
        return {std::move(name), [method](void* instance) { (static_cast<T*>(instance)->*method)(); }, {}};
    }
    template <class T>
    static TestMethod MethodOf(std::string name, Engine::Routine (T::*method)()) {
        return {std::move(name), {}, [method](void* instance) { return (static_cast<T*>(instance)->*method)(); }};
    }

    std::vector<Job> Jobs;
    std::vector<ClassJobs> TypedJobs;

    void RunTests();
    void BuildJobs();
    Engine::Routine TestCurrentJob();
    static Engine::Routine RunThrowingIterator(Engine::Routine routine,
                                               std::function<void(std::exception_ptr)> completion);
    void JobDone(std::exception_ptr exception);

    Job* CurrentJob() const { return currentJob_; }
    bool Initialized() const { return initialized; }

protected:
    // Test seams: a tester that answers false stays; the jobs a run builds.
    virtual bool RemovesItself() const { return true; }
    virtual std::vector<Job> FindJobs() const { return {}; }

    void OnAwake() override;

private:
    Engine::Routine Run();

    Job* currentJob_ = nullptr;
    bool initialized = false;
};

}  // namespace Hearts
