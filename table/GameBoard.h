#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/BaseBoard.h"
#include "core/board/HudPlaces.h"
#include "engine/render/Sprite.h"
#include "table/undo/UndoInfo.h"

namespace engine {
class Camera;
}

class AdditionalGameboardTask;
class Card;
class CardLocker;
class ComboBar;
class Deck;
class DeckCard;
class ShowAdAdditionalCard;
struct CardFromXmlInfo;

/// The card table, on which one level after another is played.
class GameBoard : public BaseBoard {
public:
    static void Describe(engine::Fields<GameBoard>& fields);
    GameBoard() : BaseBoard(BoardType::GAME_BOARD) {}

    void OnCreate() override;

    /// Owns the tweens and delayed calls of the level being played, so that none of them fires in the next.
    engine::Lifetime m_level;
    std::vector<engine::Ref<Card>> m_cards;
    std::vector<engine::Ref<CardLocker>> m_cardLockers;
    engine::Ref<Deck> m_deck;
    engine::Ref<engine::Object> m_cardsLayer;
    engine::Ref<engine::Object> m_hudLayer;

    // Building a level and its start (GameBoard.cpp, GameBoardLevelChoice.cpp, GameBoardSetup.cpp, GameBoardCards.cpp,
    // GameBoardStart.cpp)

    /// Starts a level, for a heart.
    void SetBoardActive(float fadeUnfadeDelay, bool firstSceneAfterLoad) override;
    void SetBoardUnactive() override;
    void Init() override;
    void ResetBoard();

    // The interstitial ad between levels (GameBoardInterstitial.cpp)

    /// Counts the level and, when an ad is due, shows it after a countdown on the HUD.
    void StartInterstitialIfNeed();
    void ShowInterstitialAdMarker(bool smooth);
    void HideInterstitialAdMarker(bool smooth);
    void InterstitialAdFinished();
    /// Takes the investigation, or any when `maxInvestigationId` is below 1, and there a level before `maxLevelId`.
    static bool GenerateRandomLevel(int maxInvestigationId, int maxLevelId, int& investigationId, int& boardId);

    /// No card is dealt twice until its pool has run out.
    std::string GetRandomCardNameAndSuit();
    std::string GetRandomDoubleCardNameAndSuit();
    std::string GetRandomCardWithNeededName(std::string_view name);

    /// A card that is only its locker's ground has a blank face (cards/CardPictures.cpp).
    engine::Sprite GetCardImageByNameAndSuit(std::string_view name, std::string_view suit) const;

    CardLocker& CreateLockerAndAttachToCard(Card& card, std::string_view kind, int health);
    CardLocker& CreateNotAttachedToCardLocker(std::string_view kind, int health);
    static void AttachLockerToCard(Card& card, CardLocker& locker);
    CardLocker& LinkRopeCards(Card& card1, Card& card2);
    void ApplaySiblingToSortingOrder();

    /// In table order.
    std::vector<Card*> FindCards(const std::function<bool(const Card&)>& isWanted) const;
    std::vector<Card*> GetAllCardsByName(std::string_view name) const;
    /// Leaves out placeholders, and cards whose rank changes with every turn.
    std::vector<Card*> GetAllCardsWitName(std::string_view name) const;
    Card* GetCardByName(std::string_view name, std::string_view suit) const;
    std::vector<Card*> GetDoubleCardsCardLockersByName() const;
    /// Of either kind, and not leaving.
    std::vector<CardLocker*> GetCardLockersByName(std::string_view lockerName, std::string_view lockerName2 = {}) const;

    /// The two steps of the start, which the frame asks for until each has had its turn.
    void UpdateStartCardsFlyToBoard();
    void UpdateOpenUpperCardsOnStart();

