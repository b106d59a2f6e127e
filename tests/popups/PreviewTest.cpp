/*
 * Checks the dialogs that show a customer, and the loading cover. One preview borrows the node
 * itself and must hand it back through a callback, once and unchanged; the other shows a copy that
 * disappears with it. The cover must report its end once and hold back touches until then.
 */
#include "tests/popups/PopupTest.h"

#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/CShowTargetDlg.h"
#include "Classes/popups/CTargetRoleShow.h"
#include "Classes/popups/LoadingDlg.h"

namespace {

class PreviewTest : public PopupTest {
protected:
    PreviewTest() : m_target(scene()->add(makeStyledCustomer(3, 1), 7)) {
        m_target->setScale(0.28f);
        m_target->setPosition(100, 900);
    }

    void preview(float autoClose) {
        // An autoClose of 0 means no closing by itself. The callback is set after shown has waited
        // 0.3 seconds, so a shorter time could run out before it is in place.
        shown(CShowTargetDlg::create(m_target, autoClose))->m_returnRoleCall = [this](Node* borrowed) {
            scene()->add(borrowed);
            ++m_returns;
        };
    }

    CRole* m_target;
    int m_returns = 0;
};

TEST_F(PreviewTest, StaysUntilClosedAndHandsTheTargetBackAsItWas) {
    preview(0);
    wait(5);
    EXPECT_FLOAT_EQ(m_target->scale(), 0.6f);
    tap("guanbi.png");
    EXPECT_FALSE(sees("CShowTargetDlg"));
    EXPECT_EQ(m_returns, 1);
    EXPECT_FLOAT_EQ(m_target->scale(), 0.28f);
    EXPECT_EQ(m_target->position(), Vec2(100, 900));
    // The callback adds the target without naming a z, so the 7 must have survived the loan.
    EXPECT_EQ(m_target->z(), 7);
}

TEST_F(PreviewTest, ClosingByItselfRestoresAnAccessoryThatIsBeingHidden) {
    preview(1);
    // The finger stays down past the end of the dialog: the accessory has to return without a
    // release, and the late release must not hand the target back twice.
    down(visibleCenter(get("yiwang_1_5.png")));
    wait(0.2f);
    EXPECT_EQ(m_target->getshiPin()->opacity(), 0);
    waitUntilGone("CShowTargetDlg");
    wait(0.2f);
    EXPECT_EQ(m_target->getshiPin()->opacity(), 255);
    up();
    EXPECT_EQ(m_returns, 1);
}

TEST_F(PreviewTest, ACopyGoesWithItsDialog) {
    shown<CTargetRoleShow>()->setTargetRole(m_target, nullptr, nullptr);
    EXPECT_EQ(find<CRole>("CTargetRoleShow>CRole")->getShiPinIndex(), 1);
    tap("mf_bt_1.png");
    waitUntilGone("CTargetRoleShow");
    EXPECT_THAT(findNodes("CRole"), testing::ElementsAre(m_target));
}

TEST_F(PopupTest, TheLoadingCoverLoadsWhatThereIsAndReportsOnce) {
    allowMissing("nowhere.png");
    // An empty list must end too, and a missing file between two real ones must not keep
    // guanbi.png from loading.
    for (const TexturePreloadList& list : {TexturePreloadList{}, {"adSp.png", "nowhere.png", "guanbi.png"}}) {
        int ends = 0;
        scene()->add(LoadingDlg::create(list))->setLoadResCallBack([&ends] { ++ends; });
        EXPECT_TRUE(sees("l_bg_1.jpg"));
        wait(1);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(sees("LoadingDlg"));
    }
    EXPECT_TRUE(textures().find("guanbi.png"));
}

TEST_F(PopupTest, NoTouchGetsThroughTheLoadingCoverUntilItIsDone) {
    int taps = 0;
    addTouchSprite(scene(), "guanbi.png", windowCenter(), [&taps] { ++taps; });
    // Thirty entries keep the cover up while the first tap is made.
    scene()->add(LoadingDlg::create(TexturePreloadList(30, "adSp.png")));
    tap(windowCenter());
    EXPECT_EQ(taps, 0);
    waitUntilGone("LoadingDlg");
    tap(windowCenter());
    EXPECT_EQ(taps, 1);
}

} // namespace
