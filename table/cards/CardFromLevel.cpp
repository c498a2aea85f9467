/*
 * Turns the image name of a level entry into a card. A name that matches a slot kind gets a dealt
 * face and the traits of that kind; other names are taken literally and fixed.
 */
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/level/CardSlotKind.h"
#include "table/rules/CardRules.h"

namespace {

using Face = CardSlotKind::Face;

constexpr float kBigCardScale = 1.1f;

std::string DealFace(GameBoard& board, const CardSlotKind& kind) {
    if (kind.face == Face::Pool) return board.GetRandomCardNameAndSuit();
    if (kind.face == Face::DoublePool) return board.GetRandomDoubleCardNameAndSuit();
    if (kind.face == Face::Placeholder) return "dummy_card";
    if (kind.name == "safesuit") return "safesuit_" + CommonFunctions::GetRandomCardSuit();
    // The kind's name serves as both name and suit, so a kind named key would give key_key.
    return CommonFunctions::JoinCardNameAndSuit(kind.name, kind.name);
}

}  // namespace

void Card::SetSuitAndNameFromXml(std::string_view xmlName) {
    const CardSlotKind* kind = FindCardSlotKind(xmlName);
    const std::string nameAndSuit = kind ? DealFace(*m_gameBoard, *kind) : std::string(xmlName);
    m_name = CommonFunctions::GetCardNameByNameAndSuit(nameAndSuit);
    m_suit = CommonFunctions::GetCardSuitByNameAndSuit(nameAndSuit);

    // An entry such as 7_clubs is the card itself. A joker among these starts open and is no
    // target for rockets.
    if (!kind) {
        m_forceCardNameFromXml = true;
        m_shouldBeOpenedOnStartBoard = m_name == "joker";
        m_canBeRocketsTarget = m_name != "joker";
        return;
    }

    m_ropeId = kind->ropeId;
    m_doubleCard = kind->face == Face::DoublePool;
    m_canBeRocketsTarget = kind->face != Face::Device;
    if (m_doubleCard || kind->face == Face::Colour) {
        m_cardScale = kBigCardScale;
        m_closedImage = "closed_big";
        // The back has just changed to the big one, so it is drawn again. This needs the board
        // that Init sets.
        ChangeCardImageToClosed();
    }
}
