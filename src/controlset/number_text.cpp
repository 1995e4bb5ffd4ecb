// Checks of typed numbers and ranges of numbers.
#include "controlset/number_text.h"

#include "common/text.h"

#include <algorithm>

void KeepFirstWord(char* text)
{
    TrimLeadingBlanks(text);
    text[std::strcspn(text, " ")] = 0;
}

bool IsAllDigits(const char* text)
{
    return text[std::strspn(text, "0123456789")] == 0;
}

bool IsNumberRange(const char* text)
{
    const char* dash = std::strchr(text, '-');
    if (!dash)
        return IsAllDigits(text);
    if (dash == text || std::strchr(dash + 1, '-'))
        return false;

    constexpr size_t kLongestNumber = 33;
    TextBuffer<char, kLongestNumber + 1> first;
    TextBuffer<char, kLongestNumber + 1> last;
    std::copy_n(text, std::min<size_t>(dash - text, kLongestNumber), first.text);
    CopyText(last, dash + 1);
    KeepFirstWord(first.text);
    return IsAllDigits(first) && IsAllDigits(last);
}
