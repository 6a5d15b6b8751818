// Must not compile: every call of formatText is checked against its format,
// so a whole number's conversion handed a level in dBm is refused. The
// format_checked test compiles this file and expects that complaint.
#include "page_text.h"

std::string levelWithTheWrongConversion(double levelDbm)
{
    return formatText("%d dBm", levelDbm);
}