    int m_investigationIdx = -1;
    int m_boardIdx = -1;
    bool m_loadedByFileOpenDialog = false;
    std::vector<std::string> m_randomCardNames;
    std::vector<std::string> m_randomDoubleCardNames;
    std::map<std::string, engine::Sprite, std::less<>> m_cardsSprites;
    float m_cardsLayerScale = 1;
    engine::Vec2 m_cardsLayerInitialPos{0};
    bool m_cardFlyToBoardStarted = false;
    bool m_cardFlyToBoardFinished = false;
    bool m_wasOpenUpperCardsOnStart = false;
    /// From here on the table takes taps.
    bool m_cardsUnfoldfinished = false;
    bool m_wasDecreasedHeartOnStart = false;

    // What covers what (GameBoardGeometry.cpp)

    static bool IsIntersect(const Card& card1, const Card& card2);
    static bool IsIntersect(const Card& card, const CardLocker& locker);
    static bool IsIntersect(const CardLocker& locker1, const CardLocker& locker2);
    /// Nothing lies on it. `onStartBoard` judges the right border of a wide board as it was before the first scroll.
    bool IsUpperCard(const Card& card, bool onStartBoard = false) const;
    bool IsUpperLocker(const CardLocker& locker) const;
    bool IsCardAttachedByRopeToOtherCardAndOtherCardNotUpper(const Card& card) const;
    Card* GetSecondRopeCard(const CardLocker& ropeLocker, const Card& card) const;
    std::vector<CardLocker*> GetAllCardLockersWitName(std::string_view kind) const;
    std::vector<CardLocker*> GetUpperCardLockersByName(std::string_view kind) const;
    std::vector<Card*> GetAllUpperOpenedCards(bool onlyOpened, bool skipCardsWithAttachedLockers) const;
    std::vector<Card*> GetUpperOpenedCardCanApplayMouseClickByName(std::string_view name) const;
    /// The other cards that a chain of touches leads to, going only up or only down if asked.
    std::vector<Card*> GetCardsListOverlappedCurrentCard(const Card& card, bool skipDownSiblingCards,
                                                         bool applayLockers, bool skipUpSiblingCards) const;
    /// The heaps of touching cards, each from the bottom up.
    void BuildCardsColumns(std::vector<std::vector<Card*>>& cardColumns) const;
    static bool IsCardAlreadyAddedInColumns(const Card& card, const std::vector<std::vector<Card*>>& cardColumns);
    /// The heap that the locker is part of, from the bottom up.
    std::vector<engine::Object*> BuildCardsAndLockersColumnContainLocker(const CardLocker& locker) const;

    // Moves and turns (GameBoardMoves.cpp, GameBoardTurns.cpp)

    void UpdateMouseInput();
    /// Takes a world point. `forceNearNames` waives the play rule. True when the tap was a card's, even if it refused.
    bool CheckClickOnCard(engine::Vec2 clickPos, bool forceNearNames);
    bool CheckClickOnDeck(engine::Vec2 clickPos) const;
    /// Turns the deck without the lockers counting it as a turn.
    void MakeClickOnDeckAction();
    /// Turns the deck as a tap does.
    void WasClickOnDeckFromTutorial();
    /// Both return the cards that they opened.
    std::vector<Card*> OpenUpperCards(bool byAnim, bool openUpperCardsOnStart);
    std::vector<Card*> RemoveCardFromCardsList(Card* card);
    void UpdateCardsImageColor();
    /// Uncovered, and held neither by a rope to a covered card nor by the clown.
    bool IsCardAvailable(Card* card);
    /// The table cards that can be played on that deck card.
    std::vector<Card*> BuildPossibleMoves(std::string_view cardName, std::string_view cardSuit,
                                          bool getPrevTurnCardNames);
    bool IsHaveRightTurn(std::string_view cardName, std::string_view cardSuit);
    bool IsBoardHaveRightTurnRightNow();
    /// A deck card that is sure to have a move.
    std::string GetForceNeedCardNameAndSuit();
    /// Draws `m_turnsToForceRightCard` anew, for `m_levelDifficulty`.
    void GenerateTurnsToForceRightCard();
    static void PlayClickOnRightCardSound();
    void SendWasMakedTurnToLockers(bool fromUndo, const std::vector<int>* wasOpenedCardsId = nullptr);
    void SendWasClickOnRightCardToLockers(Card* rightCard);
    void RemoveLockerFromCard(Card* card);
    void UpdateLockers();
    void UpdateRopeCardQueue();

