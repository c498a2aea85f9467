#pragma once

#include <string>
#include <string_view>

#include "core/app/PerRun.h"
#include "core/dialog/DialogTypes.h"
#include "core/ui/ButtonHost.h"

namespace Globals {

inline constexpr float gDialogShowMovementTime = 0.6f;
inline constexpr float gDialogCloseMovementTime = 0.6f;
/// Keeps the board dark between two dialogs.
inline bool& gNeedDarkDialogFadeColor = PerRun(false);

}  // namespace Globals

/// The life that all dialogs share: moving in, taking presses, moving out and leaving the controller's list.
///
/// A dialog passes its kind to the constructor, binds its buttons in `OnCreate` and acts in `HandleButtonPress`.
///
/// Fields: needShowHidePlayButtonAndActionPoints, modal, needDarkColor, showMovementSound, hideMovementSound.
class Dialog : public ButtonHost {
public:
    static void Describe(engine::Fields<Dialog>& fields);
    explicit Dialog(DialogTypes type = DialogTypes::NO_DIALOG) : m_dialogType(type) {}

    DialogTypes Type() const { return m_dialogType; }
    bool IsNeedDarkColor() const { return m_needDarkColor && !m_onClose; }
    bool IsInputIgnored() const override { return ButtonHost::IsInputIgnored() || m_onClose; }

    /// Counts the ignore time down and handles a waiting press.
    void Update() override;
    virtual void Show(float delay, std::string_view specialMarker);
    virtual void Close(float delay);
    /// These two only move the dialog; it stays open.
    void MakeShowMovement(float time, float delay, std::string_view specialMarker);
    void MakeCloseMovement(float time, float delay);

    virtual void BeforeDestroyFunc() {}
    /// Told to the open tutorial dialog.
    virtual void WasCreatedOtherDialog() {}

    bool m_onClose = false;
    bool m_onShow = false;
    bool m_needShowHidePlayButtonAndActionPoints = false;
    /// Blocks the board's input while it is open.
    bool m_modal = true;

protected:
    /// The usual body of an overridden `Close`: deaf at once, it leaves when the pressed button has sprung back.
    void CloseAfterPause(float delay);

    virtual void ShowMovementFinished() {}
    virtual void CloseMovementFinished() {}
    /// Where a dialog that slides in comes to rest.
    virtual engine::Vec2 RestPosition(std::string_view specialMarker) const;
    /// What a dialog that leaves by its animator plays.
    virtual std::string_view CloseTrigger() const { return "hide"; }

    DialogTypes m_dialogType;
    int m_updateCnt = 0;
    std::string m_showMovementSound = "show_dialog";
    std::string m_hideMovementSound = "show_dialog";
    bool m_needDarkColor = true;

private:
    void SlideIn(float time, float delay, engine::Vec2 rest);
    void SlideOut(float time, float delay, float x);
    void AppearInPlace(float time, float delay);
    void DropIn(float delay);
    void FinishShowMovement();
    void Trigger(std::string_view trigger);
};
