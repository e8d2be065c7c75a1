/*
 * Two buttons act on the FileCache singleton and a text reports its content. The singleton is
 * fetched anew in each function and may be null, so the page works with or without a cache.
 * GetStatus builds its text in a local string and colours the whole at the end.
 */
#include "Tarrow/DebugMenu/Pages/FileCacheDebugMenu.h"

#include <cmath>

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/FileCache/FileCache.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/DebugValueText.h"
#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow::DebugMenu {

namespace {
const DebugPageRegistrar<FileCacheDebugMenu> registrar;

// A press without a cache does nothing.
void Clear() {
    if (auto* cache = FileCache::Instance()) cache->Clear();
}
void DeleteExpiredItems() {
    if (auto* cache = FileCache::Instance()) cache->DeleteExpiredItems();
}
}  // namespace

void FileCacheDebugMenu::Start() {
    AddButton("Clear", Bind("Clear", &Clear));
    AddButton("Delete Expired Items", Bind("DeleteExpiredItems", &DeleteExpiredItems));
    // The function itself is passed, not a text made once at start, because the time left keeps
    // changing.
    AddLongText("", &FileCacheDebugMenu::GetStatus);
}

std::string FileCacheDebugMenu::GetStatus() {
    const auto* cache = FileCache::Instance();
    if (!cache) return DebugColorHelper::Yellow("FileCache is NULL");
    // A cache that exists but is not initialized gets its own message, and its items are not read.
    if (!cache->IsInitialized()) return DebugColorHelper::Yellow("FileCache is NOT Ready");
    std::string text;
    DebugValueText::AppendValue(text, "Items ", static_cast<std::int64_t>(cache->Items().size()));
    text += "\n";
    for (const auto& item : cache->Items()) {
        DebugValueText::AppendValue(text, "File", item.File);
        DebugValueText::AppendDate(text, "Last Modified Date", item.LastModifiedDate);
        // Rounded up, so a live entry never shows 0: 0.2 s left reads 1 and 59.3 reads 60. At
        // exactly 0 or below it reads EXPIRED.
        const double left = cache->GetExpiresIn(item);
        const std::string shown = left > 0 ? "<b>" + DebugColorHelper::White(std::to_string(static_cast<long long>(std::ceil(left)))) + "</b>"
                                           : "<b>" + DebugColorHelper::Red("EXPIRED") + "</b>";
        text += TextFormat::Format("Expires in {0} seconds", shown) + "\n\n";
    }
    return DebugColorHelper::Gray(text);
}

}  // namespace Tarrow::DebugMenu
