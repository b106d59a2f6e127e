/*
 * Plays the salon's side features through touches and direct calls: saved hairstyles, photos,
 * customer requests, boosts and the test scene. The saved-look tests share one trick: every look
 * wears a different accessory, so the accessory on the preview tells which look is shown. Most
 * free-play tests enter through openSidePanel(), which fills the slots before the panel is built
 * and ends the wash before its buttons are used. The rest work on the store, the request draw or
 * the customer directly.
 */
#include "tests/salon/SalonTest.h"

#include "Classes/mycode/Tools.h"
#include "Classes/popups/CCompareDlg.h"
#include "Classes/salon/CTestScene.h"
#include "Classes/salon/Hairdressing.h"
#include "Classes/salon/RequestPanel.h"
#include "Classes/salon/SavedHairstylesDialog.h"

namespace {

class Extras : public SalonTest {
protected:
    /// Each saved look is told by its accessory: the slot + 1.
    void saveLooks(int count) {
        for (int slot = 0; slot < count; ++slot) {
            HairstyleRecord look = HairstyleRecord::preset(slot);
            look.accessory = slot + 1;
            saveHairstyle(look.toText());
        }
    }
    // The save button must not exist until the wash is over, which is checked between building the
    // panel and skipping the wash.
    void openSidePanel(int savedLooks) {
        open("salon-free");
        saveLooks(savedLooks);
        salon().createDaoju();
        EXPECT_FALSE(find("baocunfx"));
        skipWash();
    }
    void press(std::string_view button) {
        tap(button);
        wait(0.6f);
    }
    int lookShown() const { return find<SavedHairstylesDialog>("fxbackLayer")->preview().getShiPinIndex(); }
};

TEST_F(Extras, HairstylesAreSavedBrowsedAndDeleted) {
    openSidePanel(2);
    // The look on her head gets accessory 9, which no slot has, so the newly saved one can be told
    // from looks 1 and 2.
    customer().setShiPin(9);
    press("baocunfx");
    EXPECT_EQ(lookShown(), 9);
    EXPECT_TRUE(find("ziyoujiemian_1_6_3.png"));

    drag({windowCenter(), windowCenter() + Vec2(60, 0)});
    wait(0.6f);
    EXPECT_EQ(lookShown(), 1) << "after the last comes the first";

    tap("tankuang_faxingliebiao_3_1.png");
    press("tankuang_faxingliebiao_3_1.png");
    EXPECT_EQ(savedHairstyleCount(), 2) << "a tap through the cover deletes no second one";
    EXPECT_EQ(lookShown(), 9);
    // Look 9 was saved behind two others and is still there, so it has moved up and left the last
    // slot empty.
    EXPECT_EQ(store().getString(savedHairstyleKey(2)), "");
    press("tankuang_faxingliebiao_6.png[1]");
    EXPECT_EQ(lookShown(), 2);

    // Deleting the last two looks closes the dialog and takes the counter with it.
    press("tankuang_faxingliebiao_3_1.png");
    press("tankuang_faxingliebiao_3_1.png");
    EXPECT_FALSE(find("fxbackLayer") || find("baocunfxNum") || find("huanFxLayer"));
}

TEST_F(Extras, TheSeventhHairstyleIsRefused) {
    openSidePanel(kMaxSavedHairstyles);
    press("baocunfx");
    EXPECT_EQ(lookShown(), 1);
    EXPECT_FALSE(store().contains(savedHairstyleKey(kMaxSavedHairstyles)));
    EXPECT_THAT(playedEffects(), testing::Contains(kErrorSound));
}

TEST_F(Extras, TheSidePanelTakesOnePhotoAtATime) {
    openSidePanel(0);
    tap("paizhao");
    // The finger goes down on the button before the photo view is up and lifts after it, which
    // must not take a second photo.
    down(get("paizhao").windowBounds().center());
    waitFor("CPhotoView");
    up();
    wait(1.5f);
    EXPECT_EQ(findNodes("CPhotoView").size(), 1u);
}

TEST_F(Extras, EmptySlotsArePassedOverInBothDirections) {
    startFreePlay();
    saveLooks(3);
    // Both "0" and an empty string count as an empty slot. From slot 1, going back reaches slot 0
    // directly, and going on passes slot 2 and wraps round to slot 0.
    store().setString(savedHairstyleKey(1), "0");
    store().setString(savedHairstyleKey(2), "");
    for (const Browse direction : {Browse::Previous, Browse::Next}) {
        customer().clearShiPin();
        huanyuanFx(direction, 1, customer());
        EXPECT_EQ(customer().getShiPinIndex(), 1);
    }
    // With no look left to find, the customer keeps what she wears.
    store().setString(savedHairstyleKey(0), "");
    customer().setShiPin(5);
    huanyuanFx(Browse::Next, 0, customer());
    EXPECT_EQ(customer().getShiPinIndex(), 5);
}

TEST_F(Extras, NoRequestAsksForWhatSheHasAlready) {
    open("empty");
    std::vector<Rgb>& table = progress().getAllHairColors();
    // The first two colours become equal, so the colour she has also stands at index 0. The draws
    // are random, hence the fifty rounds.
    table[0] = table[1];
    for (int draws = 0; draws < 50; ++draws) {
        EXPECT_EQ(Requests::draw(7, 2, table[1]).colorIndex, 0) << "every colour on offer is her own";
        EXPECT_EQ(Requests::draw(8, 2, table[1]).colorIndex, 2);
        EXPECT_EQ(Requests::draw(1, kMinHairLength, table[1]).cut, Request::Longer);
    }
}

TEST_F(Extras, AFreePlayIsPaidByTheRequestsThatAreMet) {
    store().setInt(kLevelKey, 1);
    openSidePanel(0);
    const Requests asked = find<RequestPanel>("daoju")->requests();
    // The request must be unmet at first, or the haircut below would prove nothing.
    EXPECT_FALSE(salon().panduanCd(asked.cut));
    (asked.cut == Request::Longer ? growHair : cutHair)(*customer().getHairLeft());
    progress().setGouMai(2);

    auto* result = make<CCompareDlg>();
    salon().zyjiesuan(*result);
    result->show();
    wait(5);
    EXPECT_EQ(progress().getCurGold(), 5080);
    EXPECT_EQ(progress().getGouMai(), 0);
}

TEST_F(Extras, BoostsAreShownAndPaid) {
    startLevelPlay();
    // The first call brings the coin boost; the second must add neither another coin boost nor an
    // experience one.
    salon().usePropDlgCallBack(1, 1);
    salon().usePropDlgCallBack(5, 0);
    EXPECT_EQ(findNodes("coinProp").size(), 1u);
    EXPECT_EQ(get("coinNumLabel").text(), "+100%");
    EXPECT_FALSE(find("expProp"));

    finish();
    const int reward = find<CCompareDlg>("dCCompareDlg")->getAddgold();
    wait(10);
    // The dialog's figure is the reward without the boost, so +100% pays it twice.
    EXPECT_EQ(progress().getCurGold(), 5000 + 2 * reward);
}

TEST_F(Extras, TheTestSceneLeadsBackToTheSplash) {
    open("empty");
    show(make<CTestScene>());
    wait(6);
    scene<CTestScene>()->onkeyBack();
    waitFor("CHomeView");
}

} // namespace
