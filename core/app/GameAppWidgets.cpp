/*
 * Builds pieces of interface from templates: a title made of separate letters, a prize badge, and
 * a table of sprites by name. CreateTextBySymbols lays its letters in a straight row, and
 * SetObjectsOnCircleArc can then bend such a row, since it takes the spacing from where the
 * objects stand. A missing letter template or picture set gives an empty result.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/text/Formatting.h"
#include "core/text/Language.h"
#include "core/ui/AtlasedImagesSet.h"
#include "core/ui/StringIntPair.h"
#include "core/util/Assert.h"
#include "core/util/BoosterBadge.h"
#include "core/util/SceneUtil.h"
#include "engine/resources/Resources.h"
#include "engine/text/Label.h"
#include "engine/text/Unicode.h"

using engine::Object;
using engine::Vec2;

namespace {

constexpr std::string_view kLetterTemplate = "prefabs/dialogs/win_dialog_header";
constexpr std::string_view kBadgeTemplate = "Prefabs/booster_icons/boosters_back";
constexpr std::string_view kIconTemplatePrefix = "Prefabs/booster_icons/booster_";
/// A larger count of hearts means that many seconds of unlimited hearts.
constexpr int kMaxCountedHearts = 50;

engine::Label& AddLetter(const engine::Template& letter, Object& root, std::string_view text) {
    // The label sits on the template's first child, which leaves the instance itself free to mark
    // the letter's place in the row.
    engine::Label& label = *letter.Instantiate(&root).Children().front()->Get<engine::Label>();
    label.SetText(text);
    return label;
}

/// Each letter stands one width of its predecessor further on, and the row is centred.
void LineUpLetters(const std::vector<engine::Label*>& labels) {
    if (labels.empty()) return;
    float total = 0;
    for (const engine::Label* label : labels) total += label->PreferredWidth();
    const float ends = labels.front()->PreferredWidth() + (labels.size() > 1 ? labels.back()->PreferredWidth() : 0);

    // Widths 10, 20 and 30 give a total of 60 and ends of 40, so the places start at -20 and go on
    // to -10 and 10. The labels are shifted by -5, 0 and 5, which puts their centres at -25, -10
    // and 15. The letters then touch without overlapping and fill -30 to 30.
    float x = -(total - ends / 2) / 2;
    for (const engine::Label* label : labels) {
        const float width = label->PreferredWidth();
        label->GetObject().Parent()->SetLocalPosition({x, 0});
        // Centred on its place, a wide letter would run into a narrow one before it.
        label->GetObject().SetLocalX(width / 2 - ends / 4);
        x += width;
    }
}

}  // namespace

Object& GameApp::CreateTextBySymbols(std::string_view text) {
    Object& root = Object::Create("root_text_obj");
    const engine::Template* letter = engine::Resources().LoadTemplate(kLetterTemplate);
    // Without the template the caller still gets a root, with no letters under it.
    if (!letter) return root;

    // Persian letters join, so they cannot be taken apart.
    if (IsPersian()) {
        AddLetter(*letter, root, text);
        return root;
    }
    std::vector<engine::Label*> labels;
    // Goes by code point, not by byte, so a letter such as é is not cut in two.
    for (const char32_t character : engine::DecodeUtf8(text)) {
        labels.push_back(&AddLetter(*letter, root, engine::EncodeUtf8(character)));
    }
    LineUpLetters(labels);
    return root;
}

void GameApp::SetObjectsOnCircleArc(Object& rootObj, Vec2 circleCenter) {
    const std::vector<Object*>& letters = rootObj.Children();
    // The offsets are all taken before anything moves, because the spacing below has to be that of
    // the original row.
    std::vector<Vec2> offsets;
    for (const Object* letter : letters) offsets.push_back(letter->WorldPosition() - circleCenter);

    const auto nearest = std::ranges::min_element(offsets, {}, [](Vec2 offset) { return glm::length(offset); });
    // With no children, or the nearest one right on the centre, there is no radius to work with.
    if (nearest == offsets.end() || *nearest == Vec2(0)) return;
    const float radius = glm::length(*nearest);

    for (const int step : {1, -1}) {
        // The nearest object stays put. The later ones are placed outward from it first, then the
        // earlier ones, each turned on from its neighbour.
        Vec2 spoke = *nearest;
        for (auto i = nearest - offsets.begin() + step; i >= 0 && i < std::ssize(offsets); i += step) {
            // The old distance becomes the length of the arc: 10 apart on a radius of 100 is 0.1
            // radians, about 5.7 degrees.
            const float angle = glm::degrees(glm::distance(offsets[i], offsets[i - step]) / radius);
            spoke = engine::Rotate(spoke, step > 0 ? -angle : angle);
            letters[i]->SetWorldPosition(circleCenter + spoke);
        }
    }
}

Object& GameApp::CreatePrizeIcon(std::string_view prizeName, int count) {
    using namespace CommonFunctions;
    Object& badge = engine::Instantiate(kBadgeTemplate);
    Object& icon =
        engine::Instantiate(fmt::format("{}{}", kIconTemplatePrefix, prizeName), badge.Find("back/icon_root"));

    // 50 hearts are still a count, while 51 are 51 seconds. Other prizes are counted however many
    // there are.
    const bool isUnlimited = prizeName == "heart" && count > kMaxCountedHearts;
    SetButtonBusterCount(&badge,
                         isUnlimited ? ConvertUnlimitedTimeToStr(count) : SeparateDigits(std::to_string(count)));
    SetBoosterCheckerEnabledDisabledState(&badge, false);
    if (isUnlimited) {
        if (Object* mark = GetGameObjFromTransform(&icon, {"unlim"})) mark->SetActive(true);
    }

    // Keeps the plain name and number, since the text on the badge may be a time or have its
    // digits separated.
    auto& prize = badge.Add<StringIntPair>();
    prize.m_strVal = prizeName;
    prize.m_intVal = count;
    return badge;
}

std::map<std::string, engine::Sprite, std::less<>> GameApp::GetAtlasedImagesFromPrefab(std::string_view prefabName) {
    const std::string path = fmt::format("prefabs/{}", prefabName);
    auto& resources = engine::Resources();
    const engine::Template* prefab = resources.HasTemplate(path) ? resources.LoadTemplate(path) : nullptr;
    const auto* set = prefab ? prefab->Root().Get<AtlasedImagesSet>() : nullptr;
    if (!myassert(set, "no set of pictures at " + path)) return {};

    std::map<std::string, engine::Sprite, std::less<>> sprites;
    // Of two sprites with the same name, the later one stays.
    for (const engine::Sprite& sprite : set->Sprites()) sprites[sprite.Name()] = sprite;
    return sprites;
}
