#pragma once
// The calls Twitter's and Messenger's plug-ins share: a message, or an image file with or without one.
// `Bridge` names its Java class in ClassName.

#include <string>

#include "Tarrow/Modules/NativeSharing/Android/SharingJavaClass.h"

namespace Tarrow::Modules::NativeSharing::Android {

template <class Bridge>
class MultimediaSharingBridge {
public:
    static void ShareMessage(const std::string& message) { JavaClass().Call("shareMessage", message); }
    static void ShareImage(const std::string& imagePath) { JavaClass().Call("shareImage", imagePath); }
    static void ShareImage(const std::string& imagePath, const std::string& message) {
        JavaClass().Call("shareImage", imagePath, message);
    }

private:
    static SharingJavaClass& JavaClass() {
        static SharingJavaClass kept(Bridge::ClassName);
        return kept;
    }
};

}  // namespace Tarrow::Modules::NativeSharing::Android
