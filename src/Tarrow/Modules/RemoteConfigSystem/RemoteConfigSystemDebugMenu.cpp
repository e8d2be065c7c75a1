/*
 * The page shows a status line, a caching toggle and three rows for each configuration key: the
 * key button, a copy button and the value. Each time the page is enabled, a routine waits until
 * the module is ready, subscribes to config-ready if that has not been done, and rebuilds the
 * list. Later config-ready events call the same RebuildList. The listRows_ member remembers the
 * rows of the last build so that the next one can remove them.
 */
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystemDebugMenu.h"

#include <nlohmann/json.hpp>

#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Framework/ModuleStatusHelper.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/RichText.h"
#include "engine/Wait.h"
#include "platform/IClipboard.h"
#include "engine/Routine.h"
#include "engine/Wait.h"

namespace Tarrow::Modules::RemoteConfigSystem {

namespace {
const DebugMenu::DebugPageRegistrar<RemoteConfigSystemDebugMenu> registrar;
constexpr Color FetchingColor{1, 0.92156863f, 0.015686275f, 1};
constexpr float CopyScale = 0.8f;
}  // namespace

// Parsing runs with exceptions off, so text that is not JSON comes back as a discarded value and
// is shown raw. For example, "hi" in quotes is shown as hi, {"a":1} is spread over lines with an
// indent of two, and 1.50 is printed again as 1.5.
std::string RemoteConfigSystemDebugMenu::ShownText(const std::optional<std::string>& value) {
    if (!value || value->empty()) return DebugColorHelper::Red("empty string");
    const auto parsed = nlohmann::json::parse(*value, nullptr, false);
    if (parsed.is_discarded()) return *value;
    if (parsed.is_string()) return parsed.get<std::string>();
    return parsed.is_structured() ? parsed.dump(2) : parsed.dump();
}

void RemoteConfigSystemDebugMenu::Awake() {
    AddText("Status: ", [] {
        const auto* module = RemoteConfigSystem::Instance();
        return module && module->IsFetching() ? RichText::ColoredText("Fetching", FetchingColor) : std::string("Idle");
    });
    AddToggle("Caching", DataCache::HasData(CachingKey), [this](bool on) { OnCachingChanged(on); });
}

// The switch is the mere presence of an entry under CachingKey; the stored text is only the key
// again, and the toggle's starting state asks HasData. Switching off removes the entry before the
// question is put, so Cancel skips the fetch but leaves caching off.
void RemoteConfigSystemDebugMenu::OnCachingChanged(bool on) {
    if (on) {
        DataCache::SaveString(CachingKey, CachingKey, true);
        return;
    }
    DataCache::RemoveData(CachingKey);
    Modules::NativePopups::NativePopups::Question(
        "Remote config", "Caching was disabled. Do you want to fetch the remote config now?", "Fetch",
        [] {
            if (auto* module = RemoteConfigSystem::Instance()) {
                // Without this reset FetchRemoteConfig would return at once, since the start-up
                // attempt has already finished. A fetch still in progress is not doubled, because
                // the isFetching_ check holds all the same.
                module->ResetInitialFetchDone();
                module->FetchRemoteConfig();
            }
        },
        "Cancel", {});
}

void RemoteConfigSystemDebugMenu::OnEnable() {
    StartRoutine(WaitForRemoteConfig());
}

Engine::Routine RemoteConfigSystemDebugMenu::WaitForRemoteConfig() {
    co_await Engine::Wait::Until([] {
        const auto* module = RemoteConfigSystem::Instance();
        return module && ModuleStatusHelper::IsReady(module->Status());
    });
    // Looked up anew after the wait instead of carrying a pointer across it.
    auto* module = RemoteConfigSystem::Instance();
    if (!module) co_return;
    // One subscription however often the page shows: a second would rebuild twice per config-ready.
    if (!subscribed_) {
        module->OnConfigReady().Subscribe(Delegate<void()>(this, "RebuildList", [this] { RebuildList(); }));
        subscribed_ = true;
    }
    RebuildList();
}

// The delegate is built afresh with an empty body, so it can be recognised only by its owner and
// the name "RebuildList"; both must stay the same as in the Subscribe call.
void RemoteConfigSystemDebugMenu::Unsubscribe() {
    if (!subscribed_) return;
    if (auto* module = RemoteConfigSystem::Instance())
        module->OnConfigReady().Unsubscribe(Delegate<void()>(this, "RebuildList", [] {}));
    subscribed_ = false;
}

// The subscription is kept on purpose while the page is hidden: the list goes on following
// config-ready, and OnDestroy ends it.
void RemoteConfigSystemDebugMenu::OnDisable() {}

void RemoteConfigSystemDebugMenu::OnDestroy() {
    Unsubscribe();
}

void RemoteConfigSystemDebugMenu::RebuildList() {
    ++rebuilds_;
    for (const auto* row : listRows_) RemoveItem(row);
    listRows_.clear();
    const auto* module = RemoteConfigSystem::Instance();
    if (!module) return;
    for (const std::string& key : module->GetKeys()) {
        // The copy button captures this text by value, so it copies what the page displays,
        // indentation included, and not the raw configuration value.
        const std::string shown = ShownText(module->GetValueString(key));
        auto* keyButton = AddButton(key, {});
        auto* copy = AddButton("Copy", Bind("CopyToClipboard", [shown] {
            if (const auto clipboard = ServiceLocator<Platform::IClipboard>::Instance()) clipboard->SetText(shown);
        }));
        auto* text = AddLongText("", shown);
        if (!keyButton || !copy || !text) continue;
        if (auto* rect = copy->GetComponent<Engine::Ui::RectTransform>()) rect->SetLocalScale({CopyScale, CopyScale});
        // Handles and not pointers, because the click listener outlives this call and the rows may
        // be destroyed before a click comes.
        Engine::Handle<Engine::GameObject> copyRow = &copy->Owner();
        Engine::Handle<Engine::GameObject> textRow = &text->Owner();
        if (auto* button = keyButton->Button.Get())
            button->OnClick().AddListener([copyRow, textRow] {
                // Each row flips its own state, so one click folds both rows and the next unfolds
                // them.
                for (auto* row : {copyRow.Get(), textRow.Get()})
                    if (row) row->SetActive(!row->ActiveSelf());
            });
        listRows_.insert(listRows_.end(), {keyButton, copy, text});
        // Works through the listener added above, so it has to come after AddListener.
        keyButton->Click();  // each entry starts folded
    }
}

}  // namespace Tarrow::Modules::RemoteConfigSystem
