/*
 * Gathers the small steps that level dialogs share: placing and animating the cat, dimming the
 * music, and going home. They keep no state of their own; the choice between story and cat mode is
 * read from Globals::gInTamagochiMode at each call.
 */
#include "dialogs/level/LevelFlow.h"

#include "core/app/GameApp.h"
#include "core/audio/MusicManager.h"
#include "core/util/SceneUtil.h"
#include "engine/animation/Animator.h"
#include "story/persons/PersonSettings.h"

namespace LevelFlow {
namespace {

constexpr float kHushTime = 1;
constexpr float kHushedVolume = 0.2f;

}  // namespace

void RaiseCat(engine::Object& figure, int order) {
    CommonFunctions::SetMeshSortigGroup(figure.FindBelow("show_hide_root_obj/cat"), "AfterDialogsLayer", order);
}

void TriggerCat(engine::Object& figure, std::string_view trigger) {
    const auto persons = figure.GetAllBelow<PersonSettings>();
    if (myassert(!persons.empty(), "there is no cat")) persons.front()->m_animator->SetTrigger(trigger);
}

// Works by hiding the picture that does not fit, so both must be active beforehand for the right
// one to remain.
void ShowStarOfMode(engine::Object& starImage, engine::Object& catStarImage) {
    (Globals::gInTamagochiMode ? starImage : catStarImage).SetActive(false);
}

void HushMusic() {
    if (auto* music = MusicManager::Instance()) music->FadeDownMusicVolume(kHushTime, kHushedVolume);
}

void RestoreMusic(float time) {
    if (auto* music = MusicManager::Instance()) music->FadeUpMusicVolume(time);
}

void ReturnHome(float catFadeDelay) {
    if (Globals::gInTamagochiMode) return App().SwitchGameBoardToTamagochiBoard(catFadeDelay);
    // The map path takes the fixed delay; catFadeDelay counts only in cat mode.
    App().SwitchGameBoardToMapBoard(kHomeFadeDelay);
}

}  // namespace LevelFlow
