/*
 * Applies changes to the player's HP, currencies and flags, and ties the separate records together
 * for loading, resetting and reviewing a stage. HP changes also run the helper's countdown check
 * and send HPChange. Loading checks the save version first, then finishes each record, hands out
 * the recorder and finally publishes the object as S. A review swaps three records for copies
 * until EndReview restores them.
 */
#include "stage/data/PlayerData.h"

#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "services/config/tables/ConstTable.h"
#include "stage/data/PlayerDataHelper.h"

#include <algorithm>

PlayerData::~PlayerData() {
    // S may already point to another loaded save, which must stay published.
    if (S == this) S = nullptr;
}

void PlayerData::ChangeHp(int num, bool purchase) {
    const auto constants = ConstTable::S();
    if (!constants) {
        Vantrel::Log::E("PlayerData.ChangeHp: the constant table is not loaded");
        return;
    }
    const int maxHp = constants->CommonMaxHP;
    if (num <= 0) {
        if (PurchaseHp != 0) {
            // Example: BaseHp 5, PurchaseHp 2 and a cost of 3 leave PurchaseHp at -1; that
            // shortfall moves to BaseHp, giving 4 and 0.
            PurchaseHp += num;
            if (PurchaseHp < 0) {
                BaseHp += PurchaseHp;
                PurchaseHp = 0;
            }
        } else {
            BaseHp += num;
        }
        BaseHp = std::max(BaseHp, 0);
    } else if (!purchase) {
        BaseHp = std::min(BaseHp + num, maxHp);
    } else {
        // Example: with a maximum of 5, BaseHp 3, PurchaseHp 1 and a purchase of 4 make a total of
        // 8, stored as 5 and 3. A total below the maximum still fills BaseHp.
        const int total = BaseHp + num + PurchaseHp;
        BaseHp = maxHp;
        PurchaseHp = total > maxHp ? total - maxHp : 0;
    }
    // Comes after the HP is final, because the check compares BaseHp with the maximum to decide on
    // a countdown.
    PlayerDataHelper::S().CheckHpNum();
    Vantrel::EventSystem::S().Send(Vantrel::GEID::HPChange);
    SetDirty();
}

void PlayerData::ChangeGlassSum(int num) {
    GlassSum += num;
    SetDirty();
}

void PlayerData::ChangeCoin(int num) {
    GoldCoin += num;
    SetDirty();
}

void PlayerData::ChangeAddTime(int num) {
    AddTime += num;
    SetDirty();
}

void PlayerData::ChangeEvaluatePanelShowed() {
    EvaluatePanelShowed = true;
    SetDirty();
}

void PlayerData::ChangeFirstOpen() {
    FirstOpen = false;
    SetDirty();
}

void PlayerData::SetTaichiTroasValue(float value) {
    TaichiTroasValue = value;
    SetDirty();
}

void PlayerData::ResetGamingData(bool restart) {
    AnswerData.Reset();
    if (restart)
        PackageData.RestartGame();
    else
        ClueData.Reset();
}

void PlayerData::BeginReview() {
    // Without this, a second review would set aside the first review's copies and lose the
    // player's real records.
    EndReview();
    m_HeldForReview = std::make_unique<StageRecords>(StageRecords{AnswerData, PackageData, ClueData});
    // With empty journals, a restart inside the review undoes just what the review did.
    PackageData.CurObtainList.clear();
    PackageData.CurConsumeList.clear();
}

void PlayerData::EndReview() {
    if (!m_HeldForReview) return;
    AnswerData = std::move(m_HeldForReview->AnswerData);
    PackageData = std::move(m_HeldForReview->PackageData);
    ClueData = std::move(m_HeldForReview->ClueData);
    // Fields writes the records set aside for as long as this pointer is set, so it is cleared
    // only after they are moved back.
    m_HeldForReview.reset();
}

void PlayerData::InitWithEmptyData() {
    const auto constants = ConstTable::S();
    if (!constants) Vantrel::Log::E("PlayerData: the constant table is not loaded");
    GlassSum = 3;
    BaseHp = constants ? constants->InitHP : 0;
    PurchaseHp = 0;
    GoldCoin = 0;
    submissionData = ::SubmissionData();
    recorderTime = 0;
    addHpRecorderTime = 0;
    // The leading :: names the type, which the member of the same name hides here. Assigning a new
    // object also resets fields that the record's own InitWithEmptyData leaves alone, such as
    // TotalStar in MainStageData.
    SevenDayData = ::SevenDayData();
    SevenDayData.InitWithEmptyData();
    MainStageData = ::MainStageData();
    MainStageData.InitWithEmptyData();
    AchieveData = ::AchieveData();
    AchieveData.InitWithEmptyData();
    ShopData = ::ShopData();
    ShopData.InitWithEmptyData();
    PackageData = ::PackageData();
    PackageData.InitWithEmptyData();
    AnswerData = ::AnswerData();
    AnswerData.InitWithEmptyData();
    ClueData = ::ClueData();
    ClueData.InitWithEmptyData();
    EvaluatePanelShowed = false;
    FirstOpen = true;
    Version = constants ? constants->Version : DefaultVersion;
}

void PlayerData::OnDataLoadFinish() {
    if (const auto constants = ConstTable::S()) {
        // A save of another version is not converted; the player starts over with empty data.
        if (Version != constants->Version) {
            InitWithEmptyData();
            SetDirty();
        }
    } else {
        Vantrel::Log::E("PlayerData: the constant table is not loaded; the save version is not checked");
    }
    submissionData.OnDataLoadFinish();
    PlayerDataHelper::S().CheckOutlineTimeSpan();
    MainStageData.OnDataLoadFinish();
    AchieveData.OnDataLoadFinish();
    SevenDayData.OnDataLoadFinish();
    ShopData.OnDataLoadFinish();
    PackageData.OnDataLoadFinish();
    AnswerData.OnDataLoadFinish();
    ClueData.OnDataLoadFinish();
    // Must follow the possible InitWithEmptyData above, which assigns new objects to these
    // records.
    for (Vantrel::DataDirtyHandler* record : std::initializer_list<Vantrel::DataDirtyHandler*>{
             &submissionData, &SevenDayData, &MainStageData, &ShopData, &PackageData, &AnswerData, &ClueData,
             &AchieveData})
        record->SetRecorder(m_Recorder);
    // Published last, when the records are ready; ApplyNowTime and CheckHpNum return early while S
    // is null.
    S = this;
}
