#pragma once

/// A link from a parent to a child in a graph of ids.
struct IntPair {
    IntPair() = default;
    IntPair(int parentId, int childId) : m_parentId(parentId), m_childId(childId) {}

    bool operator==(const IntPair&) const = default;

    int m_parentId = -1;
    int m_childId = -1;
};
