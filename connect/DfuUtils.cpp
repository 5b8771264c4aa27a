/*
 * Turns user text into vendor and product ID pairs and pairs into DFU filter lines:
 * ParseVidPidList splits at commas, ParseVidPid splits each item at a colon, and ParseNumber reads
 * each side, while FormatDfuFilterList joins one FormatDfuFilter line per pair. The trimming and
 * wide-to-narrow helpers stand apart from that path.
 */
#include "connect/DfuUtils.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

std::string WideToNarrow(const std::u32string& text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (char32_t unit : text) {
        // Keeps only the low 8 bits of each code point, so U+00E9 gives byte 0xE9 and U+0141 gives
        // 0x41; text below U+0100 comes through unchanged.
        narrow.push_back(static_cast<char>(unit & 0xFF));
    }
    return narrow;
}

std::string TrimLeft(const std::string& text)
{
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) {
        ++start;
    }
    return text.substr(start);
}

std::string TrimRight(const std::string& text)
{
    size_t end = text.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    return text.substr(0, end);
}

std::string Trim(const std::string& text)
{
    return TrimLeft(TrimRight(text));
}

bool ParseNumber(const std::string& text, uint32_t& value)
{
    const bool hex = text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hex ? text.substr(2) : text;
    // strtoul accepts signs and leading blanks; an ID is a plain unsigned number.
    if (digits.empty() || !std::isxdigit(static_cast<unsigned char>(digits[0]))) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(digits.c_str(), &end, hex ? 16 : 10);
    // Parsing into 64 bits lets "0x100000000" be refused here rather than wrapped; *end must be
    // the terminator, so "12x" fails, and "0x1A" reads as 26.
    if (errno != 0 || end == digits.c_str() || *end != '\0' || parsed > 0xFFFFFFFFull) {
        return false;
    }
    value = static_cast<uint32_t>(parsed);
    return true;
}

bool ParseVidPid(const std::string& item, VidPid& pair)
{
    const size_t colon = item.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    // find takes the first colon, so "1:2:3" leaves "2:3" for the second side, which ParseNumber
    // refuses.
    return ParseNumber(item.substr(0, colon), pair.first) && ParseNumber(item.substr(colon + 1), pair.second);
}

bool ParseVidPidList(const std::string& text, std::vector<VidPid>& pairs)
{
    pairs.clear();
    if (text.empty()) {
        return false;
    }
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        VidPid pair;
        // The last item runs to the end of the text; an empty item, as in "1:2," or "1:2,,3:4",
        // fails, and pairs keeps only the items before it.
        if (!ParseVidPid(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), pair)) {
            return false;
        }
        pairs.push_back(pair);
        if (comma == std::string::npos) {
            return true;
        }
        start = comma + 1;
    }
}

std::string FormatDfuFilter(const VidPid& pair)
{
    char line[64];
    // %04X pads to at least four digits: 0x12345 prints as "0x12345", still far below the 64-byte
    // buffer.
    std::snprintf(line, sizeof(line), "VID=0x%04X,PID=0x%04X\n", pair.first, pair.second);
    return line;
}

std::string FormatDfuFilterList(const std::vector<VidPid>& pairs)
{
    std::string filter;
    for (const VidPid& pair : pairs) {
        filter += FormatDfuFilter(pair);
    }
    return filter;
}
