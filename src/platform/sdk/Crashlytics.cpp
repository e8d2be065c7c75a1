/*
 * Records crash-reporter calls as plain arguments and reads them back from that same record.
 * LogLines and NonFatalReports keep no lists of their own; they rebuild their result from Calls on
 * each request. The call names and argument positions used by the writers and readers must
 * therefore stay in step.
 */
#include "Crashlytics.h"

namespace Platform::Sdk {

namespace {

// Gives empty text when the argument is absent or isn't a string, so the readers neither throw nor
// skip a call.
std::string TextArgument(const SdkCall& call, size_t index) {
    if (index >= call.Arguments.size()) return {};
    const auto* text = std::get_if<std::string>(&call.Arguments[index]);
    return text ? *text : std::string{};
}

}  // namespace

Crashlytics::Crashlytics() : SdkStandIn("crashlytics") {}

Crashlytics& Crashlytics::Instance() {
    static Crashlytics crashlytics;
    return crashlytics;
}

void Crashlytics::Log(std::string_view text) {
    RecordCall("Log", {std::string(text)});
}

void Crashlytics::LogException(std::string_view typeName, std::string_view message) {
    RecordCall("LogException", {std::string(typeName), std::string(message)});
}

void Crashlytics::SetCustomKey(std::string_view key, std::string_view value) {
    RecordCall("SetCustomKey", {std::string(key), std::string(value)});
}

void Crashlytics::SetCrashlyticsCollectionEnabled(bool enabled) {
    RecordCall("SetCrashlyticsCollectionEnabled", {std::int64_t{enabled ? 1 : 0}});
}

std::vector<std::string> Crashlytics::LogLines() const {
    std::vector<std::string> lines;
    for (const auto& call : Calls("Log")) lines.push_back(TextArgument(call, 0));
    return lines;
}

std::vector<NonFatalReport> Crashlytics::NonFatalReports() const {
    std::vector<NonFatalReport> reports;
    for (const auto& call : Calls("LogException"))
        reports.push_back({TextArgument(call, 0), TextArgument(call, 1)});
    return reports;
}

}  // namespace Platform::Sdk
