/*
 * Turns the game's share calls into calls on the static Android bridges, with one small adapter
 * class per app. A getter makes its adapter through Made, and the adapter passes on the path, text
 * or pixels and drops what its bridge does not take. Only the Facebook path carries results back:
 * CreateListener wraps the caller's actions in a listener that travels with the request. The
 * Twitter, Messenger and WhatsApp adapters ignore the actions given with a message.
 */
#include "Tarrow/Modules/NativeSharing/NativeSharingAndroid.h"

#include "Tarrow/Modules/NativeSharing/Android/FacebookSharing.h"
#include "Tarrow/Modules/NativeSharing/Android/InstagramSharing.h"
#include "Tarrow/Modules/NativeSharing/Android/MessengerSharing.h"
#include "Tarrow/Modules/NativeSharing/Android/TwitterSharing.h"
#include "Tarrow/Modules/NativeSharing/Android/WhatsAppSharing.h"
#include "Tarrow/Native/NotImplementedException.h"
#include "Tarrow/Threading/ThreadManager.h"

namespace Tarrow::Modules::NativeSharing {

using namespace Interfaces;

namespace Detail {

// Twitter and Messenger take the same calls; the message is the three-argument form's only when given.
template <class Bridge>
class MultimediaSharing : public IMultimediaSharing {
public:
    // The three actions are dropped here, so code that waits for one of them after a Twitter or
    // Messenger message would wait forever.
    void ShareMessage(const std::string& message, Action, Action, Action) override { Bridge::ShareMessage(message); }
    // Ends in the bridge's one-argument form, because the empty text handed on takes the first
    // branch below.
    void ShareImage(const std::string& imagePath) override { ShareImage(imagePath, std::string()); }
    void ShareImage(const std::string& imagePath, const std::string& message) override {
        if (message.empty())
            Bridge::ShareImage(imagePath);
        else
            Bridge::ShareImage(imagePath, message);
    }
};

}  // namespace Detail

class NativeSharingAndroid::TwitterSharingImpl final : public Detail::MultimediaSharing<Android::TwitterSharing> {};
class NativeSharingAndroid::MessengerSharingImpl final : public Detail::MultimediaSharing<Android::MessengerSharing> {};

class NativeSharingAndroid::WhatsAppSharingImpl final : public IWhatsAppSharing {
public:
    void ShareMessage(const std::string& message, Action, Action, Action) override {
        Android::WhatsAppSharing::ShareMessage(message);
    }
    // Throws on every call, so a caller that uses this object as an IImageSharing must be ready
    // for the exception.
    void ShareImage(const std::string&) override { throw NotImplementedException("WhatsAppSharing.ShareImage"); }
};

class NativeSharingAndroid::InstagramSharingImpl final : public IInstagramSharing {
public:
    // Instagram's plug-in takes no text.
    void ShareImage(const std::string& imagePath, const std::string&) override {
        Android::InstagramSharing::ShareImage(imagePath);
    }
    void ShareVideo(const std::string& videoPath) override { Android::InstagramSharing::ShareVideo(videoPath); }
};

class NativeSharingAndroid::FacebookSharingImpl final : public IFacebookSharing {
public:
    void ShareLink(const std::string& url, TextAction onSuccess, Action onCancel, TextAction onError) override {
        // A new listener is made for each request and not kept here; after the call, its lifetime
        // depends on who else holds the shared pointer.
        Android::FacebookSharing::ShareLink(url, CreateListener(std::move(onSuccess), std::move(onCancel),
                                                                std::move(onError)));
    }
    void ShareImage(const Engine::Texture& image, TextAction onSuccess, Action onCancel, TextAction onError) override {
        Android::FacebookSharing::ShareImage(image.Pixels(), CreateListener(std::move(onSuccess), std::move(onCancel),
                                                                            std::move(onError)));
    }
    void ShareVideo(const std::string& videoPath, TextAction onSuccess, Action onCancel, TextAction onError) override {
        Android::FacebookSharing::ShareVideo(videoPath, CreateListener(std::move(onSuccess), std::move(onCancel),
                                                                       std::move(onError)));
    }

    // Each answer reaches the caller's action, when it gave one, on the main thread.
    static std::shared_ptr<Android::FacebookSharingListener> CreateListener(TextAction onSuccess, Action onCancel,
                                                                            TextAction onError) {
        using Listener = Android::IFacebookSharingListener;
        auto listener = std::make_shared<Android::FacebookSharingListener>();
        // An action left empty gets no subscription, so no empty one is ever queued; a share given
        // only onError, for instance, subscribes to that event alone.
        if (onSuccess)
            listener->OnSuccess().Subscribe([onSuccess](const Listener&, const Android::OnSuccessEventArgs& args) {
                // The post id is copied out of args, which is only a reference here and may be
                // gone by the time the main thread runs the inner lambda.
                ThreadManager::RunOnMainThread([onSuccess, postId = args.PostId] { onSuccess(postId); });
            });
        if (onCancel)
            listener->OnCancel().Subscribe(
                [onCancel](const Listener&) { ThreadManager::RunOnMainThread(onCancel); });
        if (onError)
            listener->OnError().Subscribe([onError](const Listener&, const Android::OnErrorEventArgs& args) {
                ThreadManager::RunOnMainThread([onError, text = args.ErrorMessage] { onError(text); });
            });
        return listener;
    }
};

// Defined below the adapter classes because the header only declares them: destroying a unique_ptr
// needs the complete type, and a constructor may have to destroy its members too.
NativeSharingAndroid::NativeSharingAndroid() = default;
NativeSharingAndroid::~NativeSharingAndroid() = default;

namespace {
// The slot keeps ownership: callers get a plain pointer that they must not delete and that is
// valid only while the NativeSharingAndroid object lives.
template <class T>
T* Made(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<T>();
    return slot.get();
}
}  // namespace

IFacebookSharing* NativeSharingAndroid::Facebook() { return Made(_facebook); }
IMultimediaSharing* NativeSharingAndroid::Twitter() { return Made(_twitter); }
IWhatsAppSharing* NativeSharingAndroid::WhatsApp() { return Made(_whatsApp); }
IInstagramSharing* NativeSharingAndroid::Instagram() { return Made(_instagram); }
IMultimediaSharing* NativeSharingAndroid::Messenger() { return Made(_messenger); }

}  // namespace Tarrow::Modules::NativeSharing
