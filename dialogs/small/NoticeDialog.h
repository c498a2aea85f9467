#pragma once

#include "core/dialog/Dialog.h"

namespace engine {
class Label;
}

/// A plain panel with a heading and a close button. Those that derive from it pass on the presses that are not theirs.
///
/// Fields: closeButton, headerTextObj.
class NoticeDialog : public Dialog {
public:
    static void Describe(engine::Fields<NoticeDialog>& fields);
    using Dialog::Dialog;

    void HandleButtonPress(engine::Object& gameObj) override;
    void Show(float delay, std::string_view specialMarker) override;
    void Close(float delay) override;

protected:
    void InitNotice(int headerTextId);
    /// An address that is not set opens nothing.
    void OpenStorePage(const std::string& url, float delay);

    engine::Ref<engine::Object> m_closeButton;

private:
    engine::Ref<engine::Label> m_headerTextObj;
};
