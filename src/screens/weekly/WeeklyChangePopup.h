#pragma once
// Offers the week's card back on sample cards: a holiday's back when one falls in this week, else the
// back of the week's number. OK raises the acceptance once and closes; No only closes.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/UiEvent.h"
#include "screens/weekly/Popup.h"
#include "screens/weekly/SpecialEvents.h"
#include "screens/weekly/ThumbnailData.h"
#include "screens/weekly/WeeklyEventProperties.h"

namespace Hearts {

class WeeklyChangePopup : public Popup {
    ENGINE_TYPE_NAME("Hearts.WeeklyChangePopup")
public:
    WeeklyEventProperties eventProperties;
    std::vector<Engine::Handle<Engine::Ui::Image>> cardBackSprite;
    Engine::Handle<Engine::Ui::Image> cardFaceSprite;
    std::optional<SpecialEvents> fixedEvents;
    std::optional<SpecialEvents> specialEvents;
    Engine::Handle<Engine::Ui::Button> okButton;
    Engine::Handle<Engine::Ui::Button> noButton;
    Engine::Ui::UiEvent<ThumbnailData> onWeeklyEventAccepted;
    // The local date; none: the device's.
    std::function<std::chrono::year_month_day()> Today;

    void Initialise() override;
    // Chooses the offer and shows the popup; std::runtime_error when the chosen image is not in the list
    // (the popup then stays hidden).
    void SetupView(const std::vector<std::string>& allEventImages, const std::string& cardFace,
                   const std::string& specialEventId = {});
    // SetupView that logs a failure instead of raising it: false when nothing shows, so the caller can
    // let the table go on.
    bool TrySetupView(const std::vector<std::string>& allEventImages, const std::string& cardFace,
                      const std::string& specialEventId = {});

    // The week of the year with 53 folded onto 1.
    static int GetWeekNumberOfYear(std::chrono::year_month_day date);
    int GetCurrentWeekIndex() const;

private:
    std::chrono::year_month_day CurrentDate() const;
    void SetUpAcceptEventButton(const std::string& image, int index);
};

}  // namespace Hearts
