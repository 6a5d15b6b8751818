#pragma once

#include <string>

// The text of a PDF's objects as a reader finds them: the file with the
// inflated content of each compressed object stream (/Type /ObjStm)
// appended. cairo 1.18 (Debian 13) keeps the pages and the document's
// information in such streams; cairo 1.16 (Debian 12) writes them plain.
// An object stream that does not inflate is left out, so that what the
// tests look for is missing.
std::string pdfObjectText(const std::string& pdf);
