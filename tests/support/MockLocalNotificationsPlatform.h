#pragma once
// The notifications platform in memory: status Allowed, permission answered true at once, scheduled
// notifications kept in a list in insertion order. Tests may change the status, script a failure from
// the n-th schedule on, make every call throw, set the notification that opened the app, or hold the
// permission answer to complete it themselves.

#include <optional>
#include <stdexcept>
#include <vector>

#include "Tarrow/Modules/LocalNotifications/ILocalNotificationsPlatform.h"
#include "engine/TaskCompletionSource.h"

namespace Tarrow::Modules::LocalNotifications {

class MockLocalNotificationsPlatform : public ILocalNotificationsPlatform {
public:
    struct Script {
        PermissionStatusType Status = PermissionStatusType::Allowed;
        int FailScheduleFrom = 0;  // 1-based; 0 never
        bool FailEverything = false;
        std::optional<LocalNotificationData> LastReceived;
        // Set: the request's answer waits for this source instead of completing true.
        std::optional<Engine::TaskCompletionSource<bool>> PendingAnswer;
        std::vector<LocalNotificationData> Scheduled;
        int ScheduleCalls = 0;
        int Requests = 0;
        int Unschedules = 0;
        int RemovedDelivered = 0;
        bool HandledManually = false;
    };

    // The script outlives the module's copy of the platform.
    explicit MockLocalNotificationsPlatform(std::shared_ptr<Script> script) : script_(std::move(script)) {}

    PermissionStatusType PermissionStatus() override {
        Check();
        return script_->Status;
    }
    void Initialize(bool isHandledManually) override { script_->HandledManually = isHandledManually; }
    std::optional<LocalNotificationData> GetLastReceivedNotification() override {
        Check();
        return script_->LastReceived;
    }
    std::optional<Engine::Task<bool>> RequestNotificationPermissionAsync() override {
        ++script_->Requests;
        if (script_->PendingAnswer) return script_->PendingAnswer->GetTask();
        Engine::TaskCompletionSource<bool> answer;
        answer.TrySetResult(true);
        return answer.GetTask();
    }
    void ScheduleNotification(const LocalNotificationData& data) override {
        Check();
        ++script_->ScheduleCalls;
        if (script_->FailScheduleFrom > 0 && script_->ScheduleCalls >= script_->FailScheduleFrom)
            throw std::runtime_error("scheduling refused");
        script_->Scheduled.push_back(data);
    }
    std::vector<LocalNotificationData> GetFutureScheduledNotifications() override {
        Check();
        return script_->Scheduled;
    }
    void UnscheduleAll() override {
        Check();
        ++script_->Unschedules;
        script_->Scheduled.clear();
    }
    void RemoveDeliveredNotifications() override {
        Check();
        ++script_->RemovedDelivered;
    }
    void TriggerEvent() override {}
    bool IsHandledManually() const override { return script_->HandledManually; }

private:
    void Check() const {
        if (script_->FailEverything) throw std::runtime_error("platform failure");
    }
    std::shared_ptr<Script> script_;
};

}  // namespace Tarrow::Modules::LocalNotifications
