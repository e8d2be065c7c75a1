#pragma once
// Answers the native notices and questions with the game scene's in-game dialog; while the scene has
// none the request is logged and dropped.
#include "Tarrow/Adapters/INativePopups.h"
#include "engine/Handle.h"
#include "screens/dialogs/UiFallbackDialog.h"

namespace Hearts {

class FallbackNativePopups final : public Tarrow::INativePopups {
public:
    explicit FallbackNativePopups(Engine::Handle<UiFallbackDialog> dialog) : dialog(std::move(dialog)) {}

    void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                  std::function<void()> onPositiveButtonClicked, const std::string& negativeButtonText,
                  std::function<void()> onNegativeButtonClicked) override;
    void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                std::function<void()> onButtonClicked) override;

private:
    Engine::Handle<UiFallbackDialog> dialog;
};

}  // namespace Hearts
