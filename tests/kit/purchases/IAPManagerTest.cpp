/*
 * Plays the store's side of purchases and restores through a scripted store and notes which
 * callbacks the manager runs. A test starts the manager, hands it callbacks, then reports payments
 * or failures in the order it wants to examine. The amounts of money are tested apart from that,
 * as plain text conversion.
 */
#include "kit/purchases/IAPManager.h"

#include "support/EngineTest.h"
#include "support/ScriptedSdks.h"

namespace Mox::IAP {
namespace {

using namespace testing;

class IAPManagerTest : public Testing::EngineTest {
protected:
    static IAPManager& Iap() { return *IAPManager::Instance(); }

    void Start() {
        Iap().InitIAP(false, {}, {}, {});
        Store.FinishStart();
    }
    auto Note(const std::string& what) {
        return [=, this](const auto&...) { Heard.push_back(what); };
    }
    // The report names no product, so the callback is found without one. The payment is left
    // pending.
    void ReportPayment() { EXPECT_EQ(Store.Listener->OnStorePurchase({}), PurchaseProcessingResult::Pending); }

    Testing::ScriptedStore& Store = Testing::ScriptedStore::Install();
    std::vector<std::string> Heard;
};

TEST_F(IAPManagerTest, EachCallbackIsUsedOnceAndMayStartTheNextPurchase) {
    Iap().OnPurchase("a", Note("early paid"), Note("early failed"));
    Start();
    // The manager must let go of a's callback before running it, or b's, set from inside, would be
    // lost.
    Iap().OnPurchase(
        "a", [&](const Product&) { Iap().OnPurchase("b", Note("b paid"), Note("b failed")); }, Note("a failed"));
    for (int count = 0; count < 3; ++count)
        ReportPayment();
    // Paying for b used up only its success callback. The first failure still reaches "b failed",
    // the second finds nothing.
    for (int count = 0; count < 2; ++count)
        Store.Listener->OnStorePurchaseFailed({}, {});
    EXPECT_THAT(Heard, ElementsAre("early failed", "b paid", "b failed"));
}

TEST_F(IAPManagerTest, ARestoreKeepsItsCallbackUntilItSucceeds) {
    Start();
    for (const bool succeeds : {true, false}) {
        Iap().RestorePurchase(Note(succeeds ? "after success" : "after failure"));
        // Taking the function out leaves OnRestored empty, so the last check can tell that another
        // store is not asked to restore.
        std::exchange(Store.OnRestored, {})(succeeds, "");
        ReportPayment();
    }
    Store.InUse = AppStore::Other;
    Iap().RestorePurchase(Note("other store"));
    ReportPayment();
    EXPECT_FALSE(Store.OnRestored);
    EXPECT_THAT(Heard, ElementsAre("after failure"));
}

TEST(Money, IsExact) {
    for (const auto& [text, written] : std::initializer_list<std::pair<const char*, const char*>>{
             {"4.99", "4.99"}, {"1200", "1200"}, {"10.50", "10.5"}, {"0", "0"}, {"0.000001", "0.000001"}})
        EXPECT_EQ(Money::Parse(text).value().ToString(), written);
    // Six decimals are the limit, and twenty nines exceed a 64-bit integer.
    for (const char* text : {"", "4,99", "-1", "1.2.3", ".5", "0.0000001", "99999999999999999999"})
        EXPECT_FALSE(Money::Parse(text)) << text;
}

}
}
