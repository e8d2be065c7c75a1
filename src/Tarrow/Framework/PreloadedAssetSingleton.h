#pragma once
// An asset record loaded with the app. The record's loader enables it when the records are loaded; the
// first enabled record of T registers itself and a later one leaves it in place. A destroyed record
// unregisters, so Instance never points at a gone record.

namespace Tarrow {

template <class T>
class PreloadedAssetSingleton {
public:
    static T* Instance() { return registered_; }

    // What the loader calls when it has loaded the record.
    void OnEnable() {
        if (!registered_) registered_ = static_cast<T*>(this);
    }

protected:
    PreloadedAssetSingleton() = default;
    ~PreloadedAssetSingleton() {
        if (registered_ == static_cast<T*>(this)) registered_ = nullptr;
    }
    PreloadedAssetSingleton(const PreloadedAssetSingleton&) = delete;
    PreloadedAssetSingleton& operator=(const PreloadedAssetSingleton&) = delete;

private:
    static inline T* registered_ = nullptr;
};

}  // namespace Tarrow
