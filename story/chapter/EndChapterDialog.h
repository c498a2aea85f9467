#pragma once

#include "core/dialog/Dialog.h"

/// The card that closes an investigation: its pictures, a heading and the stamp. When it leaves, the heading and the
/// tap hint stay on the screen for the gift dialog to take over.
///
/// Fields: chapterImagesRoot, dummyCircleObj (the centre of the heading's arc), tapToContinueTextObj, caseClosedObj.
class EndChapterDialog : public Dialog {
public:
    /// The names under which the two are left on the dialogs layer.
    static constexpr std::string_view kHeaderName = "end_chapter_header_text";
    static constexpr std::string_view kTapHintName = "end_chapter_tap_to_contine_text";

    static void Describe(engine::Fields<EndChapterDialog>& fields);
    EndChapterDialog() : Dialog(DialogTypes::END_CHAPTER_DIALOG) {}

    void Init();
    void Update() override;
    void Close(float delay) override;

private:
    void LoadPictures();
    void Celebrate();
    void Stamp();

    engine::Ref<engine::Object> m_chapterImagesRoot;
    engine::Ref<engine::Object> m_dummyCircleObj;
    engine::Ref<engine::Object> m_tapToContinueTextObj;
    engine::Ref<engine::Object> m_caseClosedObj;

    float m_time = 0;
    engine::Ref<engine::Object> m_headerTextObj;
    engine::Vec2 m_tapToContinueInitialPos{0};
    bool m_dialogFullyShown = false;
};