    int m_levelDifficulty = 0;
    int m_turnsToForceRightCard = 0;
    /// Turns of the deck in a row that gave no move.
    int m_turnsFromRightCard = 0;
    bool m_needMakeLucky = false;
    /// Lucky levels bought in the middle of a level count at once.
    void InitNeedLucky();
    engine::Ref<Card> m_ropeCardInClickQueue;
    float m_timeFromLastRightMove = 0;

    // Wide boards (GameBoardScroll.cpp)

    void InitLeftAndRightScrollBorders();
    bool IsPositionOverRightBorder(float posX, float rightBoarderAddShiftFromDefault) const;
    void CheckCardsOverRightBorder(bool updateColor);
    /// Brings the right end of the table into view.
    void MoveCardsToMaximalLeftPosition(bool smooth);
    void CheckIfNeedScrollCardsLeft(bool smooth);
    void MoveCardsLayerToPosition(float needPosition, float moveTime, bool smooth, bool onStartLevel);
    void EnableScrollRightBorderFinishImage();
    /// The borders of a table that has been cleared away fade with it.
    void HideScrollBorders(float time);

    static constexpr int m_scrolBoardBorderShiftX = 200;
    static constexpr float m_showScrollBoardOnStartTime = 3;
    bool m_scrollBoard = false;
    bool m_scrollBoardScrollFinish = false;
    /// The cards layer stands still until this has run out.
    float m_timeToNotMoveCardsLayerLeft = 0;
    float m_cardsLayerMoveToPosX = 0;

    // Undo and boosters (GameBoardUndo.cpp, GameBoardBoosters.cpp)

    /// Comes before the move changes the deck's history, which the record keeps.
    UndoInfo& AddUndoInfo(MoveType moveType, std::string_view cardNameAndSuit, Card* card, int wasComboCounter,
                          int wasAdditionalTaskStep);
    void SetAllUndoInfoComboCounterToZero();
    void BuildSurpizesBoxHealthBeforeClick();
    void UpdateUndoButtonVisible(bool onStartBoard);
    /// The three boosters are free for a tutorial. False when the player cannot pay.
    void MakeUndoAction(bool fromTutor);
    bool MakeAddJokerAction(bool fromTutor);
    bool MakeBuy5CardsAction(bool fromTutor);
    /// Reopens play with more pile cards, one of which has a move.
    void AddCardsToTheDeck(int count, bool incAdd5CardsIdx, bool needShowAnim, bool openCard);
    int GetAdd5CardsCost() const;
    void AddAdditionalCardAdWasShown();
    void CreateBoosterRocketsIfNeed();
    void CreateBoosterJokerIfNeed();

    /// Newest last.
    std::vector<UndoInfo> m_undoInfo;
    // How often each booster was paid for with coins in this level.
    int m_useUndoIdx = 0;
    int m_useJokerIdx = 0;
    int m_add5CardsId = 0;

    // What lockers do to the table, and gifts (GameBoardLockerActions.cpp, GameBoardGifts.cpp)

    /// A tap on a key or a lock, or on a stungun or a battery. False when the card has no partner.
    bool CheckClickOnLockKeyCard(Card& clicked);
    bool CheckClickOnStungunBatteryCard(Card& clicked);
    void MakeStungunAction(CardLocker& stungun);
    void MakeRocketBoostrLockerAction(CardLocker& booster);
    void MakePaintCanAction(CardLocker& paintCan);
    /// The card whose rank or suit a spyglass is to ask for; null when there is none.
    Card* GenerateSpyglassTaskName(const CardLocker& spyglass, bool skipAlreadyUsedCards);
    void MoveCardsBehindBoardOnExplosion(Card& card, float delay);
    /// Takes a card that a locker has done away with off the table's list, and sees whether that ends the level.
    void RemoveCardByLocker(Card& card);
    /// Notes that `RemoveCardByLocker` is to come.
    void DoomCard(Card& card);
    /// Hides and removes the card after `delay`.
    void DismissCardAfter(Card& card, float delay);
    /// Whether a locker is about to take cards off the table.
    bool IsLockerRemovingCards() const;

