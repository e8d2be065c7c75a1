// The undo counter over the real inventory: shown at enabling, following changes only while enabled.
#include <gmock/gmock.h>

#include "StoreFixture.h"
#include "MockDataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "RemoteConfigSystemFake.h"
#include "TimeProviderMock.h"
#include "engine/Ui/Text.h"
#include "screens/vip/UiCoinsAndUndo.h"

namespace {

using Tarrow::Modules::Inventory::Inventory;

// Builds one inactive object with a text and the counter on it, so that the test itself decides
// when the counter is first enabled.
class CoinsAndUndoTest : public StoreFixture {
protected:
    CoinsAndUndoTest() {
        inventory = Inventory::CreateInstance();
        inventory->Initialize(&cloud, std::make_shared<Tarrow::TimeProviderMock>(), &remoteConfig);
        object = &World().CreateObject("CoinsAndUndo", nullptr, false);
        text = &object->AddComponent<Engine::Ui::Text>();
        counter = &object->AddComponent<Hearts::UiCoinsAndUndo>();
        // Has to be set before the object is activated, because enabling already writes the count
        // into this text.
        counter->UndoCount = Engine::Handle<Engine::Ui::Text>(text);
    }
    // The world ends in the destructor body, while the cloud and remote config members are still
    // alive; they are destroyed right after it.
    ~CoinsAndUndoTest() override { EndWorld(); }

    Tarrow::Modules::DataCloud::MockDataCloud cloud;
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
    Inventory* inventory = nullptr;
    Engine::GameObject* object = nullptr;
    Engine::Ui::Text* text = nullptr;
    Hearts::UiCoinsAndUndo* counter = nullptr;
};

// The free charges are a separate item and leave the 10 alone. The 5 added while disabled appear
// as 15 at the next enabling, and the last step to 16 shows that changes are followed again.
TEST_F(CoinsAndUndoTest, ShowsTheUndoChargesAndFollowsChangesWhileEnabled) {
    object->SetActive(true);
    EXPECT_EQ(text->GetText(), "0") << "none held";
    inventory->AddItem("item_undo", 12);
    EXPECT_EQ(text->GetText(), "12");
    inventory->RemoveItem("item_undo", 2);
    EXPECT_EQ(text->GetText(), "10");
    inventory->AddItem("item_undo_free", 4);
    EXPECT_EQ(text->GetText(), "10") << "only the regular charges";

    object->SetActive(false);
    inventory->AddItem("item_undo", 5);
    EXPECT_EQ(text->GetText(), "10") << "not followed while disabled";
    object->SetActive(true);
    EXPECT_EQ(text->GetText(), "15") << "refreshed when enabled again";
    inventory->AddItem("item_undo", 1);
    EXPECT_EQ(text->GetText(), "16");
}

}  // namespace
