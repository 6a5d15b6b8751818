/*
 * Version strings; the title repeats the version, so change both together.
 */
#pragma once

inline constexpr const char* kVersionText = "v2023.02.09";
inline constexpr const char* kWindowTitle = "Orvane - v2023.02.09";
