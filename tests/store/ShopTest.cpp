/*
 * Buys packs, opens chests and trades materials mostly through the shop's own buttons, then checks
 * the balance, the purchase file and the analytics log. Purchases are followed from the sheet to
 * the grant, including those that a closed game or a lost connection left undelivered. Several
 * tests restart the game before their last checks, so that what they see was saved and was not
 * granted again. The exchange tests set the market's level by hand, since a new account has no
 * exchange tab, and the last one does its sums on Trade without opening the shop.
 */
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "online/LoginManager.h"
#include "store/ExchangeManager.h"
#include "store/PurchaseManager.h"
#include "store/ShopManager.h"
#include "support/CastleTest.h"

namespace wk {
namespace {

using enum Resource::ResourceType;
using testing::HasSubstr;

class ShopTest : public CastleTest {
 protected:
  // Replaces the castle fixture's own SetUp: these tests start at the menu, with the castle view
  // not opened.
  void SetUp() override { EnterMenu(); }

  static ShopManager& shop() { return *ShopManager::instance; }
  static const ShopSetting& wares() { return DataManager::setting->shop; }
  static const Resource& balance() { return data().resources; }

  void OpenAt(ShopOpenPlacement placement) {
    menu().OpenShop(placement);
    game.Wait(1);
  }
  void Restart() {
    game.Wait(0.5);
    game.Restart();
    EnterMenu();
  }
  std::string Events() const { return ReadFileIfPresent(folder.Path() / "analytics.jsonl").value(); }
};

TEST_F(ShopTest, ACoinPackIsGrantedOnlyWhenConfirmedAndOnlyOnce) {
  Play("tap BuyCoinsButton\nwait 1\ntap Coins/Pack5/Buy\nwait 0.5");
  EXPECT_THAT(game.TextOf("PurchaseSheet"), testing::AllOf(HasSubstr("$49.99"), HasSubstr("No money is taken")));
  Play("tap PurchaseSheet/Cancel\nwait 0.5");
  EXPECT_EQ(balance().coins, 0);

  Play("tap Coins/Pack5/Buy\ntap PurchaseSheet/Accept");
  EXPECT_EQ(balance().coins, 1563);
  EXPECT_THAT(Events(), HasSubstr(R"("Buy_coins","parameters":{"amount":1563})"));
  // Shows both that the coins were saved and that the purchase is not delivered twice, which would
  // make 3126.
  Restart();
  EXPECT_EQ(balance().coins, 1563);
}

TEST_F(ShopTest, AnUnfinishedPurchaseWaitsForTheLoginAndAddsToTheBalance) {
  Give({.gold = 70, .coins = 5});
  game.Wait(0.5);
  game.Quit();
  // Written while the game is closed, so that the next start finds it as a leftover. The known
  // product adds 26 to the 5 coins; the unknown one must grant nothing and still leave the list.
  WriteFileAtomically(folder.Path() / "purchases.json", R"([{"productId":"coins_26","transactionId":"a"},
                                                            {"productId":"unknown","transactionId":"b"}])");
  game.Restart();
  EnterMenu();
  // A second start must find nothing left to deliver: 31 coins stay 31, where a repeated grant
  // would give 57.
  Restart();
  EXPECT_EQ(balance().coins, 31);
  EXPECT_EQ(balance().gold, 70);
  EXPECT_EQ(ReadFileIfPresent(folder.Path() / "purchases.json"), "[]");
}

TEST_F(ShopTest, APurchaseThatCannotBePostedIsDeliveredAtTheNextStart) {
  PurchaseManager::instance->BuyProductID("coins_53");
  // The connection fails while the sheet is still open, so the purchase is accepted with no way to
  // post it.
  LoginManager::instance->ConnectionError();
  game.Tap("PurchaseSheet/Accept");
  Restart();
  EXPECT_EQ(balance().coins, 53);
}

TEST_F(ShopTest, ADamagedPurchaseFileIsKeptAndNothingIsSold) {
  WriteFileAtomically(folder.Path() / "purchases.json", "[{");
  Restart();
  PurchaseManager::instance->BuyProductID("coins_26");
  game.Wait(0.5);
  EXPECT_FALSE(game.Sees("PurchaseSheet"));
  // The text must stay exactly as it was: neither the start nor the refused purchase may replace
  // it with a new list.
  EXPECT_EQ(ReadFileIfPresent(folder.Path() / "purchases.json"), "[{");
}

TEST_F(ShopTest, APackIsBoughtOnceAConfirmationAndNeverOnCredit) {
  const int price = wares().priceInCoins[1];
  // Fixes which material the offer sells, so that the iron check below has something definite to
  // look for.
  data().shopOfferResourceID = static_cast<int>(iron);
  Give({.coins = price - 1});
  OpenAt(ShopOpenPlacement::offers);
  Play("tap Offer/Pack1/Buy\nuntil \"Modal No Resource\"\ntap Accept\nwait 0.5");
  EXPECT_TRUE(shop().IsSelected(*shop().coinObject));

  // Together with the earlier price - 1 this makes twice the price. A second purchase would be
  // affordable, so only the guard against a repeated confirmation keeps one price in the balance.
  Give({.coins = price + 1});
  Play("tap OfferTab\ntap Offer/Pack1/Buy\ntap Accept");
  shop().ConfirmBuyItem();
  EXPECT_EQ(balance().coins, price);
  EXPECT_EQ(balance().iron, wares().materialCount.iron[1]);

  Play("wait 0.5\ntap MedalsTab\ntap Medals/Pack1/Buy");
  // Takes a coin away while the confirmation is open. The pack costs all that is left, so
  // accepting must look at the balance again and not rely on the check made at the first tap.
  Give({.coins = -1});
  Play("tap Accept\nwait 0.5");
  EXPECT_EQ(balance().talantMedal, 0);
  Give({.coins = 1});
  Play("tap Medals/Pack1/Buy\ntap Accept");
  Restart();
  EXPECT_EQ(balance().coins, 0);
  EXPECT_EQ(balance().talantMedal, wares().talantMedalAndDrawingCount[1]);
}

TEST_F(ShopTest, TheFreeChestCoolsDownAcrossRestartsAndThePremiumOneIsPaidFor) {
  Play("tap ShopButton\nwait 1\ntap Take");
  // The reward is in the balance as soon as the chest is opened, before TakeReward is tapped.
  EXPECT_NE(balance(), Resource{});
  EXPECT_TRUE(shop().ordinaryChest.effect->ActiveSelf());
  Play("tap TakeReward\nwait 1.5");
  EXPECT_FALSE(shop().ordinaryChest.effect->ActiveSelf());
  // Leaves ten seconds of slack: anything from 07:59:50 to 07:59:59 passes.
  EXPECT_THAT(game.TextOf("Countdown"), testing::StartsWith("07:59:5"));

  // The free chest may have held coins; they are removed so that the premium one is surely out of
  // reach.
  Give({.coins = -balance().coins});
  Play("tap PremiumChest/Buy\nuntil \"Modal No Resource\"\ntap Cancel\nwait 0.5");
  Give({.coins = wares().chestForCoinsPrice});
  Play("tap PremiumChest/Buy\ntap TakeReward");
  const Resource won = balance();  // NOLINT(performance-unnecessary-copy-initialization): it outlives this run
  EXPECT_LT(won.coins, wares().chestForCoinsPrice);

  game.Wait(0.5);
  game.Quit();
  // One minute short of the eight hours: time spent closed counts, yet the chest must not be ready
  // at once, only within the next 60 seconds.
  game.Skip(8 * 3600 - 60);
  game.Restart();
  EnterMenu();
  EXPECT_EQ(balance(), won);
  Play("tap ShopButton\nwait 1");
  EXPECT_FALSE(game.Sees("Take"));
  game.Until("Take", 60);
  EXPECT_TRUE(shop().ordinaryChest.effect->ActiveSelf());
}

TEST_F(ShopTest, TheTabsFollowTheStripAndTheExchangeNeedsTheMarket) {
  // Without a market the requested tab does not exist, so the shop falls back to the actions tab
  // and still clears the request.
  OpenAt(ShopOpenPlacement::exchanger);
  EXPECT_FALSE(game.Sees("ExchangeTab"));
  EXPECT_TRUE(shop().IsSelected(*shop().actionsObject));
  EXPECT_EQ(data().shopOpenPlacement, ShopOpenPlacement::none);

  shop().scrollRect->ScrollTo(shop().scrollRect->Range(), 1);
  game.Wait(1.5);
  EXPECT_TRUE(shop().shopTabs.back()->selected->ActiveSelf());
  EXPECT_FALSE(shop().shopTabs.front()->selected->ActiveSelf());
}

TEST_F(ShopTest, TheExchangeStepsByWholeUnitsAndTradesWhatTheMarketDealsIn) {
  // Levels count from 0, so this is a market already built, at its lowest level. It does not deal
  // in iron yet, hence the hidden button and the refused exchange.
  SetLevel(Building("market"), 0);
  Give({.gold = 20.5, .iron = 50});
  OpenAt(ShopOpenPlacement::exchanger);
  EXPECT_FALSE(game.Sees("Give/iron"));
  EXPECT_FALSE(Exchange({iron, gold}, 10));
  EXPECT_EQ(game.TextOf("Give/gold"), "20.5");
  EXPECT_EQ(game.TextOf("Get/gold"), "--");
  EXPECT_EQ(game.TextOf("Get/stone"), "1 : 0.1");
  EXPECT_EQ(game.TextOf("GiveSum"), "8");

  // One step is 8 gold for 1 unit, and 20.5 gold covers two steps: 16 for 2. The 4.5 left after
  // the trade is less than a step, so both sums drop to 0.
  Play("tap Exchange/plus\ntap Exchange/plus");
  EXPECT_EQ(game.TextOf("GiveSum") + ">" + game.TextOf("GetSum"), "16>2");
  game.Tap("DoExchange");
  EXPECT_EQ(game.TextOf("GiveSum") + ">" + game.TextOf("GetSum"), "0>0");
  EXPECT_THAT(Events(), HasSubstr("Use_exchanger"));

  // Wood was the material being bought. Giving it cannot also mean getting it, so the other side
  // moves to gold.
  game.Tap("Give/wood");
  EXPECT_EQ(ExchangeManager::instance->selectedGetRes, gold);
  Play("tap Exchange/plus\ntap DoExchange\ntap CoinsTab\nuntil Coins/Pack0");
  Restart();
  // 20.5 gold less 16 leaves 4.5, and the 2 wood sold back bring 4, which makes 8.5 with no wood
  // remaining.
  EXPECT_EQ(balance(), (Resource{.gold = 8.5, .iron = 50}));
}

TEST_F(ShopTest, AStudyThatEndsAtTheExchangeChangesItsRatesAtTheNextOpening) {
  SetLevel(Building("market"), 0);
  Give({.gold = 1000});
  OpenAt(ShopOpenPlacement::exchanger);
  ExchangeManager::instance->exchangeSlider->SetValue(1000);
  const std::string rate = game.TextOf("Get/wood");
  const float promised = std::stof(game.TextOf("GetSum"));

  // The research ends after the sum was shown but before the trade, which must still pay exactly
  // what was promised.
  for (const ScienceSetting* science : DataManager::setting->scienceCource) SetLevel(*science, 1);
  game.Tap("DoExchange");
  EXPECT_EQ(balance().wood, promised);

  // Leaving the tab and coming back is what makes the exchange take up the new rates.
  Play("tap CoinsTab\ntap ExchangeTab");
  EXPECT_NE(game.TextOf("Get/wood"), rate);
}

TEST_F(ShopTest, ResearchRaisesTheRatesButNoRoundTripGains) {
  const float plain = Trade(wood, gold).rate;
  for (const ScienceSetting* science : DataManager::setting->scienceCource) {
    // The last valid level, since levels are indexes into this list.
    SetLevel(*science, std::ssize(science->buildScienceLevels) - 1);
  }
  EXPECT_FLOAT_EQ(Trade(wood, gold).rate, plain * 1.44f);
  for (const ResourceType give : kMaterials) {
    for (const ResourceType get : kMaterials) {
      if (give == get) continue;
      const Trade there(give, get), back(get, give);
      // Trades every amount from the smallest step up to 299 there and back; rounding may lose
      // something but must never add to it.
      for (int count = there.Step(); count < 300; ++count) ASSERT_LE(back.Yield(there.Yield(count)), count);
      // Cost must be the least amount that yields 37: it is enough, and one unit less is not.
      EXPECT_GE(there.Yield(there.Cost(37)), 37);
      EXPECT_LT(there.Yield(there.Cost(37) - 1), 37);
    }
  }
}

}  // namespace
}  // namespace wk
