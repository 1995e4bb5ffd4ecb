// doctest, taught to print wide texts and lists.
#pragma once

#include "hostapi/win32.h"

#include <doctest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace doctest {

template <>
struct StringMaker<std::wstring> {
    static String convert(const std::wstring& text)
    {
        std::string utf8(text.size() * 3 + 1, '\0');
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), static_cast<int>(utf8.size()), nullptr,
                            nullptr);
        return utf8.c_str();
    }
};

template <class T>
struct StringMaker<std::vector<T>> {
    static String convert(const std::vector<T>& items)
    {
        constexpr size_t kMostShown = 64;
        String text = "[";
        for (size_t i = 0; i < std::min(items.size(), kMostShown); ++i)
            text += String(i ? ", " : "") + toString(items[i]);
        if (items.size() > kMostShown)
            text += String(", ... of ") + toString(items.size());
        return text + "]";
    }
};

}  // namespace doctest
