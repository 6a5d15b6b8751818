#pragma once

#include <string>

// The shells' own texts beside the commands: the status line, and what a
// save says.

inline constexpr const char* kStatusLineText = "F1=Help, F10=About";

inline constexpr const char* kSavePageCaption = "Save page as";
inline constexpr const char* kSaveTraceCaption = "Save trace as";
inline constexpr const char* kNotSavedCaption = "Not saved";

// "Cannot save PATH: REASON"
inline std::string saveFailureText(const std::string& path, const std::string& reason)
{
    return "Cannot save " + path + ": " + reason;
}
