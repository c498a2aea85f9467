#pragma once

#include <vector>

#include "dialogs/small/NoticeDialog.h"

/// Asks for one to five stars. A good mark leads to the game's store page; a poor one saddens the cat.
///
/// Fields: infoTextObj, cat, starsButtons (each with a child "star_full_image").
class RateDialog : public NoticeDialog {
public:
    static void Describe(engine::Fields<RateDialog>& fields);
    RateDialog() : NoticeDialog(DialogTypes::RATE_DIALOG) {}

    void Init();
    void HandleButtonPress(engine::Object& gameObj) override;

private:
    void Rate(int stars);
    void FillStar(int index);

    engine::Ref<engine::Label> m_infoTextObj;
    engine::Ref<engine::Object> m_cat;
    std::vector<engine::Ref<engine::Object>> m_starsButtons;
};
