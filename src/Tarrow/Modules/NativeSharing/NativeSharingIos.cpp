#include "Tarrow/Modules/NativeSharing/NativeSharingIos.h"

#include "Tarrow/Native/NotImplementedException.h"
#include "platform/Files.h"

namespace Tarrow::Modules::NativeSharing {

using namespace Interfaces;

namespace {

class TwitterIos final : public IMultimediaSharing {
public:
    // None of the actions is ever run, so a caller must not make its next step depend on one; the
    // same holds for the Messenger and WhatsApp messages below.
    void ShareMessage(const std::string&, Action, Action, Action) override {}
    // The file is read as the plug-in would take it, then dropped: this build has no iOS plug-in.
    void ShareImage(const std::string& imagePath) override { (void)Platform::Files::ReadBytes(imagePath); }
    void ShareImage(const std::string& imagePath, const std::string&) override { ShareImage(imagePath); }
};

class MessengerIos final : public IMultimediaSharing {
public:
    void ShareMessage(const std::string&, Action, Action, Action) override {}
    void ShareImage(const std::string&) override { throw NotImplementedException("MessengerSharing.ShareImage"); }
    void ShareImage(const std::string&, const std::string&) override {
        throw NotImplementedException("MessengerSharing.ShareImage");
    }
};

class WhatsAppIos final : public IWhatsAppSharing {
public:
    void ShareMessage(const std::string&, Action, Action, Action) override {}
    // Ignored silently, whereas the Android adapter throws for the same call.
    void ShareImage(const std::string&) override {}
};

class InstagramIos final : public IInstagramSharing {
public:
    void ShareImage(const std::string&, const std::string&) override {}
    void ShareVideo(const std::string&) override { throw NotImplementedException("InstagramSharing.ShareVideo"); }
};

// Made has to be named by the caller, since the slot's type tells only the interface; the slot
// keeps ownership of the object returned.
template <class Made, class Slot>
Slot* Once(std::unique_ptr<Slot>& slot) {
    if (!slot) slot = std::make_unique<Made>();
    return slot.get();
}

}  // namespace

NativeSharingIos::NativeSharingIos() = default;
NativeSharingIos::~NativeSharingIos() = default;

IMultimediaSharing* NativeSharingIos::Twitter() { return Once<TwitterIos>(_twitter); }
IWhatsAppSharing* NativeSharingIos::WhatsApp() { return Once<WhatsAppIos>(_whatsApp); }
IInstagramSharing* NativeSharingIos::Instagram() { return Once<InstagramIos>(_instagram); }
IMultimediaSharing* NativeSharingIos::Messenger() { return Once<MessengerIos>(_messenger); }

}  // namespace Tarrow::Modules::NativeSharing
