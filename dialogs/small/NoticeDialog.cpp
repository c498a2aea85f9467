/*
 * Gives small notices their shared header, close button, delayed closing and store link. A derived
 * dialog calls InitNotice from its own Init and passes on presses it does not know.
 */
#include "dialogs/small/NoticeDialog.h"

#include "core/app/GameApp.h"
#include "core/util/Assert.h"
#include "engine/Engine.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"

void NoticeDialog::Describe(engine::Fields<NoticeDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("closeButton", &NoticeDialog::m_closeButton)
        .Add("headerTextObj", &NoticeDialog::m_headerTextObj);
}

void NoticeDialog::HandleButtonPress(engine::Object& gameObj) {
    if (myassert(&gameObj == m_closeButton, "Not a button of this dialog")) Close(0);
}

void NoticeDialog::Show(float delay, std::string_view /*specialMarker*/) {
    // The marker is dropped, so a notice opens the same way whatever the caller passes.
    Dialog::Show(delay, {});
}

void NoticeDialog::Close(float delay) {
    CloseAfterPause(delay);
}

void NoticeDialog::InitNotice(int headerTextId) {
    BindButton(m_closeButton);
    m_headerTextObj->SetText(App().GetGameText(headerTextId));
}

void NoticeDialog::OpenStorePage(const std::string& url, float delay) {
    // The address is copied into the callback, because the caller's string may be gone when the
    // delay ends. An empty one opens nothing.
    if (!url.empty()) After(delay, [url] { engine::Device().OpenUrl(url); });
}
