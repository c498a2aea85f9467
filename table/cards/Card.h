#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/app/PerRun.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class BoxCollider;
class Canvas;
class Image;
}  // namespace engine

class CardLocker;
class GameBoard;

/// One card of the table: what it is, which side it shows, its tint, and the locker or rope on it. The board and the
/// deck move its object; its clips move only the children, so the collider stays where the card lies.
///
/// Fields: imageRoot, shadowRoot, shadowImage, ropePointDown, ropePointUp, cornerObjects.
/// Events: WasMiddleOfOpenAnim, WasMiddleOfCloseAnim, EndFlip, CardEndFlyOnStartBoard.
class Card : public engine::Component {
public:
    enum class NeedActionWithOverrideSorting { NONE, SET_FALSE, SET_TRUE };

    static constexpr std::string_view kTemplate = "prefabs/cards/card";
    static constexpr float kHalfWidth = 72;

    static void Describe(engine::Fields<Card>& fields);

    /// Takes the next id of the level.
    void Init(GameBoard* gameBoard);
    void Update() override;
    void LateUpdate() override;
    /// The rest of a flip must not come after the card, which lingers until the end of the frame.
    void OnDestroy() override { m_flip.Renew(); }

    // What it is

    /// Takes name, suit and kind from the image name of a level file's entry. Comes after `Init`.
    void SetSuitAndNameFromXml(std::string_view xmlName);
    /// An open card shows its new face after the delay; when `smooth`, the old one dissolves over it.
    void SetCardNameAndSuit(std::string_view name, std::string_view suit, float changeImageDelay, bool smooth);
    /// Such as "7_clubs".
    std::string NameAndSuit() const { return m_name + "_" + m_suit; }
    /// What the card was before its locker changed it at the last turn.
    std::string GetPrevTurnCardName() const;
    std::string GetPrevTurnCardSuit() const;
    bool IsCardWithSimpleNameAndSuit() const;
    bool IsCanBeUsedInLuckyAction() const;

    // Which side it shows

    /// Cards that open together take turns, in the order of `openedCardId`.
    void Open(bool byAnim, int openedCardId);
    void Close(bool fromUndo);
    void ChangeCardImageToOpened(float changeImageDelay = 0);
    void ChangeCardImageToClosed();
    void WasMiddleOfOpenAnim();
    void WasMiddleOfCloseAnim();
    void CardEndFlyOnStartBoard();

    // Its clips

    /// Starts a clip of the template. A flip that this cuts short still ends on the right side.
    void SetTrigger(std::string_view trigger);
    void ClickOnWrongCard();
    void ClickOnNotUpperCard();
    void MissTurn();

    // How it is drawn

    void SetCardImageColor(float color, bool smooth, bool skipIfColorEqual);
    void UpdateColorOverRightBorder();
    void StartCardAlphaHide(float time, float delay);
    void EnableOverrideSorting();
    void DisableOverrideSorting();
    void SetSiblingAsSortingOrder();
    void MakeOverAllCardsAndLockers();

    // Where it lies

    /// Without its collider a card takes no taps and covers nothing.
    void EnablePhisicsForRaycast();
    void DisablePhisicsForRaycast();
    engine::Vec2 GetCardLeftCornerPos() const;
    engine::Vec2 GetCardRightCornerPos() const;
    /// How much further a turned card reaches than an upright one.
    float GetCardLeftCornerShiftDeltaFromDefault() const;
    float GetCardRightCornerShiftDeltaFromDefault() const;
    /// Returns true when the answer has changed.
    bool CheckIsCardOverRightBorder();
    void InitOverRightBorderOnStartBoard();

    /// The id of the next card; the board resets it for each level.
    static inline int& m_globalUid = PerRun<int>();

    int m_uid = 0;
    std::string m_name;
    std::string m_suit;
    /// The level file fixed the name, so nothing may swap it.
    bool m_forceCardNameFromXml = false;
    bool m_doubleCard = false;
    /// A placeholder that only carries a locker.
    bool m_dummyCard = false;
    float m_cardScale = 1;
    std::string m_closedImage = "closed";

    /// Face up as far as the rules go; the picture may still be turning.
    bool m_opened = false;
    bool m_wasOpened = false;
    bool m_inOpenProcess = false;
    bool m_inCloseProcess = false;
    bool m_shouldBeOpenedOnStartBoard = false;
    bool m_cardWasCreatedOnStartBoard = false;
    bool m_canBeRocketsTarget = true;
    bool m_canApplayMouseClick = true;
    bool m_wasLuckyCard = false;
    bool m_dontCloseAfterUndo = false;
    /// While above 0 the card counts as covered and keeps its tint.
    float m_forceNotUpperCardTimeLeft = 0;
    bool m_cardOverRightBorder = false;
    bool m_cardOverRightBorderOnStartBoard = false;

    /// The locker on the card, or the rope that ties it.
    engine::Ref<CardLocker> m_attachedLocker;
    /// The locker that undo gives back.
    std::string m_wasAttachedLockerName;
    std::string m_wasAttachedLockerTask;
    int m_ropeId = -1;
    engine::Ref<engine::Object> m_ropePointDown;
    engine::Ref<engine::Object> m_ropePointUp;
    engine::Ref<engine::Object> m_ropePoint;

    bool m_wasOpenedCardFromTheDeckWhileCardFly = false;
    float m_flyToDeckTimeLeft = 0;

    engine::Vec2 m_initialPosGlobal{1};
    engine::Vec2 m_initialPosLocal{1};
    /// In degrees.
    float m_initialEulerAngles = 0;

    engine::Ref<engine::BoxCollider> m_boxCollider;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::Image> m_image;
    /// Code scales and fades these two; the clips work on the pictures inside them.
    engine::Ref<engine::Object> m_imageRoot;
    engine::Ref<engine::Object> m_shadowRoot;

private:
    void ShowFace();
    void EndFlip();
    void BeginFlip(bool opening);
    void DissolveFace();
    bool IsFreeToPlay() const;
    bool HasLocker(std::string_view lockerName) const;
    void SetOverrideSorting(bool overrideSorting);
    float CornerShift(engine::Vec2 corner) const;
    void UpdateForcedCover(float seconds);
    void WatchFlips(float seconds);

    static constexpr float kLongSinceClose = 10;

    engine::Ref<GameBoard> m_gameBoard;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::Image> m_shadowImage;
    std::vector<engine::Ref<engine::Object>> m_cornerObjects;

    /// Owns what is still to come of the last flip, which the next one drops.
    engine::Lifetime m_flip;
    float m_inOpenProcessTime = 0;
    float m_inCloseProcessTime = 0;
    float m_timeFromStartCloseAnim = kLongSinceClose;

    float m_cardImageColor = 1;
    float m_cardImageAlpha = 1;
    engine::Tween m_colorTween;
    engine::Tween m_alphaTween;

    NeedActionWithOverrideSorting m_needActionWithOverrideSorting = NeedActionWithOverrideSorting::NONE;
    int m_updateCnt = 0;
};
