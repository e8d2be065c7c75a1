/*
 * Checks how a canvas gets its sorting order from a table of ids read out of
 * CanvasSortingData.json. The fixture points the asset store at a temporary folder and drops the
 * loaded table; a test then writes its record, and the first frame makes the component look up its
 * id and pass the order to the canvas beside it. The record has to be written before the table is
 * first asked for, because the loaded table is shared and stays until it is reset.
 */
#include <unistd.h>
#include <string>

#include "GeometryFixture.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "platform/Files.h"
#include "ui_toolkit/CanvasSorting/CanvasSorting.h"
#include "ui_toolkit/CanvasSorting/CanvasSortingData.h"

namespace {

using UiToolkit::CanvasSortingData;

class CanvasSortingTest : public GeometryFixture {
protected:
    CanvasSortingTest() {
        folder_ = ::testing::TempDir() + "/canvas-sorting-" + std::to_string(::getpid());
        Platform::Files::CreateDirectories(folder_);
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(
            std::make_shared<Engine::AssetStore>(folder_));
        // Drops a table loaded by an earlier test, so that the next request reads from this
        // folder.
        CanvasSortingData::ResetInstance();
    }
    ~CanvasSortingTest() override {
        CanvasSortingData::ResetInstance();
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
        // The folder name depends only on the process, so a record left here would be found by the
        // next test.
        Platform::Files::Delete(folder_ + "/CanvasSortingData.json");
    }
    void WriteRecord(const std::string& json) {
        ASSERT_TRUE(Platform::Files::WriteText(folder_ + "/CanvasSortingData.json", json));
    }
    // Takes the captured entries out of the log, so a second call reports only what was logged
    // since the first.
    std::vector<Platform::LogEntry> Warnings() {
        std::vector<Platform::LogEntry> warnings;
        for (auto& entry : Platform::LogSink::Instance().TakeCaptured())
            if (entry.Level != Platform::LogLevel::Info) warnings.push_back(entry);
        return warnings;
    }
    // The id is set after the component is added but before a frame runs, in time for the lookup
    // at start. canvas_ refers to the canvas made last.
    UiToolkit::CanvasSorting& SortedCanvas(int id) {
        auto& object = World().CreateObject("Panel canvas");
        object.AddComponent<Engine::Ui::RectTransform>();
        canvas_ = &object.AddComponent<Engine::Ui::Canvas>();
        auto& sorting = object.AddComponent<UiToolkit::CanvasSorting>();
        sorting.SortingId = id;
        return sorting;
    }

    Engine::Ui::Canvas* canvas_ = nullptr;

private:
    std::string folder_;
};

TEST_F(CanvasSortingTest, CanvasTakesTheOrderOfItsIdWhenItStarts) {
    WriteRecord(R"({"Orders": [{"Id": 3, "Name": "Base", "SortingOrder": -5, "IsDefault": true},
                               {"Id": 7, "Name": "Popups", "SortingOrder": 40, "IsDefault": false}]})");
    auto& sorting = SortedCanvas(7);
    Frame();
    EXPECT_EQ(sorting.SortingOrder, 40);
    EXPECT_EQ(canvas_->SortingOrder(), 40);
    EXPECT_EQ(CanvasSortingData::GetInstance().Orders.size(), 2u);  // a marked default adds nothing
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(CanvasSortingTest, AMissingIdIsWarnedOnceAndBecomesTheDefault) {
    WriteRecord(R"({"Orders": [{"Id": 3, "Name": "Base", "SortingOrder": -5, "IsDefault": true}]})");
    auto& sorting = SortedCanvas(99);
    Frame();
    EXPECT_EQ(sorting.SortingOrder, -5);
    // The component takes over the default's id as well as its order, so the UpdateOrder below
    // finds id 3 and has nothing to warn about.
    EXPECT_EQ(sorting.SortingId, 3);
    EXPECT_EQ(canvas_->SortingOrder(), -5);
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].Message.find("Missing canvas sorting order"), std::string::npos);
    sorting.UpdateOrder();
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(CanvasSortingTest, ATableWithoutDefaultGetsOneAndABadRecordIsLogged) {
    // IsDefault is left out, so the row does not count as a default and one is added with id 0,
    // making two rows.
    WriteRecord(R"({"Orders": [{"Id": 1, "Name": "Table", "SortingOrder": 10}]})");
    auto& table = CanvasSortingData::GetInstance();
    ASSERT_EQ(table.Orders.size(), 2u);
    EXPECT_EQ(table.Defalut().Name, CanvasSortingData::DefaultName);
    EXPECT_EQ(table.Defalut().Id, 0);
    EXPECT_FALSE(table.Get(5).has_value());
    EXPECT_EQ(table.Get(1)->SortingOrder, 10);

    // The first text is cut-off JSON, the second is valid JSON without Orders. Both end as a table
    // holding just the added default, with an error logged.
    for (const char* bad : {"{\"Orders\": [", "{}"}) {
        CanvasSortingData::ResetInstance();
        WriteRecord(bad);
        auto& fallback = CanvasSortingData::GetInstance();
        EXPECT_EQ(fallback.Orders.size(), 1u) << bad;
        EXPECT_TRUE(fallback.Defalut().IsDefault);
        EXPECT_FALSE(Errors().empty()) << bad;
    }
}

}  // namespace
