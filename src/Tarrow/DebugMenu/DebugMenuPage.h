#pragma once
// Base of a debug page: a tab title and the rows the page adds when it starts. The debug menu shows
// the pages; a page only fills its rows.

#include <string>
#include <vector>

namespace Tarrow::DebugMenu {

class DebugMenuPage {
public:
    struct Row {
        std::string Name;
        std::string Text;
        bool Long = false;  // a multi-line block rather than one line
    };

    virtual ~DebugMenuPage() = default;
    virtual std::string GetPageTitle() const = 0;

    // Empties the rows and lets the page add them again.
    void Start() {
        rows_.clear();
        OnStart();
    }
    const std::vector<Row>& Rows() const { return rows_; }

protected:
    virtual void OnStart() = 0;
    void AddText(std::string name, std::string value) { rows_.push_back({std::move(name), std::move(value), false}); }
    void AddLongText(std::string name, std::string text) { rows_.push_back({std::move(name), std::move(text), true}); }

private:
    std::vector<Row> rows_;
};

}  // namespace Tarrow::DebugMenu
