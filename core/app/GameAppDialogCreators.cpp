#include "core/app/GameApp.h"
#include "core/util/Assert.h"
#include "dialogs/small/SelectLangDialog.h"

namespace {

/// Hands a dialog that was just opened its arguments. Null when its template is broken.
template <class T, class... Args>
T* InitDialog(engine::Object& opened, Args&&... args) {
    T* const dialog = opened.Get<T>();
    if (myassert(dialog)) dialog->Init(std::forward<Args>(args)...);
    return dialog;
}

}  // namespace

SelectLangDialog* GameApp::CreateSelectLangDialog() {
    return InitDialog<SelectLangDialog>(CreateDialog("select_lang_dialog"));
}
