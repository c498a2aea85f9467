// Where the bubble stands: at its script's own place unless that would hide what the phrase shows, since lockers and
// buttons lie wherever a level puts them.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "core/app/GameApp.h"
#include "core/app/Globals.h"
#include "dialogs/tutorial/TutorialDialog.h"
#include "dialogs/tutorial/TutorialHand.h"
#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/deck/DeckCard.h"
#include "table/hud/ComboBar.h"

using engine::Object;
using engine::Rect;
using engine::Vec2;

namespace {

/// Tried in turn after the script's own place: the foot and the top of the screen, its lower and upper corners.
constexpr std::array<Vec2, 7> kOtherPlaces = {
    {{0, -250}, {0, 330}, {-520, -250}, {520, -250}, {-520, 330}, {520, 330}, {0, 0}}};
/// Mira's portrait and name stand above the bubble and out to its left.
constexpr float kHeadroom = 90;
constexpr float kPortraitReach = 30;
constexpr float kScreenMargin = 10;
constexpr float kMoveTime = 0.3f;
constexpr float kHintDrop = 80;
constexpr float kHiddenShownWeight = 1000;
/// Places this far out stand in a corner, and keep their distance from the screen's side on a wider screen.
constexpr float kCornerX = 520;

/// Some objects have no size of their own, only pictures below them.
Rect DrawnRect(const Object& object) {
    std::optional<Rect> drawn;
    const auto join = [&drawn](const Rect& rect) {
        drawn = drawn ? Rect{glm::min(drawn->min, rect.min), glm::max(drawn->max, rect.max)} : rect;
    };
    if (object.HasSize()) join(object.WorldRect());
    for (const engine::Graphic* graphic : object.GetAllBelow<engine::Graphic>(engine::Among::Active)) {
        if (graphic->GetObject().HasSize()) join(graphic->GetObject().WorldRect());
    }
    return drawn.value_or(Rect{object.WorldPosition(), object.WorldPosition()});
}

Rect InLayer(const Object& layer, const Rect& world) {
    const Vec2 a = layer.ToLocal(world.min);
    const Vec2 b = layer.ToLocal(world.max);
    return {glm::min(a, b), glm::max(a, b)};
}

Vec2 ForThisScreen(Vec2 place) {
    if (std::abs(place.x) < kCornerX) return place;
    const float extra = std::max(0.0f, (engine::ScreenSize().x - static_cast<float>(Globals::gDefaultGameWidth)) / 2);
    return {place.x + std::copysign(extra, place.x), place.y};
}

float OverlapArea(const Rect& a, const Rect& b) {
    const Vec2 size = glm::max(Vec2(0), glm::min(a.max, b.max) - glm::max(a.min, b.min));
    return size.x * size.y;
}

}  // namespace

std::vector<Rect> TutorialDialog::ShownRects() const {
    std::vector<Rect> shown;
    const Object* layer = GetObject().Parent();
    if (!layer) return shown;
    const auto add = [&](const Object* object) {
        if (object && object->IsActiveInScene()) shown.push_back(InLayer(*layer, DrawnRect(*object)));
    };
    if (const TutorialDialogPhrase* phrase = ShownPhrase(); phrase && phrase->m_phraseObjects) {
        for (const PharseObjects& record : *phrase->m_phraseObjects) add(record.m_obj);
    }
    add(m_wayOn);
    add(m_tutorialCard2);
    if (m_tutorialHand) add(m_tutorialHand->m_targetObj);
    return shown;
}

std::vector<Rect> TutorialDialog::WorthSeeingRects() const {
    std::vector<Rect> seen;
    const Object* layer = GetObject().Parent();
    const GameBoard* table = App().m_gameBoard;
    if (!layer || !table || !table->m_activeBoard) return seen;
    const auto add = [&](const Object* object) {
        if (object && object->IsActiveInScene()) seen.push_back(InLayer(*layer, DrawnRect(*object)));
    };
    for (const Card* card : table->m_cards) {
        // At the start of a level they may still be turning over.
        if (card->m_opened || table->IsUpperCard(*card)) add(&card->GetObject());
    }
    if (table->m_comboBar) add(&table->m_comboBar->GetObject());
    for (const Object* button :
         {table->m_buttonUndo.Get(), table->m_buttonJoker.Get(), table->m_buy5CardsButton.Get()}) {
        add(button);
    }
    const Deck& deck = *table->m_deck;
    if (deck.m_upperCard) add(&deck.m_upperCard->GetObject());
    if (!deck.m_deckCards.empty()) add(&deck.m_deckCards.back()->GetObject());
    return seen;
}

Rect TutorialDialog::BubbleRectAt(Vec2 place) const {
    const Object& layer = *GetObject().Parent();
    const Rect bubble = InLayer(layer, m_infoBackObj->WorldRect());
    const Vec2 offset = place - GetObject().LocalPosition();
    // The hint to tap hangs below a phrase that any tap moves on.
    const float foot = IsWaitingForAnyTap() ? kHintDrop : 0;
    return {bubble.min + offset - Vec2(kPortraitReach, foot), bubble.max + offset + Vec2(0, kHeadroom)};
}

Vec2 TutorialDialog::ChoosePlace() const {
    const Vec2 own = Dialog::RestPosition(m_specialMarker);
    if (!GetObject().Parent() || !m_rootObj->IsActive()) return own;
    const std::vector<Rect> shown = ShownRects();
    const std::vector<Rect> worthSeeing = WorthSeeingRects();
    const Vec2 half = engine::ScreenSize() / 2.0f - kScreenMargin;
    const Rect screen{-half, half};

    // What the phrase shows must not be hidden; the open cards and the table's controls had better not be either.
    Vec2 best = ForThisScreen(own);
    float leastCost = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index <= kOtherPlaces.size(); ++index) {
        const Vec2 wanted = ForThisScreen(index == 0 ? own : kOtherPlaces[index - 1]);
        // A corner is as far out as the bubble, with Mira's portrait, can go on this screen.
        const Rect atWanted = BubbleRectAt(wanted);
        const Vec2 place =
            wanted + glm::max(Vec2(0), screen.min - atWanted.min) - glm::max(Vec2(0), atWanted.max - screen.max);
        const Rect bubble = BubbleRectAt(place);
        if (!screen.Contains(bubble.min) || !screen.Contains(bubble.max)) continue;
        float cost = 0;
        for (const Rect& rect : shown) cost += kHiddenShownWeight * OverlapArea(bubble, rect);
        for (const Rect& rect : worthSeeing) cost += OverlapArea(bubble, rect);
        if (cost == 0) return place;
        if (cost < leastCost) {
            leastCost = cost;
            best = place;
        }
    }
    return best;
}

Vec2 TutorialDialog::RestPosition(std::string_view /*specialMarker*/) const {
    return m_place;
}

void TutorialDialog::KeepClearOfShownObjects() {
    const Vec2 place = ChoosePlace();
    if (place == m_place) return;
    m_place = place;
    if (!m_onShow) engine::Tween(GetObject()).MoveLocalTo(place, kMoveTime).Ease(engine::Ease::OutSine);
}
