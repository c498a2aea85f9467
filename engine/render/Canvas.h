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

    const std::string& SortingLayer() const { return m_layer; }
    void SetSortingLayer(std::string_view layer) { m_layer = layer; }
    int SortingOrder() const { return m_order; }
    void SetSortingOrder(int order) { m_order = order; }
    bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { m_overrideSorting = overrideSorting; }
    /// Off, nothing below takes taps.
    bool TakesTaps() const { return m_takesTaps; }
    void SetTakesTaps(bool takesTaps) { m_takesTaps = takesTaps; }

private:
    std::string m_layer;
    int m_order = 0;
    bool m_overrideSorting = true;
    bool m_takesTaps = true;
};

/// Fades, or shuts off from the pointer, its object and all below it.
///
/// Fields: alpha, blocksRaycasts, interactable.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    /// Off, taps pass through to what lies behind.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    /// Off, taps stop here but work no control.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

private:
    float m_alpha = 1;
    bool m_blocksRaycasts = true;
    bool m_interactable = true;
};

/// Shows, and lets be tapped, only what lies inside its object's rectangle of all below it. A canvas that overrides
/// sorting escapes the mask.
///
/// Fields: radius (of the corners).
class Mask : public Component {
public:
    static void Describe(Fields<Mask>& fields);

    float Radius() const { return m_radius; }

private:
    float m_radius = 0;
};

}  // namespace engine
