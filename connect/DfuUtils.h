#pragma once

// Small text helpers of the DFU path: wide-to-narrow conversion, trimming, and
// the parsing and formatting of vendor and product IDs and of the DFU
// library's device filter ("VID=0x152A,PID=0x875E\n" per unit kind).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using VidPid = std::pair<uint32_t, uint32_t>;

std::string WideToNarrow(const std::u32string& text);
std::string TrimLeft(const std::string& text);
std::string TrimRight(const std::string& text);
std::string Trim(const std::string& text);
// Hexadecimal after "0x", decimal otherwise; false when the unsigned conversion fails.
bool ParseNumber(const std::string& text, uint32_t& value);
// "vid:pid", both sides as ParseNumber reads them.
bool ParseVidPid(const std::string& item, VidPid& pair);
// Items separated by ','; false at the first failing item or for an empty text.
bool ParseVidPidList(const std::string& text, std::vector<VidPid>& pairs);
std::string FormatDfuFilter(const VidPid& pair);
std::string FormatDfuFilterList(const std::vector<VidPid>& pairs);
