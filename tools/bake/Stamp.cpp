/*
 * Writes a stamp as plain words and reads it back word by word, with paths in quotes so that
 * spaces in them survive.
 */
#include "tools/bake/Stamp.h"

#include <iomanip>
#include <sstream>

namespace bake {

Stamp Stamp::Parse(std::string_view text) {
    Stamp stamp;
    std::istringstream stream{std::string(text)};
    std::string path;
    uint64_t hash = 0;
    for (std::string kind; stream >> kind;) {
        // An entry counts only if all its parts could be read. A failed read also ends the loop,
        // so whatever follows is ignored.
        if (kind == "in" && stream >> std::quoted(path) >> hash) stamp.inputs[path] = hash;
        if (kind == "out" && stream >> std::quoted(path)) stamp.outputs.insert(path);
        if (kind == "version") stream >> stamp.version;
    }
    return stamp;
}

std::string Stamp::Text() const {
    std::ostringstream stream;
    for (const auto& [path, hash] : inputs) stream << "in " << std::quoted(path) << ' ' << hash << '\n';
    for (const std::string& path : outputs) stream << "out " << std::quoted(path) << '\n';
    // Last, so that a stamp that was cut short is out of date.
    stream << "version " << version << '\n';
    return stream.str();
}

}  // namespace bake
