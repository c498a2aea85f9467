#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class Image;
}  // namespace engine

class Deck;
class GameBoard;

/// One card of the deck's pile, or the open card beside it.
class DeckCard : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "prefabs/cards/deck_card";

    static void Describe(engine::Fields<DeckCard>& fields);

    void OnCreate() override;
    void Init(GameBoard* gameBoard, Deck* deck);

    void SetSuitAndName(std::string_view nameAndSuit, bool wasSetForceName);
    /// Such as "7_clubs".
    std::string NameAndSuit() const { return m_name + "_" + m_suit; }
    /// Empty strings stand for its own name and suit.
    void ChangeCardImageToOpened(std::string_view name = {}, std::string_view suit = {});
    /// A joker lies face up even in the pile.
    void ChangeCardImageToClosed();
    void SetTrigger(std::string_view trigger);
    void EnablePhisicsForRaycast();
    void DisablePhisicsForRaycast();

    std::string m_name;
    std::string m_suit;
    /// Put back by undo, or added as a joker. Like a card whose name was fixed, it keeps its name when it is opened.
    bool m_undoCard = false;
    bool m_wasSetForceName = false;
    /// Still flying in as a prize, and so not yet to be opened.
    bool m_flyFromComboToDeck = false;
    engine::Ref<engine::BoxCollider> m_boxCollider;
    engine::Ref<engine::Image> m_image;
    /// Its slide to a new place in the pile.
    engine::Tween m_slide;

private:
    void WasMiddleOfOpenAnim();
    void WasFinishedOpenAnim();
    void WasMiddelOfUndoAnim();

    engine::Ref<GameBoard> m_gameBoard;
    engine::Ref<Deck> m_deck;
};
