/*
 * Checks that the resource manager shares one object per type and name, and destroys it with its
 * last handle. Asset is a stand-alone resource that notes its creation, unloading and deletion in
 * a global string, so the tests can compare the order of events. A second test covers loads and
 * unloads that come at the wrong time.
 */
#include "Core/Resource/ResourceManager.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using resource::ResourceManager;

std::string events;

// Each Kind is a type of its own, so equal names must not meet.
template <int Kind>
struct Asset : resource::Resource {
    Asset() { events += "new "; }
    ~Asset() override { events += "delete "; }

    void Release() override { IgnoreResult(ResourceManager::Instance().Release(*this)); }
    LFResultEnum DoLoad() override { return ResultOf(GetName() != u"broken"); }
    LFResultEnum DoUnload() override {
        events += "unload ";
        return LFResultEnum::Ok;
    }

    // Lets one resource keep another alive; destroying the owner lets go of it.
    resource::ResourceHandle<Asset> atlas;
};

TEST(ResourceManager, OneObjectPerKindAndNameLivesUntilItsLastHandle) {
    ResourceManager& manager = ResourceManager::Instance();
    auto first = manager.Get<Asset<1>>(u"a");
    auto second = manager.Get<Asset<1>>(u"a");
    EXPECT_EQ(first.Get(), second.Get());
    ASSERT_TRUE(Succeeded(first->Load()));
    EXPECT_FALSE(manager.Get<Asset<2>>(u"a")->IsLoaded());
    first->atlas = manager.Get<Asset<1>>(u"a.png");

    events.clear();
    // Both handles already share the object, so assigning must not drop it. The second Release
    // below acts on an empty handle and must do nothing.
    second.Assign(first);
    first.Release();
    first.Release();
    EXPECT_EQ(events, "");
    second.Release();
    // "a" is unloaded and deleted, then its atlas handle goes and takes "a.png" along, which was
    // never loaded and so is not unloaded.
    EXPECT_EQ(events, "unload delete delete ");
    EXPECT_FALSE(manager.Get<Asset<1>>(u"a")->IsLoaded());
}

TEST(Resource, RepeatedLoadsOnlyWarnAndAFailedOneLeavesItUnloaded) {
    const test::LogCapture log;
    const auto good = ResourceManager::Instance().Get<Asset<1>>(u"good");
    const auto broken = ResourceManager::Instance().Get<Asset<1>>(u"broken");
    EXPECT_TRUE(Succeeded(good->Load()) && Succeeded(good->Load()));
    EXPECT_TRUE(Failed(broken->Load()));
    EXPECT_TRUE(Succeeded(broken->UnLoad()));
    // The text is compared whole, so the failed load itself must log nothing.
    EXPECT_EQ(log.Text(), "Trying to Load already loaded resource 'good'.\n"
                          "Trying to UnLoad already unloaded resource 'broken'.\n");
}

} // namespace
