#pragma once

/// Counters of the daily tasks (Rw, "renwu"). The game offers no tasks, so each reads 0 and keeps nothing.
class TaskCounters {
public:
    int getRwMoney() const { return 0; } ///< coins earned
    void setRwMoney(int /*count*/) {}
    int getRwZuanshi() const { return 0; } ///< diamonds earned
    void setRwZuanshi(int /*count*/) {}
    int getRwBcFaxing() const { return 0; } ///< hairstyles saved
    void setRwBcFaxing(int /*count*/) {}
    int getRwFenxiang() const { return 0; } ///< photos shared
    void setRwFenxiang(int /*count*/) {}
    int getRwZiyouMoshi() const { return 0; } ///< free plays
    void setRwZiyouMoshi(int /*count*/) {}
    int getRwRenwuMoshi() const { return 0; } ///< level plays
    void setRwRenwuMoshi(int /*count*/) {}
    int getRwYanse() const { return 0; } ///< colours mixed
    void setRwYanse(int /*count*/) {}
    int getRwDengji() const { return 0; } ///< levels gained
    void setRwDengji(int /*count*/) {}
    int getRwSanxing() const { return 0; } ///< three-star results
    void setRwSanxing(int /*count*/) {}
    int getRwPingfen() const { return 0; } ///< ratings given
    void setRwPingfen(int /*count*/) {}
    int getRwXiaosg() const { return 0; } ///< tubes filled
    void setRwXiaosg(int /*count*/) {}
    int getRwGoufs() const { return 0; } ///< accessories bought
    void setRwGoufs(int /*count*/) {}
    int getRwGoufz() const { return 0; } ///< outfits bought
    void setRwGoufz(int /*count*/) {}
    int getRwGouCj() const { return 0; } ///< wheel spins bought
    void setRwGouCj(int /*count*/) {}
    int getRwGouZs() const { return 0; } ///< diamonds bought
    void setRwGouZs(int /*count*/) {}
    int getRwDuiHuanJb() const { return 0; } ///< coin exchanges
    void setRwDuiHuanJb(int /*count*/) {}
    int getRwGetJbZy() const { return 0; } ///< coins from free plays
    void setRwGetJbZy(int /*count*/) {}
    int getRwSjTwo() const { return 0; } ///< double level-ups
    void setRwSjTwo(int /*count*/) {}
    int getRwPlayYx() const { return 0; } ///< mini games played
    void setRwPlayYx(int /*count*/) {}
    int getRwGetCw() const { return 0; } ///< pets won
    void setRwGetCw(int /*count*/) {}
    int getRwGetJbRw() const { return 0; } ///< coins from level plays
    void setRwGetJbRw(int /*count*/) {}
};
