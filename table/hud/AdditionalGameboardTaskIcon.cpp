/*
 * Shows one item of the side task and decides whether a taken card meets it. SetTaskVisual stores
 * the item's text, which IsRightCard later compares with the card, so it has to be called first.
 */
#include "table/hud/AdditionalGameboardTaskIcon.h"

#include <cctype>

#include "core/util/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "table/rules/CardRules.h"

namespace {

/// As in the corner of a card: the number, or a court card's initial.
std::string RankSign(std::string_view rank) {
    // Leaves "7" and "10" as they are, while "queen" becomes "Q".
    if (rank.size() <= 2) return std::string(rank);
    return {static_cast<char>(std::toupper(static_cast<unsigned char>(rank.front())))};
}

}  // namespace

ENGINE_COMPONENT(AdditionalGameboardTaskIcon);

void AdditionalGameboardTaskIcon::Describe(engine::Fields<AdditionalGameboardTaskIcon>& fields) {
    fields.Add("checker", &AdditionalGameboardTaskIcon::m_checker)
        .Add("taskSuitHearts", &AdditionalGameboardTaskIcon::m_taskSuitHearts)
        .Add("taskSuitClubs", &AdditionalGameboardTaskIcon::m_taskSuitClubs)
        .Add("taskSuitSpades", &AdditionalGameboardTaskIcon::m_taskSuitSpades)
        .Add("taskSuitDiamonds", &AdditionalGameboardTaskIcon::m_taskSuitDiamonds)
        .Add("taskText", &AdditionalGameboardTaskIcon::m_taskText);
}

void AdditionalGameboardTaskIcon::SetTaskVisual(std::string_view item) {
    m_taskStr = item;
    // A new item starts without a tick, even if the icon carried one before.
    SetCompleted(false);
    m_taskSuitHearts->SetActive(item == "hearts");
    m_taskSuitClubs->SetActive(item == "clubs");
    m_taskSuitSpades->SetActive(item == "spades");
    m_taskSuitDiamonds->SetActive(item == "diamonds");

    const bool rank = !CommonFunctions::IsSuitName(item);
    m_taskText->GetObject().SetActive(rank);
    if (rank) m_taskText->SetText(RankSign(item));
}

bool AdditionalGameboardTaskIcon::IsRightCard(std::string_view cardName, std::string_view cardSuit) const {
    // A name may hold two ranks joined by '-', and one fitting half is enough: "7-8" meets both 7
    // and 8. Whole halves are compared, so "1" would not meet "10". A joker half meets every item,
    // suits included.
    const auto fits = [this](const std::string& half) { return half == m_taskStr || half == "joker"; };
    return cardSuit == m_taskStr || std::ranges::any_of(Split(cardName, '-'), fits);
}

void AdditionalGameboardTaskIcon::SetCompleted(bool completed) {
    m_completed = completed;
    m_checker->SetActive(completed);
}
