// Comparing names that no locale may have a say in. Plain C++.
#pragma once

#include <algorithm>
#include <cstring>
#include <span>

// Folds the ASCII letters only.
inline bool SameIgnoringCase(const char* a, const char* b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(std::span(a, std::strlen(a)), std::span(b, std::strlen(b)), {}, lower, lower);
}
