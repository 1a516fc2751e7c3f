#pragma once

#include <vector>

namespace veltrow {

/// The patients' ids: four people, then four animals.
struct BingRenId {
    static constexpr int kOfficeWorker = 1;
    static constexpr int kModel = 2;
    static constexpr int kOldMan = 3;
    static constexpr int kChild = 4;
    static constexpr int kCat = 5;
    static constexpr int kDog = 6;
    static constexpr int kRabbit = 7;
    static constexpr int kCow = 8;
    static constexpr int kCount = 8;

    static constexpr bool isPerson(int id) { return id <= kChild; }
    /// Bought with coins, where the others come by themselves after some visits.
    static constexpr bool isForSale(int id) { return id == kChild || id == kCow; }
};

/// One patient.
struct BINGREN_TYPE {
    int id = 0;
    bool open = false;
    /// Visits completed while the patient was locked.
    int num = 0;
    /// The visits that unlock the patient, or the price of one that is for sale.
    int need = 0;
};

/// The catalogue of patients, and who is in the chair.
class BingRenManager {
public:
    static BingRenManager& getInstance();

    void initBingRen();
    /// A locked record for an unknown id.
    BINGREN_TYPE getBingRen(int id) const;
    /// The patient whose arrival unlocks the illness.
    static int bringerOf(int illness);
    /// Unlocks a patient, with the illnesses and medals that follow, and saves.
    void changeBingRenOpen(int id);
    /// Counts one completed visit, towards the locked patients and the medal for visits.
    void changeBingRenZhiLiao();

    /// The selected patient's cry, and laugh.
    void playAEffect() const;
    void playXiaoEffect() const;

    /// The patient of this visit; 0 before the first.
    int getXuanZeBingRen() const { return xuanZeBingRen_; }
    void setXuanZeBingRen(int id) { xuanZeBingRen_ = id; }
    /// The patient was picked in the album, so the next draw keeps the pick.
    bool getIsShouDongXuanZeBingRen() const { return isShouDongXuanZeBingRen_; }
    void setIsShouDongXuanZeBingRen(bool picked) { isShouDongXuanZeBingRen_ = picked; }
    /// The visit is over and the patient has yet to leave.
    bool getXuanZeBingRenZhiLiaoEnd() const { return xuanZeBingRenZhiLiaoEnd_; }
    void setXuanZeBingRenZhiLiaoEnd(bool ended) { xuanZeBingRenZhiLiaoEnd_ = ended; }

    std::vector<BINGREN_TYPE> bingRenList;
    /// Unlocked by visits and not yet seen in the album.
    std::vector<int> bingRenTuJianNew;
    /// Unlocked by visits and not yet drawn.
    std::vector<int> bingRenXuanZeNew;

private:
    BingRenManager() { initBingRen(); }

    int xuanZeBingRen_ = 0;
    bool isShouDongXuanZeBingRen_ = false;
    bool xuanZeBingRenZhiLiaoEnd_ = false;
};

} // namespace veltrow
