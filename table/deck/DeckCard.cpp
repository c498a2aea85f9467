/*
 * Shows one card of the pile and passes the events of its clips on. The picture changes in the
 * middle of a clip, and the end of the opening clip hands the face over to the deck's open card.
 * Init must come before any change of picture, since the sprites come from the board. Jokers lie
 * face up in the pile, so closing one shows its face.
 */
#include "table/deck/DeckCard.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "table/GameBoard.h"
#include "table/deck/Deck.h"
#include "table/rules/CardRules.h"

ENGINE_COMPONENT(DeckCard);

void DeckCard::Describe(engine::Fields<DeckCard>& fields) {
    // The events are bound by these strings, so renaming a method does not rename its event.
    fields.AddEvent("WasMiddleOfOpenAnim", &DeckCard::WasMiddleOfOpenAnim)
        .AddEvent("WasFinishedOpenAnim", &DeckCard::WasFinishedOpenAnim)
        .AddEvent("WasMiddelOfUndoAnim", &DeckCard::WasMiddelOfUndoAnim);
}

void DeckCard::OnCreate() {
    m_boxCollider = GetObject().Get<engine::BoxCollider>();
    m_image = GetObject().Find<engine::Image>("root/image");
}

void DeckCard::Init(GameBoard* gameBoard, Deck* deck) {
    m_gameBoard = gameBoard;
    m_deck = deck;
}

void DeckCard::SetSuitAndName(std::string_view nameAndSuit, bool wasSetForceName) {
    const bool wasJoker = m_name == "joker";
    m_name = CommonFunctions::GetCardNameByNameAndSuit(nameAndSuit);
    m_suit = CommonFunctions::GetCardSuitByNameAndSuit(nameAndSuit);
    m_wasSetForceName = wasSetForceName;
    // The joker's face is still showing, so the picture is renewed: a back for an ordinary card,
    // the face again for another joker. In other cases only the name changes here.
    if (wasJoker) ChangeCardImageToClosed();
}

void DeckCard::ChangeCardImageToOpened(std::string_view name, std::string_view suit) {
    // Name and suit fall back to the card's own separately, so a call without arguments shows the
    // card as it is named now.
    m_image->SetSprite(
        m_gameBoard->GetCardImageByNameAndSuit(name.empty() ? m_name : name, suit.empty() ? m_suit : suit));
}

void DeckCard::ChangeCardImageToClosed() {
    if (m_name == "joker") return ChangeCardImageToOpened();
    m_image->SetSprite(m_gameBoard->GetCardImageByNameAndSuit("card", "closed"));
}

void DeckCard::SetTrigger(std::string_view trigger) {
    GetObject().Get<engine::Animator>()->SetTrigger(trigger);
}

void DeckCard::EnablePhisicsForRaycast() {
    m_boxCollider->SetEnabled(true);
}

void DeckCard::DisablePhisicsForRaycast() {
    m_boxCollider->SetEnabled(false);
}

void DeckCard::WasMiddleOfOpenAnim() {
    ChangeCardImageToOpened();
}

// The open card shows the same face at the same place from here on. If this one lingered, it would hide an undo.
void DeckCard::WasFinishedOpenAnim() {
    GetObject().SetActive(false);
    m_deck->OpenCardAnimFinished(this, m_name, m_suit);
}

void DeckCard::WasMiddelOfUndoAnim() {
    // The card came back face up, as the open card it was, and is turned here; a joker stays face
    // up.
    ChangeCardImageToClosed();
}
