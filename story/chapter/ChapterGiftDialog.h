#pragma once

#include <string>
#include <vector>

#include "core/dialog/Dialog.h"

/// Opens a gift box that has flown in and pays out what is in it: two drawn prizes for a full chapter, or the prizes
/// of a place in a tournament.
///
/// Fields: textObj (the tap hint).
class ChapterGiftDialog : public Dialog {
public:
    struct Prize {
        std::string name;
        int count = 0;
        bool operator==(const Prize&) const = default;
    };

    static void Describe(engine::Fields<ChapterGiftDialog>& fields);
    ChapterGiftDialog() : Dialog(DialogTypes::CHAPTER_GIFT_DIALOG) {}

    static std::vector<Prize> GetTournamentPrizes(int place);

    /// The place is -1 for a gift that is not a tournament's.
    void Init(engine::Object& giftBox, int tournamentPlace);
    void Update() override;
    void Close(float delay) override;

protected:
    void ShowMovementFinished() override;

private:
    bool IsTournamentGift() const { return m_tournamentPlace > 0; }
    void CreateGifts();
    engine::Vec2 PrizePlace(int index, int count) const;
    void MakeCloseAction();
    void SendPrizesOff();
    void PayOut();

    engine::Ref<engine::Object> m_textObj;
    engine::Ref<engine::Object> m_giftBox;
    engine::Ref<engine::Object> m_tapToContinueTextObjFromChapterEndDlg;
    engine::Ref<engine::Object> m_chapterEndHeader;
    std::vector<engine::Ref<engine::Object>> m_prizes;
    int m_tournamentPlace = -1;
};
