/*
 * Walks a JSON value one dotted step at a time, so that a script can name any value in a dump and
 * compare it; the pointer handed back aims into the caller's tree and lives only as long as that
 * tree.
 */
#include "app/driver/JsonPath.h"

#include "app/driver/DriverCommand.h"

namespace catline::driver {

const Json* FindPath(const Json& root, std::string_view path, std::string& missing) {
    const Json* node = &root;
    std::string walked;
    while (!path.empty()) {
        const size_t dot = path.find('.');
        const std::string_view step = path.substr(0, dot);
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        walked += walked.empty() ? std::string(step) : "." + std::string(step);
        const Json* next = nullptr;
        if (node->is_object()) {
            const auto it = node->find(std::string(step));
            if (it != node->end()) next = &*it;
        } else if (node->is_array()) {
            const std::optional<int64_t> index = ReadInt(step);
            if (index && *index >= 0 && static_cast<size_t>(*index) < node->size()) {
                next = &(*node)[static_cast<size_t>(*index)];
            }
        }
        // Reached for an unknown name, a position that is no number or out of range, and a step
        // below a plain value. With three elements in `a`, "a.7.b" reports "a.7".
        if (!next) {
            missing = walked;
            return nullptr;
        }
        node = next;
    }
    return node;
}

bool SameValue(const Json& a, const Json& b) {
    // A number against a non-number falls through to the exact test, so 20 and "20" differ.
    if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
    return a == b;
}

}  // namespace catline::driver
