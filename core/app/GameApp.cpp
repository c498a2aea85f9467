/*
 * Holds the game together across scenes: it creates the profile, texts, daily reward and
 * advertising, and drives them from the frame loop. Time reaches the profile and the tournaments
 * by two paths: small capped steps in each update, and one uncapped step for an absence, after
 * loading or after the focus returns. Losing the focus and quitting both write a pending save. The
 * tournament controller is optional, so its uses are guarded.
 */
#include "core/app/GameApp.h"

#include <chrono>

#include "core/profile/User.h"
#include "core/store/OfferInfo.h"
#include "core/text/GameTextManager.h"
#include "dialogs/daily/DailyReward.h"
#include "dialogs/roulette/RoulettePrizes.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Ui.h"
#include "online/ads/AdvertisingManager.h"
#include "online/analytics/AnalyticsRealization.h"
#include "online/tournament/TournamentController.h"
#include "platform/Platform.h"
#include "story/map/MapBoard.h"

ENGINE_COMPONENT(GameApp);

namespace {

constexpr int kTargetFrameRate = 100;
/// A hitch longer than this does not count toward the profile's timers.
constexpr float kLongestProfileStep = 1;
constexpr int kFramesBeforeCatchUp = 2;
constexpr float kTutorialStepInterval = 1;
constexpr float kWideScreenPersonsScale = 1.17f;
/// The share of a tall screen's extra height by which story persons grow.
constexpr float kPersonsGrowth = 0.5f;

void InitScreenSize() {
    using namespace Globals;
    const engine::Vec2 screen = engine::ScreenSize();
    const engine::Vec2 design(gDefaultGameWidth, gDefaultGameHeight);
    gGameWidth = static_cast<int>(screen.x);
    gGameHeight = static_cast<int>(screen.y);
    // Half the height, since the camera is set by its half height: 1080 gives 540.
    gCameraSize = gGameHeight / 2;
    // The HUD shrinks to fit the tighter side but never grows beyond its design size.
    gNeedHudScale = std::min({1.0f, screen.x / design.x, screen.y / design.y});

    // Compares proportions, not pixels. A screen 20% taller in proportion than the design gives
    // 0.2, and so a persons' scale of 1.1; one of the design's proportions or wider takes the
    // fixed scale.
    const float extraHeight = (screen.y / screen.x) / (design.y / design.x) - 1;
    gNeedPersonsScale = extraHeight > 0 ? 1 + extraHeight * kPersonsGrowth : kWideScreenPersonsScale;
}

}  // namespace

// OnCreate dereferences this field without a check, so it must be filled in before then.
void GameApp::Describe(engine::Fields<GameApp>& fields) {
    fields.Add("globalFade", &GameApp::m_globalFade);
}

GameApp::GameApp() = default;
GameApp::~GameApp() = default;

// The order matters: the screen size is worked out before the camera uses it, and the profile is
// loaded before the daily reward reads its flag from it. The tournaments start before the time
// since the last save is passed on to them.
void GameApp::OnCreate() {
    engine::Time().SetScale(1);
    engine::Scene().KeepAcrossLoads(GetObject());
    Globals::gGameApp = this;
    engine::Scene().KeepAcrossLoads(*m_globalFade);
    InitScreenSize();
    ApplayCameraSettings(nullptr);

    m_advertisingManager = std::make_unique<AdvertisingManager>();
    m_user = std::make_unique<User>();
    const bool wasSaved = m_user->Load();
    InitLangPostfix();
    m_gameTextManager = std::make_unique<GameTextManager>();
    m_dailyReward = std::make_unique<::DailyReward>(m_user->GetFlag(kDailyRewardFlag));
    FillPurchasesInfo();
    m_user->MakeActionsAfterLoad();
    RoulettePrizes::PayTurningSpin(*m_user);
    StartTournaments();
    MakeActionsAfterUserWasLoaded();
    // A newcomer has the first daily prize a little later, once the game has been seen.
    if (!wasSaved) m_dailyReward->SetTimeToUnlockActivItem();

    AnalyticsRealization::CustomEvent("game_started");
    engine::Device().SetTargetFrameRate(kTargetFrameRate);
    engine::Resources().LoadTemplateInBackground("prefabs/dialogs/win_dialog_stars", *this,
                                                 [this](const auto* loaded) { m_cachedWinDialogStars = loaded; });
}

void GameApp::StartTournaments() {
    m_tournamentController = GetObject().Get<TournamentController>();
    // Without the component the pointer stays null, and the game runs on without tournaments.
    if (!m_tournamentController) return;
    m_tournamentController->Load();
    m_tournamentController->Init();
    m_tournamentController->UpdateTournamentsInfo();
    m_tournamentController->OnFocus(true);
}

