/*
 * Looks after whatever depends on the clock, together with the rating prompt, the props and the
 * best scores. The daily refresh compares local calendar dates, while the timers store the second
 * at which something falls due and are restarted by writing now plus a duration. The refresh
 * records the day it has handled, so it can be called any number of times a day. It also resets
 * some of the state that other methods here build up, such as the day's video count and the
 * prompt's state.
 */
#include "Classes/progress/CGlobalData.h"

#include "Classes/mycode/Text.h"
#include "Classes/progress/StoredNumber.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kVideoPauseSeconds = 1800;
constexpr int kNewPlayerDays = 15;
constexpr int kDailyCustomerProps = 3;
constexpr int kCustomersBeforeRating = 4;
constexpr int kCoinPropType = 2;
constexpr int kCustomerPropType = 3;

/// A moment in seconds since 1970; 0 until it is first set.
struct StoredTime {
    std::string_view key;

    int get() const { return store().getInt(key); }
    // The comparison is strict, so a timer set to this very second is still running.
    bool passed() const { return get() == 0 || get() < wallTime(); }
    void setFromNow(int seconds) const {
        const auto latest = std::numeric_limits<int>::max();
        // The clamp works on time_t before the cast narrows it, so a late clock yields the largest
        // int instead of a wrapped one. A negative moment becomes 0, which passed() takes as due.
        store().setInt(key, static_cast<int>(std::clamp<std::time_t>(wallTime() + seconds, 0, latest)));
    }
};

constexpr StoredTime kNewPlayerEnd{"xinTaoTime"};
constexpr StoredTime kNextFreeSpin{"login24Time"};
constexpr StoredTime kNextVideo{"vedioPlayTime"};
constexpr StoredTime kNextReward{"refrenchRewardTime"};
constexpr std::string_view kRefreshDayKey = "refrenchRewardTimeRw";

constexpr StoredNumber kDayPopupShown{"SongSg", 1};
constexpr StoredNumber kNewPlayerMark{"XinTao", 1};
constexpr StoredNumber kNextGiftDay{"XinTaoNum", 1};
constexpr StoredNumber kGiftClaimable{"XinTaoLingqu", 1};
constexpr StoredNumber kVideosToday{"ShipingNum"};
constexpr StoredNumber kSpinWaiting{"MfCj"};
constexpr StoredNumber kRatingState{"PfKy", kRatingNotDue};
constexpr StoredNumber kRated{"PfWc"};
constexpr StoredNumber kCustomersCounted{"PfCs"};
constexpr StoredNumber kExperienceProps{"curExpPropNum"};
constexpr StoredNumber kCoinProps{"curCoinPropNum"};
constexpr StoredNumber kCustomerProps{"refrenchRolePropNum"};

/// Year, month and day, so that dates compare as lists do.
std::vector<int> today() {
    const std::tm now = localTime();
    // std::tm counts years from 1900 and months from 0: a tm_year of 130 becomes 2030, and a
    // tm_mon of 0 becomes 1.
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

std::string bestScoreKey(int game) {
    return format("bestScore_%d", game);
}

} // namespace

void CGlobalData::gainRefrenchRewardRw() {
    // Stands before the date check because it happens once per player, not once per day. Moving
    // the mark to 2 keeps later refreshes from extending the fifteen days.
    if (getXinTao() == 1) {
        setXinTao(2);
        kNewPlayerEnd.setFromNow(kNewPlayerDays * kSecondsPerDay);
    }
    const std::vector<int> date = today();
    // Also returns when the stored day lies ahead, so setting the clock back brings no second
    // refresh.
    if (date <= parseIntegersPadded(store().getString(kRefreshDayKey), '_', date.size()))
        return;
    // Adds to what is left: 2 props become 5. Days without a refresh are not made up for, so a
    // week away still brings 3.
    setRefrenchRolePropNum(getRefrenchRolePropNum() + kDailyCustomerProps);
    setSongSg(0);
    setXinTaoLingqu(1);
    store().setString(kRefreshDayKey, joinIntegers(date, '_'));
    // Until the player has rated, a new day takes a due or handled prompt back to not due. The
    // customer count stays, so once it has reached 4 the next finished customer makes the prompt
    // due again.
    if (getPfWc() == 0)
        setPfKy(kRatingNotDue);
    setShipingNum(0);
}

int CGlobalData::getXinTaoTime() const {
    // The division drops the fraction: 36 hours left give 1, and the last 24 hours give 0. The
    // result is still 0 during the first day after the end and negative from then on. The cap
    // matters when the clock has been set back.
    return std::min(static_cast<int>((kNewPlayerEnd.get() - wallTime()) / kSecondsPerDay), kNewPlayerDays);
}

