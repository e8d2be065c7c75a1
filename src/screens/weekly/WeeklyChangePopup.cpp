/*
 * Picks one card back and shows the popup with it. SetupView tries an event named by id, then a
 * holiday in the current week, then the image at the week's position. Whichever source decides,
 * the image and its index in the caller's list go to SetUpAcceptEventButton, which paints the
 * backs, wires OK and slides the popup in. A failed lookup throws before that call, and
 * TrySetupView turns the exception into a logged false.
 */
#include "screens/weekly/WeeklyChangePopup.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "screens/panels/PanelArt.h"

namespace Hearts {

using namespace std::chrono;

namespace {

// Returns -1 for an absent image; with duplicates the first position counts.
int IndexIn(const std::vector<std::string>& images, const std::string& image) {
    const auto found = std::find(images.begin(), images.end(), image);
    return found == images.end() ? -1 : static_cast<int>(found - images.begin());
}

}  // namespace

void WeeklyChangePopup::Initialise() {
    Popup::Initialise();
    if (auto* no = noButton.Get()) no->OnClick().AddListener([this] { OnClose(); });
}

int WeeklyChangePopup::GetWeekNumberOfYear(year_month_day date) {
    const int week = SpecialEvents::GetWeekNumberOfYear(date);
    // The week addresses a list of images, and folding 53 onto 1 lets 52 images cover the year.
    return week > 52 ? 1 : week;
}

year_month_day WeeklyChangePopup::CurrentDate() const {
    if (Today) return Today();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The tm structure counts years from 1900 and months from 0, hence the two offsets.
    return year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
           day{static_cast<unsigned>(local.tm_mday)};
}

int WeeklyChangePopup::GetCurrentWeekIndex() const {
    return GetWeekNumberOfYear(CurrentDate());
}

void WeeklyChangePopup::SetupView(const std::vector<std::string>& allEventImages, const std::string& cardFace,
                                  const std::string& specialEventId) {
    // SetUpAcceptEventButton adds a listener for the new offer; one left from an earlier offer
    // would report the old image as well.
    if (auto* ok = okButton.Get()) ok->OnClick().RemoveAllListeners();
    if (auto* face = cardFaceSprite.Get()) face->SetSprite(PanelArt::TextureSprite(cardFace));
    // Without specialEvents a given id is ignored and the week decides.
    if (specialEvents && !specialEventId.empty()) {
        const auto image = specialEvents->GetAssetBasedOnID(specialEventId);
        if (!image) throw std::runtime_error("No special event found for id " + specialEventId);
        const int index = IndexIn(allEventImages, *image);
        if (index < 0)
            throw std::runtime_error("Special event " + specialEventId + " not found in list of all game sprites.");
        SetUpAcceptEventButton(*image, index);
        return;
    }
    const int week = GetCurrentWeekIndex();
    if (fixedEvents) {
        // A matching holiday without an image gives none here, and the week's own back is used.
        if (const auto image = fixedEvents->GetAssetBasedOnCurrentWeek(week, CurrentDate().year())) {
            const int index = IndexIn(allEventImages, *image);
            if (index < 0)
                throw std::runtime_error(Tarrow::TextFormat::Format(
                    "FixedEvent event of week {0} not found in list of all game sprites.", week));
            SetUpAcceptEventButton(*image, index);
            return;
        }
    }
    // Weeks start at 1 and positions at 0: week 7 takes position 6, so a list of 6 images throws.
    const size_t position = static_cast<size_t>(week - 1);
    if (position >= allEventImages.size())
        throw std::runtime_error(Tarrow::TextFormat::Format("No event image for week {0}: the list holds {1}.", week,
                                                            static_cast<int>(allEventImages.size())));
    SetUpAcceptEventButton(allEventImages[position], week - 1);
}

bool WeeklyChangePopup::TrySetupView(const std::vector<std::string>& allEventImages, const std::string& cardFace,
                                     const std::string& specialEventId) {
    try {
        SetupView(allEventImages, cardFace, specialEventId);
        return true;
    } catch (const std::exception& e) {
        Tarrow::Debug::LogError(std::string("WeeklyChangePopup: the weekly offer cannot show: ") + e.what());
        return false;
    }
}

void WeeklyChangePopup::SetUpAcceptEventButton(const std::string& image, int index) {
    for (auto& back : cardBackSprite)
        if (auto* picture = back.Get()) picture->SetSprite(PanelArt::TextureSprite(image));
    if (auto* ok = okButton.Get())
        ok->OnClick().AddListener([this, image, index] {
            // Raised before OnClose, so its listeners run while IsOpen is still true and before
            // those of onClosed. Image and index are captured by value, because the press comes
            // after SetupView has returned.
            onWeeklyEventAccepted.Invoke({image, index});
            OnClose();
        });
    OnShow();
}

}  // namespace Hearts