void GameApp::MakeActionsAfterUserWasLoaded() {
    // Zero or a negative difference, as after a clock was set back, passes no time.
    if (Globals::gDeltaTimeFromLastSave <= 0) return;
    PassTimeAway(Globals::gDeltaTimeFromLastSave);
    // The catch-up writes at once already; this is for a store that refused it.
    m_user->SaveIfPending();
}

void GameApp::ApplayCameraSettings(engine::Camera* additionalCamera) {
    for (engine::Camera* camera : {engine::Camera::Main(), additionalCamera}) {
        // Either camera may be missing; the main one is set again even when another is passed in.
        if (camera) camera->SetHalfHeight(static_cast<float>(Globals::gCameraSize));
    }
}

void GameApp::Update() {
    if (HasPlayBoards()) ++m_updatesCntAfterLoadScene;
    m_advertisingManager->OnUpdate();
    UpdateLoadingScene();
    UpdateSendTutorialEventsToAF();
    const float profileStep = std::min(engine::Time().UnscaledDelta(), kLongestProfileStep);
    m_user->Update(profileStep, false);
    if (m_tournamentController) {
        m_tournamentController->OnUpdate();
        m_tournamentController->UpdateTournamentTime(profileStep);
    }
    engine::Ui().UpdateLayouts();
    if (m_timeToShedulledAddDialog > 0) m_timeToShedulledAddDialog -= engine::Time().Delta();
    SetUpArrivingBoards();
    UpdateCatchUp();
}

void GameApp::UpdateSendTutorialEventsToAF() {
    m_timeFromSendTutorialEventToAf += engine::Time().Delta();
    // Sends at most one step per interval, oldest first. The timer also runs while the queue is
    // empty, so after a quiet spell the next step goes out at once.
    if (m_timeFromSendTutorialEventToAf <= kTutorialStepInterval || m_tutorialStepsToSend.empty()) return;
    m_timeFromSendTutorialEventToAf = 0;
    CommonFunctions::AFSendTutorialEvent(m_tutorialStepsToSend.front());
    m_tutorialStepsToSend.erase(m_tutorialStepsToSend.begin());
}

void GameApp::OnFocus(bool hasFocus) {
    if (m_tournamentController) m_tournamentController->OnFocus(hasFocus);
    if (m_advertisingManager) m_advertisingManager->OnFocusChanged(hasFocus);
    // The tournaments and advertising hear of every call, but a repeated state ends here, so it
    // can neither restart the countdown nor move the time at which the focus was lost.
    if (std::exchange(m_focus, hasFocus) == hasFocus) return;
    if (hasFocus) {
        // The catch-up waits for the second update: the first takes the count from 2 to 1, the
        // next from 1 to 0 and runs it.
        m_updatesToHandleGetFocus = kFramesBeforeCatchUp;
        return;
    }

    // An absence that has not been counted yet simply goes on.
    if (m_updatesToHandleGetFocus <= 0) Globals::gLostFocusTime = engine::Device().LocalTimeMs();
    // Cancels a countdown that is still running. If the focus is lost at 100 s, returns at 160 s
    // and goes again before the catch-up, the start stays at 100 s and the whole absence is
    // counted once.
    m_updatesToHandleGetFocus = -1;
    if (m_user) m_user->SaveIfPending();
}

void GameApp::UpdateCatchUp() {
    if (!m_focus || m_updatesToHandleGetFocus <= 0 || --m_updatesToHandleGetFocus > 0) return;
    // The clock gives whole milliseconds and the profile takes seconds: 90500 becomes 90.5.
    const std::chrono::milliseconds away(engine::Device().LocalTimeMs() - Globals::gLostFocusTime);
    PassTimeAway(std::chrono::duration<double>(away).count());
    if (m_mapBoard && m_mapBoard->m_activeBoard) m_mapBoard->CreateNeededDialogOnGetFocus();
}

// Takes the whole absence in one step, without the limit that Update puts on a frame, and tells
// the profile so by passing true.
void GameApp::PassTimeAway(double seconds) {
    m_user->Update(seconds, true);
    if (m_tournamentController) m_tournamentController->UpdateTournamentTime(static_cast<float>(seconds));
}

void GameApp::OnQuit() {
    if (m_user) m_user->SaveIfPending();
}

// The new profile is never loaded, so saving it puts a fresh state in place of the old progress.
// The stars mode is kept in a global as well, and is copied back because the new profile starts
// without its flag.
void GameApp::ResetProgress() {
    m_user = std::make_unique<User>();
    if (Globals::gStarsGameMode) m_user->SetFlag("stars_game_mode", "yes");
    m_user->Save(true);
    Globals::gActiveOffer = nullptr;
}
