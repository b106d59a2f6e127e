/*
 * Holds what the coin and diamond dialogs share, and opens the one that fits a currency.
 * `m_currency` selects the pictures and the balance throughout. A derived constructor has to call
 * `addBalanceBar` before `showBalance` or `showAni` can be used, because the counter is null until
 * then. For a reward the caller credits the amount first and then starts `showAni`, which updates
 * the counter at its end.
 */
#include "Classes/shop/CurrencyDialog.h"

#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/shop/AddGoldRukouDialog.h"
#include "Classes/shop/AddZsDialog.h"
#include "Classes/shop/CurrencyPictures.h"

#include <array>

namespace {

constexpr int kFlyInBlockerZ = 3001;
constexpr int kFlyInZ = 10;
constexpr float kSparkSeconds = 1;
constexpr float kIconStagger = 0.08f;
constexpr std::array kIconOffsets{Vec2(0, 15), Vec2(13, 0), Vec2(0, 0), Vec2(-14, 0), Vec2(0, -12)};

// The glow removes itself after 0.15 + 0.4 = 0.55 seconds. The sparks are optional: if there are
// none to add, the glow plays alone.
void addGlow(Node& panel, Vec2 position) {
    Sprite* glow = addSprite(&panel, "duihuan/showWaiGuang.png", position, kFlyInZ);
    glow->setScale(1.1f);
    glow->run(act::sequence({act::scaleTo(0.15f, 0.98f), act::together({act::scaleTo(0.4f, 1.2f), act::fadeOut(0.4f)}),
                             act::removeSelf()}));
    if (Particles* sparks = panel.add(Particles::load("duihuan/particle_texture.plist"), kFlyInZ + 1)) {
        sparks->setPosition(position);
        sparks->run(act::sequence({act::wait(kSparkSeconds), act::removeSelf()}));
    }
}

} // namespace

void openCurrencyDialog(Currency currency, Node* parent, Callback onHide) {
    CurrencyDialog* dialog = nullptr;
    if (currency == Currency::Diamonds)
        dialog = make<AddZsDialog>();
    else
        dialog = make<AddGoldRukouDialog>();
    dialog->setHideCall(std::move(onHide));
    dialog->show(parent);
}

CurrencyDialog::CurrencyDialog(Currency currency, const char* panelPicture, Vec2 closeAt)
    : ShopDialog(panelPicture, {0, -55}, closeAt), m_currency(currency) {}

void CurrencyDialog::addBalanceBar(float height) {
    Sprite* bar = addPicture("duihuan/tankuang_goumai_1_13.png", 0, height);
    addSprite(bar, picturesOf(m_currency).dialogIcon, perVec2(0.05f, 0.5f, bar));
    m_counter = bar->add(createDigitLabel(picturesOf(m_currency).digits, balanceOf(m_currency)));
    m_counter->setPosition(perVec2(0.55f, 0.5f, bar));
}

Node* CurrencyDialog::addOfferRow(float height, const OfferPictures& pictures, int amount) {
    Sprite* bar = addPicture("duihuan/zs/tankuang_goumai_1_9.png", 0, height);
    const Vec2 middle = perVec2Center(bar);
    addSprite(bar, "duihuan/zs/tankuang_goumai_1_2.png", middle + Vec2(-190, -3));
    addSprite(bar, pictures.goods, middle + Vec2(-190, pictures.goodsHeight));
    addAmountBeside(*addSprite(bar, pictures.timesSign, middle + Vec2(-110, 0)), picturesOf(m_currency).digits, amount,
                    5);
    return bar;
}

void CurrencyDialog::showBalance() {
    m_counter->setText(toStr(balanceOf(m_currency)));
}

// Only the close button runs the hide call. A dialog that hides itself for another reason has to
// run it or pass it on.
void CurrencyDialog::onCloseButton() {
    m_hideCall();
    hide();
}

// Touches stay blocked until `complete` runs, so each path through this method must run it once.
void CurrencyDialog::showAni(Vec2 from, Vec2 mid, Vec2 to, bool many, Node& panel) {
    addTouchBlocker(this, kSpLayerName, kFlyInBlockerZ);
    const Action complete = act::call([this] {
        removeTouchBlocker(this, kSpLayerName);
        showBalance();
    });
    addGlow(panel, from);
    if (!many) {
        // Without icons the panel itself waits for as long as the sparks last.
        panel.run(act::sequence({act::wait(kSparkSeconds), complete}));
        return;
    }
    // All icons grow together, but each leaves 0.08 seconds after the one before it. The last
    // lands after 0.25 + 4 * 0.08 + 0.5 = 1.07 seconds and alone carries `complete`, so the
    // counter changes once, when all have arrived.
    for (std::size_t i = 0; i < kIconOffsets.size(); ++i) {
        Sprite* icon = addSprite(&panel, picturesOf(m_currency).flyingIcon, mid + kIconOffsets.at(i), kFlyInZ);
        icon->setScale(0.01f);
        icon->run(act::sequence({act::scaleTo(0.25f, 1), act::wait(kIconStagger * static_cast<float>(i)),
                                 act::moveTo(0.5f, to), i + 1 == kIconOffsets.size() ? complete : Action(),
                                 act::removeSelf()}));
    }
}