    void ThrowBallAtDeck(const engine::Object& ball);
    void MakeAddCardsLockerAction(engine::Object& smallCard);
    void StartFlyAddCardFromComboToHud(engine::Object& prize, bool addJoker, bool scaleBackPrizeIcon);
    void StartFlyAddCardFromAdToHud(engine::Object& cardIcon);
    void StartFlyCoinsToHud(engine::Object& coinObj, int coinsCount, bool changeParent,
                            std::string_view placement) override;

    // The frame, the HUD and its buttons (GameBoardFrame.cpp, GameBoardHud.cpp, GameBoardButtons.cpp)

    void Update() override;
    void LateUpdate() override;
    void HandleButtonPress(engine::Object& gameObj) override;
    void InitHudElementsInitialPositions() override;
    void UpdateHudTexts(bool onlyHeartsAndCoins) override;
    void HideUnactiveBoardHud(bool smooth) override;
    void HideHudElementsWhenCreatedStoredialog() override;
    void ReturnHudElementsWhenCreatedStoredialog() override;
    void ShowHudOnStartBoard();
    void ShowHudDownPart(float addDelay, bool needShowAdAddCard);
    void HideHudDownPart(float addDelay);
    void HideHudeAfterWinDialog();
    void ShowEndTurnButton();
    void HideEndTurnButton();
    void HideShowAdditionalCardPanel();

    engine::Ref<ComboBar> m_comboBar;
    engine::Ref<AdditionalGameboardTask> m_additionalTask;
    engine::Ref<ShowAdAdditionalCard> m_showAdAdditionalCard;
    engine::Ref<engine::Object> m_buttonUndo;
    engine::Ref<engine::Object> m_buttonJoker;
    engine::Ref<engine::Object> m_buy5CardsButton;
    engine::Ref<engine::Object> m_endTurnButton;
    engine::Ref<engine::Object> m_interstitialAdMarker;
    /// Below the screen, where the win dialog keeps its buttons while it counts.
    engine::Ref<engine::Object> m_windialogHideButtonsDummy;

    // Tutorials and hints (GameBoardTutorials.cpp)

    /// Opens the script that this level teaches, if any, once the cards are down.
    void CreateTutorialIfNeed();
    /// The script that the level's lockers or special cards call for, with the index of its locker (-1 for a card).
    std::string GetNeededTutorialMarker(int& cardLockerIdx) const;
    /// These kinds are taught when they are first uncovered, not when the level starts.
    static bool IfLockerTutorNeedOnFirstTimeLockerUpper(std::string_view lockerName);
    /// The first of that kind that lies uncovered, or else the first; none when there is none.
    CardLocker* GetLockerToTeach(std::string_view kind) const;
    /// The deck's open card comes to fit it, so that the chain lesson's one tap frees it.
    void FitOpenCardToChainedCard(const Card& chained);
    void CreateUncoveredLockerTutorialIfNeed(const CardLocker& locker);
    void CreateBlotTutorialIfNeed();
    void CreateScrollTutorialIfNeed();
    void CreateJokerTutorialIfNeed();
    void CreateMissTurnTutorialIfNeed();
    void CheckIfNeedAdd5CardsTutor();
    /// The joker button on a joker explains itself instead.
    void ShowJokerOnJokerMessage();
    /// The idle hint of the first boards.
    void UpdateShowPossibleMoves();
    void ShowPossibleMoves();
    void TutorialBlinkCombometer();
    void TutorialBlinkUpperCard();
    void TutorialBlinkAllCardsOnBoard();
    /// Generous: up to the button's whole size from its centre. The point is in the world.
    static bool IsClickPosOnButtonObj(engine::Vec2 point, const engine::Object* buttonObj);
    bool IsClickMousePosOnAdd5CardsButton(engine::Vec2 point) const;
    bool IsClickMousePosOnJokerButton(engine::Vec2 point) const;
    bool IsClickMousePosOnUndoButton(engine::Vec2 point) const;
    static bool IsClickMousePosOnCard(engine::Vec2 point, const engine::Object* cardObj);

