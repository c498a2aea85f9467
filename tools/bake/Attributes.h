#pragma once

#include <initializer_list>
#include <set>

#include "engine/data/DataNode.h"

// Strict reading of authored attributes. Each function throws a `Failure` that points at the element.
namespace bake {

void AllowAttributes(const engine::DataNode& element, std::initializer_list<std::string_view> known);

/// The `name` attribute, which must be fit to be the last piece of a resource path.
std::string ReadName(const engine::DataNode& element);

/// Refuses two elements of one name. Resource paths ignore case, and so does this.
class UniqueNames {
public:
    void Add(const engine::DataNode& element);

private:
    std::set<std::string> m_names;
};

std::vector<double> ReadNumbers(const engine::DataNode& element, std::string_view attribute, size_t count);
double ReadNumber(const engine::DataNode& element, std::string_view attribute, double fallback, double least,
                  double most);

}  // namespace bake
