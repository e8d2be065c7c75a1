#pragma once
// The requests a plug-in's dialog stand-in keeps until they are answered: each one's texts (null for a
// button or text not given) and its listener, held so that a late answer is safe. Locked: requests come
// from the main thread, answers from tests and the app on any thread.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaConvert.h"

namespace Platform::Android {

struct PluginDialog {
    std::int64_t Id = 0;  // in request order
    std::optional<std::string> Title;
    std::optional<std::string> Message;
    std::optional<std::string> PositiveText;
    std::optional<std::string> NegativeText;
    std::optional<std::string> NeutralText;
    std::shared_ptr<AndroidJavaProxy> Listener;
};

class PluginDialogs {
public:
    // The five texts from `args[first]` on, in the order above.
    void Add(const JavaArgs& args, std::size_t firstText, const JavaValue& listener) {
        const auto text = [&](std::size_t i) { return FromJava<std::optional<std::string>>(args.at(firstText + i), "text"); };
        auto proxy = std::get_if<std::shared_ptr<AndroidJavaProxy>>(&listener);
        PluginDialog dialog{0, text(0), text(1), text(2), text(3), text(4), proxy ? *proxy : nullptr};
        std::lock_guard lock(mutex_);
        dialog.Id = nextId_++;
        pending_.push_back(std::move(dialog));
    }
    std::vector<PluginDialog> Pending() const {
        std::lock_guard lock(mutex_);
        return pending_;
    }
    // The listener of a waiting dialog, which leaves the list unless `keepOpen`; none when no such
    // dialog waits.
    std::optional<std::shared_ptr<AndroidJavaProxy>> Take(std::int64_t id, bool keepOpen = false) {
        std::lock_guard lock(mutex_);
        auto found = std::find_if(pending_.begin(), pending_.end(), [id](const PluginDialog& d) { return d.Id == id; });
        if (found == pending_.end()) return std::nullopt;
        auto listener = found->Listener;
        if (!keepOpen) pending_.erase(found);
        return listener;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        pending_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<PluginDialog> pending_;
    std::int64_t nextId_ = 1;
};

}  // namespace Platform::Android