    // Winning and losing (GameBoardEnding.cpp)

    void CheckIfNeedWinDialog();
    void CheckIfNeedLoseDialog();
    bool IsLoseDialogShouldBeTaskNotCompleted() const;
    /// Never shortens the delay.
    void SetCreateWinDialogDelay(float seconds);
    void ForceCompleteAdditionalTask();
    void CreateLoseDialog(bool hideHudDownPart);
    std::string GetLevelStrNameForStatistic(bool canAddLuckyMarker) const;
    void MakeExitToMapActions();
    void MoveCardsBehindBoardOnLoseLevel(bool hightSpeed);
    void MoveLockersBehindBoardOnLoseLevel(bool hightSpeed);

    /// The level has ended, or its end is on the way.
    bool m_gameplayFinsihed = false;

    // The debug panel and the level tester (GameBoardDebug.cpp, GameBoardTester.cpp)

    /// Only with the debug switch on.
    void SwitchDebugButtonsVisible();
    void UpdateCheatsButtonText();
    void MakeDebugCheatWin();
    /// Plays the level on the table over and over; from the very first level, plays every level once.
    void StartCalcLevelDifficulty();
    void UpdateLevelTester();
    /// False when it made no move.
    bool FindCardForLevelTester();
    void MakeTesterWinLevelAction();
    /// How many moves in a row the card opens up, `depth` moves deep, among cards that are not yet `ignored`.
    static int CalcCardScoreByMoves(const Card& card, const std::vector<Card*>& candidates,
                                    std::vector<const Card*>& ignored, int depth);
    /// The cards that lie under it.
    int CalcCardScoreByDeep(const Card& card) const;
    static int CalcCardScoreByLocker(const Card& card);
    /// On a wide board, the heap at the left end is to be cleared first, so that the board scrolls on.
    int CalcCardScoreByLeftColumnInScrollLevels(const Card& card) const;
    /// Hides the tester's text unless it runs.
    void DrawDebugInfo();
    void UpdateKeyboardInput();

    engine::Ref<engine::Object> m_debugInfo;

private:
    // Building a level and its start

    /// Fixed steps for which the start waits before it asks what covers what.
    static constexpr int kSettleSteps = 2;

    static bool IsGameboardShouldHaveAdditionalTask();
    /// For a level that cannot be read: the player goes home, and has paid nothing.
    void CancelLevel();
    void ChooseLevel();
    void GenerateLevelInTamagochiMode();
    void GenerateLevelInComingSoonScene();
    /// A random level is offered again until it is won, or forgotten.
    bool ResumeRandomLevel(std::string_view flagName);
    void ForgetRandomLevel();

    /// Leaves the table empty when the level cannot be read.
    void CreateGameBoardFromXml();
    void CreateCardsFromInfoList(const std::vector<CardFromXmlInfo>& entries);
    static bool IsNeedCardFromXmlName(std::string_view xmlName);
    /// Empty for a card without a locker.
    static std::string_view GetCardLockerNameFromXmlName(std::string_view xmlName, int& health);
    void LinkRopeCardsIfNeed();
    void SetStungunNeededHealth();
    void RefillCardPools();
    static void RenameCard(Card& card, std::string_view nameAndSuit);
    void CheckIfAdditionalTaskCanBeCompletedAndFixCardNames();

    bool IsReadyForStartStep() const;
    void RemovePlaceholders();
    void ShowWideBoard();

    // Moves and turns

