#pragma once
// The content of the save: HP and currencies, the time stamps of the HP clock, and the player's records.
// Every change goes through the operations here and raises the save's one changed flag.
#include "services/save/BaseData.h"
#include "stage/data/AchieveData.h"
#include "stage/data/AnswerData.h"
#include "stage/data/ClueData.h"
#include "stage/data/MainStageData.h"
#include "stage/data/PackageData.h"
#include "stage/data/SevenDayData.h"
#include "stage/data/ShopData.h"
#include "stage/data/SubmissionData.h"

#include <cstdint>
#include <memory>

class PlayerData : public Vantrel::BaseData {
public:
    // The loaded save; set at the end of OnDataLoadFinish.
    static inline PlayerData* S = nullptr;

    // The save format version of a new object, and of a file that names none.
    static constexpr int DefaultVersion = 28;

    int Exp = 0;
    int GlassSum = 0;
    int BaseHp = 0;
    int PurchaseHp = 0;
    int GoldCoin = 0;
    int AddTime = 0;
    SubmissionData submissionData;
    // Last known time in ticks; 0 until the first login.
    int64_t recorderTime = 0;
    // Reference time of the HP regeneration in ticks; 0 while none is set.
    int64_t addHpRecorderTime = 0;
    ::MainStageData MainStageData;
    ::AchieveData AchieveData;
    ::SevenDayData SevenDayData;
    ::ShopData ShopData;
    ::AnswerData AnswerData;
    ::PackageData PackageData;
    ::ClueData ClueData;
    bool EvaluatePanelShowed = false;
    bool FirstOpen = false;
    float TaichiTroasValue = 0;
    int Version = DefaultVersion;

    PlayerData() = default;
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;
    ~PlayerData() override;

    int Hp() const { return BaseHp + PurchaseHp; }

    // Changes HP by `num`: a cost comes out of PurchaseHp first; a gain is capped at CommonMaxHP, except a
    // purchase, which fills HP to the maximum and keeps the excess in PurchaseHp.
    void ChangeHp(int num, bool purchase);
    void ChangeGlassSum(int num);
    void ChangeCoin(int num);
    void ChangeAddTime(int num);
    void ChangeEvaluatePanelShowed();
    void ChangeFirstOpen();
    void SetTaichiTroasValue(float value);
    // The per-stage reset: the items found, then the inventory's stage changes (restart) or the clues.
    void ResetGamingData(bool restart);

    // A stage is reviewed: the items found, the inventory and the clues of the stage in progress are set
    // aside, and the review plays on copies of them (with no stage gains or uses of its own yet). The saved
    // text keeps the records set aside. A review already running ends first.
    void BeginReview();
    // The review ends: the records set aside come back and the review's copies are dropped. Nothing when no
    // review runs.
    void EndReview();
    bool Reviewing() const { return m_HeldForReview != nullptr; }

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;

    template <class V> void Fields(V& v) {
        v("Exp", Exp);
        v("GlassSum", GlassSum);
        v("BaseHp", BaseHp);
        v("PurchaseHp", PurchaseHp);
        v("GoldCoin", GoldCoin);
        v("AddTime", AddTime);
        v("submissionData", submissionData);
        v("recorderTime", recorderTime);
        v("addHpRecorderTime", addHpRecorderTime);
        v("MainStageData", MainStageData);
        v("AchieveData", AchieveData);
        v("SevenDayData", SevenDayData);
        v("ShopData", ShopData);
        v("AnswerData", m_HeldForReview ? m_HeldForReview->AnswerData : AnswerData);
        v("PackageData", m_HeldForReview ? m_HeldForReview->PackageData : PackageData);
        v("ClueData", m_HeldForReview ? m_HeldForReview->ClueData : ClueData);
        v("EvaluatePanelShowed", EvaluatePanelShowed);
        v("FirstOpen", FirstOpen);
        v("TaichiTroasValue", TaichiTroasValue);
        v("Version", Version);
        v.WriteOnly("Hp", Hp());
    }

private:
    // The records of the stage in progress while another stage is reviewed.
    struct StageRecords {
        ::AnswerData AnswerData;
        ::PackageData PackageData;
        ::ClueData ClueData;
    };
    std::unique_ptr<StageRecords> m_HeldForReview;
};
