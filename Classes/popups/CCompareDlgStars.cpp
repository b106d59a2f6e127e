/*
 * Shows the result of a free play as up to three stars, a row of requests and the coins earned.
 * layOutStars builds the panel and names the star frame and the coin icon; setRoleInfoZy later
 * finds both by those names, so the layout has to come first. The stars, the ticks and the shakes
 * all start together as separate actions and are kept in step only by their delays. When the last
 * wait is over, the real number of coins appears and the buttons begin to act.
 */
#include "Classes/popups/CCompareDlg.h"

#include "Classes/guiTwo/MySpritel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"

#include <algorithm>
#include <array>

// Every place in this file is an offset from the middle of the parent.
namespace {

constexpr const char* kStarFrameName = "sanXing"; ///< "three stars"
constexpr const char* kCoinIconName = "jinbiTb";  ///< "coin icon"
constexpr int kOverCustomerZ = 100;
constexpr int kBurstZ = 10;
constexpr int kFirstCoinsShown = 10;
/// The requests are ticked off, and the coins shown, on this beat.
constexpr float kBeat = 0.25f;
// With three stars the final step comes after 3 + 4 beats, or 1.75 seconds; with none, after 1
// second.
constexpr int kBeatsBeforeStars = 4;

struct PanelPart {
    const char* file;
    Vec2 place;
    int z;
};

constexpr std::array<PanelPart, 6> kPanelParts{{
    {"ziyou/ziyoumoshi_jiesuan_2_1.png", {5, 170}, 0},
    {"ziyou/ziyoumoshi_jiesuan_2_2.png", {5, 170}, 0},
    {"ziyou/ziyoumoshi_jiesuan_2_3.png", {0, 0}, kOverCustomerZ},
    {"ziyou/ziyoumoshi_jiesuan_3_1.png", {5, 520}, kOverCustomerZ},
    {"ziyou/ziyoumoshi_jiesuan_3_2.png", {10, 525}, kOverCustomerZ},
    {"ziyou/ziyoumoshi_jiesuan_5_1.png", {5, 435}, kOverCustomerZ},
}};

struct Star {
    const char* file;
    float delay;
    Vec2 landing;
    Vec2 burst;
    float burstScale;
    bool cheered = false;
};

// The delays count from the start of the show. Each star lands 0.4 seconds after its delay, so the
// first lands at 1.55 seconds, and the last one brings the cheer.
constexpr std::array<Star, 3> kStars{{
    {"ziyou/ziyoumoshi_jiesuan_5_3.png", 1.15f, {-134, -23}, {-134, -15}, 0.75f},
    {"ziyou/ziyoumoshi_jiesuan_5_2.png", 1.45f, {0, 0}, {-3, 6}, 1},
    {"ziyou/ziyoumoshi_jiesuan_5_3.png", 1.85f, {134, -23}, {134, -15}, 0.75f, true},
}};

Sprite* addPart(Node* parent, const std::string& file, Vec2 place, int z = kOverCustomerZ) {
    return addSprite(parent, file, perVec2Center(parent) + place, z);
}

// Wraps a sound as an action, so that it can take its turn in a sequence.
Action playing(const char* sound) {
    return act::call([sound] { vkt_PlayEffect(sound); });
}

void addBurst(const char* plist, Node* parent, Vec2 place, int z, float scale = 1) {
    // The z is set only when add_particle gave back a node.
    if (Particles* burst = add_particle(plist, parent, perVec2Center(parent) + place, scale))
        burst->setZ(z);
}

/// The star comes from far in front of the screen. Sparks announce it, and the panel shakes when it lands.
void flyStarIn(Node* panel, Node* frame, const Star& star) {
    constexpr float kFlightSeconds = 0.4f;
    constexpr float kSparkLead = 0.6f;
    constexpr float kJoltSeconds = 0.04f;

    // Starts far outside the frame at 40 times its size, and shrinks to its normal size during the
    // flight.
    Sprite* sprite = addPart(frame, star.file, {-3000, -6000}, 0);
    sprite->setScale(40);
    const Action flight = act::together(
        {act::moveTo(kFlightSeconds, perVec2Center(frame) + star.landing), act::scaleTo(kFlightSeconds, 1.0f)});
    // The sparks become a child of the star that has landed, at z -1 and so behind it.
    const Action glitter = act::call([](Node* landed) { addBurst("xingxing/xingxing.plist", landed, {0, 0}, -1); });
    // Stays an empty action for a star without a cheer.
    const Action cheer = star.cheered ? act::sequence({act::wait(kBeat), playing(kCheerSound)}) : Action();
    sprite->run(act::sequence({act::wait(star.delay), flight, playing("music/star.wav"), glitter, cheer}));

    const Action sparks = act::call(
        [frame, star] { addBurst("xingxing/xingxing_2.plist", frame, star.burst, kBurstZ, star.burstScale); });
    // Runs beside the star's own sequence and has to meet it. For the first star the sparks start
    // at 1.15 + 0.4 - 0.6 = 0.95 seconds and the shake 0.6 later, at 1.55, just as it lands. The
    // three moves add up to zero, so the panel ends where it began.
    panel->run(act::sequence({act::wait(star.delay + kFlightSeconds - kSparkLead), sparks, sparks,
                              act::wait(kSparkLead), act::moveBy(kJoltSeconds, {6, 7}),
                              act::moveBy(kJoltSeconds, {-8, -12}), act::moveBy(kJoltSeconds, {2, 5})}));
}

void addStars(Node* panel, int count) {
    Node* frame = panel->child(kStarFrameName);
    if (!frame)
        return;
    // The count can exceed the number of stars, because setRoleInfoZy counts four flags.
    for (int index = 0; index < std::min<int>(count, kStars.size()); ++index)
        flyStarIn(panel, frame, kStars[index]);

    constexpr int kTaskDone = -1;
    auto& progress = CGlobalData::getInstance();
    // Three stars move the stored task count up by one. At -1 it is left alone, since adding one
    // would turn the end mark back into a running count of 0.
    if (count >= std::ssize(kStars) && progress.getRwSanxing() != kTaskDone)
        progress.setRwSanxing(progress.getRwSanxing() + 1);
}

/// A request that was met gets its tick on the given beat; a missed one only nods.
void addRequest(Node* panel, Sprite* picture, float x, bool met, float beats) {
    panel->add(picture, kOverCustomerZ)->setPosition(perVec2Center(panel) + Vec2(x, -158));
    // The backing lies at z -1, behind the request's picture.
    addCentered(picture, vkt_CreateSprite("daoju/renwu_dj_0.png"), -1);
    Sprite* mark = addSprite(picture, "daoju/ziyoujiemian_1_5.png", perVec2(0.8f, 0.8f, picture));
    // Hidden from the start. Only a met request fades it in, at double size, and shrinks it over
    // one beat; for a missed one it stays invisible.
    mark->setOpacity(0);
    const Action delay = act::wait(beats * kBeat);
    if (met)
        mark->run(act::sequence(
            {delay, act::fadeIn(0), act::scaleTo(0, 2.0f), playing("music/dagou.mp3"), act::scaleTo(kBeat, 1.0f)}));
    else
        picture->run(act::sequence(
            {delay, playing("music/budagou.wav"), act::scaleTo(kBeat / 2, 1.2f), act::scaleTo(kBeat / 2, 1.0f)}));
}

void addRequests(Node* panel, const StarResult& result) {
    const bool dyeAsked = result.dyeColour != 0;
    // Three pictures stand at -130, 0 and 130, two at -85 and 85.
    const float spread = dyeAsked ? 130 : 85;
    addRequest(panel, vkt_CreateSprite(format("daoju/renwu_dj_%d.png", result.firstTask)), -spread, result.firstMet, 1);
    if (dyeAsked) {
        Sprite* bottle = dye::createTintedSprite(kDyePicture, {hairColorAt(result.dyeColour)});
        addCentered(bottle, vkt_CreateSprite(kDyeBottlePicture));
        addRequest(panel, bottle, 0, result.dyeMet, 2);
    }
    // Keeps its third beat even when no dye was asked for, so the second beat then passes in
    // silence. All three fall within 0.75 seconds, before the first star sets off.
    addRequest(panel, vkt_CreateSprite(format("daoju/renwu_ts_%d.png", result.thirdTask)), spread, result.thirdMet, 3);
}

} // namespace