    bool ClickOnCard(Card& card, bool forceNearNames);
    bool PlayCard(Card& card, bool forceNearNames);
    void TakeCard(Card& card);
    /// Returns the time that the card's flight takes.
    float ClickOnRightCard(Card& card, float startFlyDelay, bool startLockerDeleteEffect);
    void ClickOnRightCardWithLocker(Card& card);
    void MakeSecondRopeCardAction(Card& other);
    void MakeClickOnRopeCardInQueueAction();
    /// False when the deck cannot turn yet.
    bool TurnDeckByTap();
    bool IsCardFree(const Card& card, bool prevTurn) const;
    void TurnDeck(bool tellLockers);
    bool CheckMissTurn();
    bool HintMissedPair(std::string_view firstName, std::string_view secondName);
    void TryMakeLuckyOnOpenedCardsIfNeed(const std::vector<Card*>& openedCards);
    bool MakeForceLuckyOnOpenCardsForceMakeTurn(const std::vector<Card*>& openedCards);
    void SendTurnToSurprizeBoxes();

    int m_luckyActionsOnRow = 0;
    float m_ropeCardInClickQueueDelay = 0;
    /// The card that the waiting rope card will land on.
    std::string m_firstRopeCardNameAndSuit;
    bool m_ropeCardWasRocketsTarget = false;

    // Wide boards

    /// The cards that reach furthest left and furthest right.
    std::pair<Card*, Card*> GetOutermostCards() const;
    /// In the layer's units; negative inside the border.
    float GetDistanceOverRightBorder(Card& card) const;
    void ScrollCardsLeftBy(float step, bool smooth);

    // Undo and boosters

    bool IsUndoHeldUp() const;
    bool IsUndoInfoStale(const UndoInfo& undoInfo) const;
    bool DropStaleUndoInfo();
    void UndoMove(const UndoInfo& undoInfo);
    void PutOpenCardBackOnPile(std::string_view openCard, std::string_view cardBefore);
    void UndoDeckTurn(const UndoInfo& undoInfo);
    void UndoTake(const UndoInfo& undoInfo);
    void UndoHit(const UndoInfo& undoInfo);
    void UndoJoker(const UndoInfo& undoInfo);
    void ReturnCardToBoard(Card& card, std::string_view upperCardNameAndSuit);
    void PutReturnedCardOnTable(Card& card);
    void RejoinTable(Card& card);
    void SettleTableAfterUndo();
    void RestoreHitLocker(Card& card, const UndoInfo& undoInfo);
    void RestoreSafe(Card& card, CardLocker& safe, const UndoInfo& undoInfo);
    void ReturnDeckCardFromCardWithAttachedLocker(Card& card, const std::string& cardNameAndSuit);
    void RestoreSurprizesHealthFromUndo(const UndoInfo& undoInfo);
    void FlyJokerUndoAction(int stock, int price);
    void CloseNotUpperCards(bool fromUndo);
    Card* GetCardCoveredBy1or2Cards(bool skipCardsWithLockers, bool skipCardsOverRightBorder);
    Card* PickStartBoosterCard();
    /// From the stock, or else with coins, which raises `priceStep`.
    static bool PayForBooster(std::string_view boosterName, int price, int& priceStep);

    std::map<int, int> m_surprizeBoxesHealth;
    std::map<int, int> m_safeSuitHealth;
    engine::Tween m_undoButtonHideCall;
    bool m_buttonUndoHided = true;

    // What lockers do to the table, and gifts

    /// Up to `count` different cards for a shot, a rocket or a drop of paint, in the order in which they were drawn.
    std::vector<Card*> DrawLockerTargets(int count) const;
    void AimAt(Card& target);
    void BlowCardAway(Card& target);
    void ShootBeam(const CardLocker& stungun, engine::Object& lightPoint, Card& target);
    void LaunchRocket(engine::Object& rocket, Card* target);
    void SplashPaint(engine::Vec2 from, Card& target, std::string_view color);
    void DrawOverAllCards(engine::Object& effect) const;
    /// A key, lock, battery or stungun that lies open and free to be paired.
    bool IsLockerCardReady(const Card& card) const;
    std::vector<Card*> GetReadyLockerCards(std::string_view name) const;
    /// A key or a battery leaves the table and flies to its partner.
    void SendLockerTo(Card& from, Card& to, void (GameBoard::*arrived)(Card& from, Card& to));
    void OpenLock(Card& key, Card& lock);
    void ChargeStungun(Card& battery, Card& stungun);
    void ChargeAndFire(Card& battery, Card& stungun);
    void FadeCardAway(Card& card);
    /// Runs while both the card and the level last.
    void AfterWithCard(Card& card, float delay, std::function<void(Card&)> call);
    void DestroyCardAfter(Card& card, float delay);
    DeckCard* AddGiftCard(bool joker, bool onTop);
    engine::Tween FlyGiftCardToPile(DeckCard& card, engine::Vec2 from, float curveAngle, float curveShare);

