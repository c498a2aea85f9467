#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// Gives its object and all below it a place of their own in the draw order: by sorting layer, then by order, then by
/// place in the hierarchy. While it does not override sorting, they are drawn with their parent.
///
/// Fields: layer (absent: that of the canvas above), order, overrideSorting (true), takesTaps (true).
class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    const std::string& SortingLayer() const;
    void SetSortingLayer(std::string_view layer);
    int SortingOrder() const;
    void SetSortingOrder(int order);
    bool OverridesSorting() const;
    void SetOverrideSorting(bool overrideSorting);
    /// Off, nothing below takes taps.
    bool TakesTaps() const;
    void SetTakesTaps(bool takesTaps);
};

/// Fades, or shuts off from the pointer, its object and all below it.
///
/// Fields: alpha, blocksRaycasts, interactable.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const;
    void SetAlpha(float alpha);
    /// Off, taps pass through to what lies behind.
    bool BlocksRaycasts() const;
    void SetBlocksRaycasts(bool blocks);
    /// Off, taps stop here but work no control.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
};

/// Shows, and lets be tapped, only what lies inside its object's rectangle of all below it. A canvas that overrides
/// sorting escapes the mask.
///
/// Fields: radius (of the corners).
class Mask : public Component {
public:
    static void Describe(Fields<Mask>& fields);
};

}  // namespace engine
