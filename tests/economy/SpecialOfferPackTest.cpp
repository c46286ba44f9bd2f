#include <gtest/gtest.h>

#include "core/Core.h"
#include "economy/SpecialOffersController.h"
#include "economy/UIBaseSpecialOfferPopup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "store/UIPackBankPopup.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"

using SpecialOfferPackTest = IslandFixture;

// The pack is made on the island's bank the first time it is shown: it opens over the bank with its texts and
// its close button closes it.
TEST_F(SpecialOfferPackTest, AShownPackOpensOverTheBankAndItsCloseButtonClosesIt) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    SpecialOffersController* offers = core->SpecialOffers();
    offers->OnGotSpecialOffers(true, R"({"data":{"segments":[],"list":[{"id":"pack","type":"$",
        "asset":"offer_store_pack","sublocation":"0,packs","percent":30,
        "productKey":{"key":"pack_key","android":"com.norvanes.pack","$android":"4.99"}}]}})");
    TestSupport::Step();
    SpecialOffer* offer = offers->GetByKey("pack");
    ASSERT_NE(offer, nullptr);
    Engine::LogCapture log;
    ASSERT_TRUE(offers->ShowSpecialOffer(*offer));
    TestSupport::Step(1.0f / 60, 60);

    auto* bank = hud->GetWindow<UIPackBankPopup>();
    ASSERT_NE(bank, nullptr);
    EXPECT_TRUE(bank->IsWindowVisible());
    Engine::Transform* object = bank->transform().Find("Packs/pack");
    ASSERT_NE(object, nullptr);
    auto* pack = object->gameObject().GetComponent<UIBaseSpecialOfferPopup>();
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(pack->group, nullptr);
    EXPECT_GE(pack->group->alpha(), 1.0f);
    EXPECT_FALSE(pack->IsWindowCompletelyClosed());
    bool titled = false;
    for (const Engine::UI::Text* text : object->gameObject().GetComponentsInChildren<Engine::UI::Text>())
        titled = titled || (text->gameObject().name() == "Title" && !text->text().empty());
    EXPECT_TRUE(titled);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);

    ASSERT_TRUE(TestSupport::Press(object->gameObject(), "Close"));
    TestSupport::Step(1.0f / 60, 60);
    EXPECT_TRUE(pack->IsWindowCompletelyClosed());
}