int CGlobalData::getSongSg() const {
    return kDayPopupShown.get();
}

void CGlobalData::setSongSg(int shown) {
    kDayPopupShown.set(shown);
}

int CGlobalData::getXinTao() const {
    return kNewPlayerMark.get();
}

void CGlobalData::setXinTao(int mark) {
    kNewPlayerMark.set(mark);
}

int CGlobalData::getXinTaoNum() const {
    return kNextGiftDay.get();
}

void CGlobalData::setXinTaoNum(int day) {
    kNextGiftDay.set(day);
}

int CGlobalData::getXinTaoLingqu() const {
    return kGiftClaimable.get();
}

void CGlobalData::setXinTaoLingqu(int claimable) {
    kGiftClaimable.set(claimable);
}

int CGlobalData::getShipingNum() const {
    return kVideosToday.get();
}

void CGlobalData::setShipingNum(int count) {
    kVideosToday.set(count);
}

int CGlobalData::getMfCj() const {
    return kSpinWaiting.get();
}

void CGlobalData::setMfCj(int waiting) {
    kSpinWaiting.set(waiting);
}

bool CGlobalData::canTurnTableFree() const {
    return kNextFreeSpin.passed();
}

int CGlobalData::getTurnTableFreeTime() const {
    return kNextFreeSpin.get();
}

void CGlobalData::updateTurnTabelFreeTime() {
    kNextFreeSpin.setFromNow(kSecondsPerDay);
}

void CGlobalData::subeTurnTabelFreeTimeOncce() {
    // A moment a full day back satisfies passed() at once, whereas the present second would not
    // yet.
    kNextFreeSpin.setFromNow(-kSecondsPerDay);
}

bool CGlobalData::canPlayVedio() const {
    return kNextVideo.passed();
}

int CGlobalData::getPlayVedioAdTime() const {
    return kNextVideo.get();
}

void CGlobalData::updatePlayVedioAdTime() {
    kNextVideo.setFromNow(kVideoPauseSeconds);
}

void CGlobalData::gainRefrenchReward() {
    // An unset timer reads as 0 and so starts on the first call. While it runs, further calls
    // leave it alone.
    if (kNextReward.get() <= wallTime())
        kNextReward.setFromNow(kSecondsPerDay);
}

int CGlobalData::getPfKy() const {
    return kRatingState.get();
}

void CGlobalData::setPfKy(int state) {
    kRatingState.set(state);
}

int CGlobalData::getPfWc() const {
    return kRated.get();
}

void CGlobalData::setPfWc(int rated) {
    kRated.set(rated);
}

int CGlobalData::getPfCs() const {
    return kCustomersCounted.get();
}

void CGlobalData::setPfCs(int count) {
    kCustomersCounted.set(count);
}

void CGlobalData::countFinishedCustomer() {
    if (getPfWc() != 0)
        return;
    // Customers one to four raise the count to 4, where it stays. From the fifth on, the state
    // alone decides, and a handled prompt is left as it is until the daily refresh resets it.
    if (getPfCs() < kCustomersBeforeRating)
        setPfCs(getPfCs() + 1);
    else if (getPfKy() == kRatingNotDue)
        setPfKy(kRatingDue);
}

int CGlobalData::getCurExpPropNum() const {
    return kExperienceProps.get();
}

void CGlobalData::setCurExpPropNum(int count) {
    kExperienceProps.set(std::max(count, 0));
}

int CGlobalData::getCurCoinPropNum() const {
    return kCoinProps.get();
}

void CGlobalData::setCurCoinPropNum(int count) {
    kCoinProps.set(std::max(count, 0));
}

int CGlobalData::getRefrenchRolePropNum() const {
    return kCustomerProps.get();
}

void CGlobalData::setRefrenchRolePropNum(int count) {
    kCustomerProps.set(std::max(count, 0));
}

int CGlobalData::getPropNum(int type) const {
    switch (type) {
    case kCoinPropType:
        return getCurCoinPropNum();
    case kCustomerPropType:
        return getRefrenchRolePropNum();
    default:
        return getCurExpPropNum();
    }
}

int CGlobalData::getLittleGameBestScore(int game) const {
    return store().getInt(bestScoreKey(game));
}

void CGlobalData::setLittleGameBestScore(int game, int score) {
    // An equal score writes nothing. An unset best reads as 0, so a first score of 0 is not stored
    // either.
    if (score > getLittleGameBestScore(game))
        store().setInt(bestScoreKey(game), score);
}