void CCompareDlg::layOutStars() {
    Node* panel = initPanel("ziyou/ziyoumoshi_jiesuan_1.png");
    panel->setY(panel->position().y - 100);
    for (const PanelPart& part : kPanelParts)
        addPart(panel, part.file, part.place, part.z);
    addPart(panel, "ziyou/ziyoumoshi_jiesuan_5_4.png", {5, 500})->setName(kStarFrameName);

    Sprite* coin = addPart(panel, kCoinPicture, {30, -257});
    coin->setName(kCoinIconName);
    addSprite(coin, "ziyoumoshi_jiesuan_6_1.png", perVec2(0, 0.5f, coin) - Vec2(20, 0))->setAnchor({1, 0.5f});

    // These buttons are neither stored nor disabled. Taps before the end of the show are turned
    // away by beginLeaving.
    const auto addWayOn = [panel](const char* caption, float x, SpriteButton::Click click) {
        const Vec2 position = perVec2Center(panel) + Vec2(x, -355);
        addCentered(addButton(panel, "ziyou/ziyoumoshi_jiesuan_4_1.png", position, std::move(click), kOverCustomerZ),
                    vkt_CreateSprite(caption));
    };
    addWayOn("ziyoumoshi_jiesuan_4_2.png", -135, [this] { onHomeButton(); });
    addWayOn("ziyoumoshi_jiesuan_4_3.png", 140, [this] { onNextButton(); });
}

void CCompareDlg::setRoleInfoZy(const CRole* player, const StarResult& result, const ClipSlots* clipNumbers,
                                const ClipSlots* clipLevels) {
    Node* panel = getBackground();
    addCustomerCopy(panel, player, clipNumbers, clipLevels, perVec2Center(panel) + Vec2(5, 265), 0.6f);

    // A request that was never made counts as met.
    const std::array earned{result.firstMet, result.dyeMet, result.thirdMet, result.dyeColour == 0};
    const auto stars = static_cast<int>(std::ranges::count(earned, true));
    addStars(panel, stars);
    addRequests(panel, result);

    Label* coins = nullptr;
    // The label first shows kFirstCoinsShown and carries the real amount as its tag, which the
    // final step writes into the text.
    if (Node* icon = panel->child(kCoinIconName)) {
        coins = addNumberFrom(icon, kAmountDigits, kFirstCoinsShown, perVec2(1.1f, 0.5f, icon));
        coins->setName("lb");
        coins->setTag(result.coins);
    }
    const auto finish = [this, coins] {
        if (coins)
            coins->setText(toStr(coins->tag()));
        enableClickBtn();
    };
    // The wait grows by one beat for each star.
    panel->run(act::sequence({act::wait(static_cast<float>(stars + kBeatsBeforeStars) * kBeat), act::call(finish)}));
}
