#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Object.h"

/// An object lifted above the dark fade, and where it came from.
struct PharseObjects {
    explicit PharseObjects(engine::Object& obj)
        : m_obj(&obj), m_oldParent(obj.Parent()), m_oldSibling(obj.SiblingIndex()) {}

    engine::Ref<engine::Object> m_obj;
    engine::Ref<engine::Object> m_oldParent;
    int m_oldSibling = 0;
};

/// One phrase of a tutorial.
struct TutorialDialogPhrase {
    /// Wrapped for display.
    std::string m_text;
    bool m_skipByClick = true;
    std::optional<std::vector<PharseObjects>> m_phraseObjects;
    /// Its lifted objects stay lifted when the phrase advances, and belong to the next.
    bool m_movePhraseObjectsToTheNextPhrase = false;
};
