// A hash map that iterates in insertion order, for tables whose order decides anything.
// Erasing is linear, and inserting or erasing moves the values: hold them by pointer where others refer to them.
// Iterators give read-only pairs; `iterator.value()` is the mutable value.
#pragma once

#include <tsl/ordered_map.h>

namespace OstrelKethra {

template <typename Key, typename Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

}  // namespace OstrelKethra
