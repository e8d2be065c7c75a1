/*
 * Share requests are filled in here and handed to the platform's share sheet, which is looked up
 * for each call. A picture travels as a file path, after WriteImage has saved it as a PNG in the
 * cache folder. Only a direct share asks for a result and passes it on to its callback.
 */
#include "Tarrow/Modules/Sharing/AndroidSharePlatform.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/Assets/PngWriter.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"
#include "platform/android/ShareSheet.h"

namespace Tarrow::Modules::Sharing {

namespace {

using Sheet = Platform::Android::ShareSheet;

// The service locator keeps ownership. Null means the facility is missing, which has been logged
// by then, so callers only need to stop.
Sheet* TheSheet() {
    const auto& sheet = ServiceLocator<Sheet>::Instance();
    if (!sheet) Debug::LogError("Sharing: the platform's share facility is not available");
    return sheet.get();
}

}  // namespace

// No picture, no folder service, a folder that cannot be created and a failed write all give an
// empty path, and the share then goes out without a file. The file name is fixed, so successive
// shares use the same path.
std::string AndroidSharePlatform::WriteImage(const ShareImage& image) {
    const auto& folders = ServiceLocator<Platform::DataFolders>::Instance();
    if (!image || !folders) return {};
    if (!Platform::Files::CreateDirectories(folders->CachePath())) return {};
    const std::string path = Platform::Files::Join(folders->CachePath(), ImageFileName);
    return Engine::PngWriter::Write(*image, path) ? path : std::string();
}

void AndroidSharePlatform::Share(SharingApp sharingApp, const std::string& textToShare,
                                 const ShareImage& imageToShare, std::function<void(bool)> onShareCallback) {
    Sheet::Request request;
    request.Text = textToShare;
    request.WantsResult = true;
    if (sharingApp == SharingApp::facebook) {
        request.Target = MessengerPackage;
    } else if (sharingApp == SharingApp::whatsapp) {
        request.Target = WhatsAppPackage;
        request.File = WriteImage(imageToShare);
    }
    Sheet* sheet = TheSheet();
    if (!sheet) {
        // A missing facility is reported as a failed share, so that ShareManager moves on to its
        // next candidate instead of waiting for an answer.
        if (onShareCallback) onShareCallback(false);
        return;
    }
    sheet->Share(std::move(request), [callback = std::move(onShareCallback)](Sheet::Result result, const std::string&) {
        // Only Shared counts as success; any other result is passed on as false.
        if (callback) callback(result == Sheet::Result::Shared);
    });
}

void AndroidSharePlatform::ShowChooser(const std::string& title, const std::string& message,
                                       const std::string& subject, const ShareImage& imageToShare,
                                       const std::vector<std::string>&) {
    Sheet* sheet = TheSheet();
    // Checked before WriteImage, so no file is written when nothing can show it.
    if (!sheet) return;
    Sheet::Request request;
    request.Text = message;
    request.Title = title;
    request.Subject = subject;
    request.File = WriteImage(imageToShare);
    sheet->Share(std::move(request), nullptr);
}

}  // namespace Tarrow::Modules::Sharing
