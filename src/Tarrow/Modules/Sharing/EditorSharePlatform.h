#pragma once
// The editor's stand-in: a direct share succeeds at once, the chooser is only logged.

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Sharing/ISharePlatform.h"

namespace Tarrow::Modules::Sharing {

class EditorSharePlatform final : public ISharePlatform {
public:
    void Share(SharingApp, const std::string&, const ShareImage&, std::function<void(bool)> onShareCallback) override {
        if (onShareCallback) onShareCallback(true);
    }
    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                     const ShareImage&, const std::vector<std::string>&) override {
        Debug::Log("Sharing:\n" + title + "\n" + subject + "\n" + message);
        Debug::Log("Show app chooser");
    }
};

}  // namespace Tarrow::Modules::Sharing
