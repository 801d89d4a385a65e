#pragma once

#include <switch.h>

#include <algorithm>
#include <vector>

/// The position of the first element equal to `element`, or the end of the list.
template <typename T>
auto findIT(const std::vector<T>& vecOfElements, const T& element) {
    return std::ranges::find(vecOfElements, element);
}

/// The index of the first element equal to `element`; also 0 when there is none.
template <typename T>
s32 findInVector(const std::vector<T>& vecOfElements, const T& element) {
    const auto found = findIT(vecOfElements, element);
    return found != vecOfElements.end() ? static_cast<s32>(found - vecOfElements.begin()) : 0;
}
