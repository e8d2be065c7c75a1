/*
 * Pins how the toolkit's helpers walk a small object tree: ancestry checks, lookups by name and
 * adding a component only once. Each test gets a fresh world with Panel over Row over Label, plus
 * an inactive Hidden that has a Label of its own. The expectations also fix the answers for null
 * and empty arguments.
 */
#include <gtest/gtest.h>

#include "engine/ManualClock.h"
#include "platform/LogSink.h"
#include "ui_toolkit/SceneObjectExtensions.h"
#include "ui_toolkit/UiUtility.h"

using namespace UiToolkit;

namespace {

class Marker : public Engine::Component {
    ENGINE_TYPE_NAME("Tests.Marker")
};

class SceneHelpersTest : public ::testing::Test {
protected:
    SceneHelpersTest() : world_(std::make_unique<Engine::ManualClock>()) {
        Platform::LogSink::Instance().SetEcho(false);
        root_ = &world_.CreateObject("Panel");
        child_ = &world_.CreateObject("Row", root_);
        grandchild_ = &world_.CreateObject("Label", child_);
        hidden_ = &world_.CreateObject("Hidden", root_, false);
        // A second Label, so that a lookup which entered the inactive branch would have another
        // candidate.
        world_.CreateObject("Label", hidden_);
    }
    Engine::World world_;
    Engine::GameObject *root_, *child_, *grandchild_, *hidden_;
};

TEST_F(SceneHelpersTest, AncestryChecks) {
    EXPECT_TRUE(UiUtility::IsChild(root_, grandchild_));
    EXPECT_FALSE(UiUtility::IsChild(grandchild_, root_));
    // The two checks differ in argument order and at the edge: IsChild takes the ancestor first
    // and rejects the object itself, while IsParent takes the descendant first and accepts it.
    EXPECT_FALSE(UiUtility::IsChild(root_, root_));
    EXPECT_FALSE(UiUtility::IsChild(nullptr, root_));
    EXPECT_FALSE(UiUtility::IsChild(root_, nullptr));
    EXPECT_TRUE(UiUtility::IsParent(root_, root_));
    EXPECT_TRUE(UiUtility::IsParent(grandchild_, child_));
    EXPECT_FALSE(UiUtility::IsParent(child_, grandchild_));
    EXPECT_FALSE(UiUtility::IsParent(root_, nullptr));
}

TEST_F(SceneHelpersTest, LookupsByExactName) {
    EXPECT_EQ(SceneObjectExtensions::FindChildByName(root_, "Label"), grandchild_);
    // The search includes the object it starts from.
    EXPECT_EQ(SceneObjectExtensions::FindChildByName(root_, "Panel"), root_);
    EXPECT_EQ(SceneObjectExtensions::FindChildByName(root_, "label"), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindChildByName(root_, "Hidden"), nullptr)
        << "inactive objects are skipped";
    EXPECT_EQ(SceneObjectExtensions::FindChildByName(root_, ""), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindChildByName(nullptr, "Label"), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindSceneObjectByName("Row"), child_);
    EXPECT_EQ(SceneObjectExtensions::FindSceneObjectByName(""), nullptr);

    auto& added = SceneObjectExtensions::GetOrAddComponent<Marker>(*child_);
    EXPECT_EQ(&SceneObjectExtensions::GetOrAddComponent<Marker>(*child_), &added);
    // A count of one shows that the second call added nothing.
    EXPECT_EQ(child_->ComponentCount(), 1u);
}

}  // namespace
