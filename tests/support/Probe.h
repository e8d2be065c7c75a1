/*
 * Turns engine callbacks into journal lines whose order a test can compare, across several probes
 * when they share one journal. Each override passes its name to Note, which appends the line and
 * then runs the matching action, if set.
 */
#pragma once
// A component that writes every callback it gets to a shared journal ("tag.Callback") and can run a test
// action inside any of them.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

using Journal = std::vector<std::string>;

class Probe : public Engine::Component {
    ENGINE_TYPE_NAME("Tests.Probe")

public:
    using Action = std::function<void(Probe&)>;

    Probe(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    Action OnAwakeDo, OnEnableDo, OnStartDo, OnUpdateDo, OnLateUpdateDo, OnDisableDo, OnDestroyDo;
    bool RecordUpdates = true;
    int Updates = 0;

protected:
    void Awake() override { Note("Awake", OnAwakeDo); }
    void OnEnable() override { Note("OnEnable", OnEnableDo); }
    void Start() override { Note("Start", OnStartDo); }
    // Updates counts even with RecordUpdates off, and OnUpdateDo still runs, so a long run can be
    // driven without flooding the journal.
    void Update() override {
        ++Updates;
        if (RecordUpdates)
            Note("Update", OnUpdateDo);
        else if (OnUpdateDo)
            OnUpdateDo(*this);
    }
    // With RecordUpdates off, OnLateUpdateDo is skipped along with the line.
    void LateUpdate() override {
        if (RecordUpdates) Note("LateUpdate", OnLateUpdateDo);
    }
    void OnDisable() override { Note("OnDisable", OnDisableDo); }
    void OnDestroy() override { Note("OnDestroy", OnDestroyDo); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)", {}); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)", {}); }
    void OnApplicationQuit() override { Note("Quit", {}); }
    void OnChildrenChanged() override { Note("ChildrenChanged", {}); }

private:
    // The line goes in before the action runs, so whatever callbacks the action sets off are
    // journalled after their cause.
    void Note(const char* callback, const Action& action) {
        journal_.push_back(tag_ + "." + callback);
        if (action) action(*this);
    }

    // Held by reference: the journal must outlive the probe's last callback.
    Journal& journal_;
    std::string tag_;
};
