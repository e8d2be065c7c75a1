/*
 * Checks three ways of reaching one shared object by type. A preloaded record registers itself
 * when enabled and leaves when destroyed, a locator slot holds whatever was last stored for an
 * interface, and a singleton builds itself on first read. Their state is static per type, so the
 * locator test empties the slot it used.
 */
#include <gtest/gtest.h>

#include "Tarrow/Framework/PreloadedAssetSingleton.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Framework/Singleton.h"

using namespace Tarrow;

namespace {

struct INativePopups {
    virtual ~INativePopups() = default;
    virtual std::string Kind() const = 0;
};
struct AndroidPopups : INativePopups {
    std::string Kind() const override { return "android"; }
};
struct DummyPopups : INativePopups {
    std::string Kind() const override { return "dummy"; }
};

// The constructor is private, so the base needs the friend declaration to build the object. The
// anonymous namespace keeps this type apart from others of the same name.
class ShareManager : public Singleton<ShareManager> {
    friend class Singleton<ShareManager>;
    ShareManager() { ++constructed; }

public:
    static inline int constructed = 0;
    int shares = 0;
};

struct TarrowConfig : PreloadedAssetSingleton<TarrowConfig> {
    std::string name;
    explicit TarrowConfig(std::string n) : name(std::move(n)) {}
};

}  // namespace

TEST(PreloadedAssetSingletonTest, FirstEnabledRecordRegistersAndStays) {
    EXPECT_EQ(TarrowConfig::Instance(), nullptr);
    {
        TarrowConfig first("first"), second("second");
        EXPECT_EQ(TarrowConfig::Instance(), nullptr) << "a record registers when it is enabled";
        first.OnEnable();
        // The second record is enabled too but does not replace the first. Nor does it take over
        // when the block ends and both are destroyed.
        second.OnEnable();
        ASSERT_NE(TarrowConfig::Instance(), nullptr);
        EXPECT_EQ(TarrowConfig::Instance()->name, "first");
    }
    EXPECT_EQ(TarrowConfig::Instance(), nullptr);
}

TEST(ServiceLocatorTest, HoldsOneImplementationPerInterface) {
    EXPECT_EQ(ServiceLocator<INativePopups>::Instance(), nullptr);
    ServiceLocator<INativePopups>::SetInstance(std::make_shared<AndroidPopups>());
    EXPECT_EQ(ServiceLocator<INativePopups>::Instance()->Kind(), "android");
    ServiceLocator<INativePopups>::SetInstance(std::make_shared<DummyPopups>());
    EXPECT_EQ(ServiceLocator<INativePopups>::Instance()->Kind(), "dummy");
    // The slot goes by the type asked for, not by the type of the object stored.
    EXPECT_EQ(ServiceLocator<AndroidPopups>::Instance(), nullptr) << "each interface has its own slot";
    ServiceLocator<INativePopups>::SetInstance(nullptr);
    EXPECT_EQ(ServiceLocator<INativePopups>::Instance(), nullptr);
}

TEST(SingletonTest, MadeOnFirstReadAndTheSameAfterwards) {
    EXPECT_EQ(ShareManager::constructed, 0);
    ShareManager::Instance().shares = 3;
    EXPECT_EQ(ShareManager::Instance().shares, 3);
    EXPECT_EQ(&ShareManager::Instance(), &ShareManager::Instance());
    EXPECT_EQ(ShareManager::constructed, 1);
}