    std::vector<engine::Ref<Card>> m_doomedCards;

    // The frame, the HUD and its buttons

    /// Every field that the template sets, the layers and the deck included.
    static void DescribeHud(engine::Fields<GameBoard>& fields);
    void InitButtons();
    /// The boosters change the open card and the pile, and so wait until both have been dealt.
    bool IsBooster(const engine::Object& button) const;
    bool IsDealt() const;
    /// Hides the options and the end-turn buttons, and puts the deck at its place for this level.
    void ResetHud();
    void PressEndTurn();
    void PressAdCard();
    void PressUndo();
    void PressJoker();
    void PressBuy5Cards();
    void SetOptionsShown(bool shown);
    void CloseOptionsOnClickElsewhere();
    void UpdateBoosterBadges();
    /// To `offset` above its rest position; at once when `time` is 0.
    void SlideHud(engine::Object& element, float offset, float time, float delay, engine::Ease ease);
    void SlideHudForStore(float offset);
    /// In the order in which they come and go.
    std::array<engine::Object*, 5> HudDownPart() const;
    void FadeTableShade(float alpha, float time);

    engine::Ref<engine::Camera> m_backCamera;
    /// Holds "left_border" and "right_border".
    engine::Ref<engine::Object> m_afterBackLayer;
    engine::Ref<engine::Object> m_visualRoot;
    engine::Ref<engine::Object> m_tableShade;
    // The map's HUD lends its options panel.
    engine::Ref<engine::Object> m_mapHudLayer;
    engine::Ref<engine::Object> m_optionsBack;
    engine::Ref<engine::Object> m_buttonOptions;
    engine::Ref<engine::Object> m_buttonSound;
    engine::Ref<engine::Object> m_buttonMusic;
    engine::Ref<engine::Object> m_buttonExit;
    engine::Ref<engine::Object> m_appVersionTextLabel;
    HudPlaces m_hudElementInitialPositions;
    engine::Lifetime m_endTurnButtonsLeaving;
    bool m_optionShown = false;

    // Tutorials and hints

    /// Sets the script's flag now; should the screen not be free when it is due, the flag is taken back.
    void OpenPlayTutorial(std::string_view marker, std::string_view flag, float delay, float inputPause);
    /// The pile is empty and no move is left, yet cards remain and none are on their way.
    bool IsAdd5CardsTutorDue();

    // Winning and losing

    void OpenWinDialog();
    /// Opens the win dialog with the pile's cards, and clears the HUD for it.
    void HandOverToWinDialog();
    void EndLevelIfTableIsEmpty();
    /// Whether cards are about to leave the table, or on their way, by a move that is already made.
    bool IsRemovalUnderWay() const;

    float m_createWinDialogDelay = 0;

    // The debug panel and the level tester

    void InitDebugButtons();
    void HideDebugObjects();
    /// False when it was none of the debug buttons.
    bool HandleDebugPress(const engine::Object* pressed);
    void StopLevelTester();
    void MakeTesterLoseLevelAction();
    void RestartLevelForTester();

    engine::Ref<engine::Object> m_debugPanel;
    engine::Ref<engine::Object> m_debugCheatsButton;
    engine::Ref<engine::Object> m_debugWinButton;
    engine::Ref<engine::Object> m_debugTestLevelButton;
    engine::Ref<engine::Object> m_debugLoadLevelButton;
};
