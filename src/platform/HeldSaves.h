#pragma once
// Holds a preference store's saves for a scope: the flushes asked for within it (the several records one
// user action writes) reach the disk as one commit when it ends. Nothing is held for no store.
#include "platform/PreferenceStore.h"

namespace Platform {

class HeldSaves {
public:
    explicit HeldSaves(PreferenceStore* store) : store_(store) {
        if (store_) store_->HoldSaves();
    }
    ~HeldSaves() {
        if (store_) store_->ReleaseSaves();
    }
    HeldSaves(const HeldSaves&) = delete;
    HeldSaves& operator=(const HeldSaves&) = delete;

private:
    PreferenceStore* store_;
};

}  // namespace Platform
