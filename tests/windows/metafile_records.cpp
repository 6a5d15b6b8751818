/*
 * Turns an enhanced metafile into plain lists and totals that tests can compare. GDI's enumeration
 * hands each record to a callback, which picks out texts, fonts, rectangles and line work and adds
 * them to one MetafileRecords passed through the LPARAM. Drawing records it recognises also feed a
 * shared running maximum of coordinates. Counting traces is a separate step over the collected
 * vertex counts.
 */
#include "metafile_records.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>

namespace {

// Converts in two calls: the first only measures the UTF-8 size, the second fills the string. The
// length is explicit, so the text needs no terminator; zero returns early because the API rejects
// it.
std::string utf8Of(const wchar_t* text, int length)
{
    if (length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, converted.data(), size, nullptr, nullptr);
    return converted;
}

void notePlace(MetafileRecords& records, long long x, long long y)
{
    // Signs are dropped, so (-300, 120) raises a maximum of 200 to 300.
    records.largestCoordinate = std::max({records.largestCoordinate, std::llabs(x), std::llabs(y)});
}

// A template because the 16-bit and 32-bit polyline records store different point types.
template <typename Point>
void notePolyline(MetafileRecords& records, const Point* points, DWORD count)
{
    records.polylinePointCounts.push_back(count);
    for (DWORD i = 0; i < count; ++i)
        notePlace(records, points[i].x, points[i].y);
}

int CALLBACK readRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    auto& records = *reinterpret_cast<MetafileRecords*>(data);
    const auto* bytes = reinterpret_cast<const BYTE*>(record);
    switch (record->iType) {
    case EMR_EXTTEXTOUTW: {
        const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        // The offset counts from the start of the record, not from emrtext.
        const auto* characters = reinterpret_cast<const wchar_t*>(bytes + text->emrtext.offString);
        const POINTL at = text->emrtext.ptlReference;
        records.texts.push_back(
            {utf8Of(characters, static_cast<int>(text->emrtext.nChars)), at.x, at.y});
        notePlace(records, at.x, at.y);
        break;
    }
    case EMR_EXTCREATEFONTINDIRECTW: {
        const LOGFONTW& font =
            reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record)->elfw.elfLogFont;
        // The search for the terminator stops at LF_FACESIZE, the size of the array.
        records.fonts.push_back(
            {utf8Of(font.lfFaceName, static_cast<int>(wcsnlen(font.lfFaceName, LF_FACESIZE))),
             font.lfPitchAndFamily, font.lfWeight});
        break;
    }
    case EMR_RECTANGLE: {
        const RECTL& box = reinterpret_cast<const EMRRECTANGLE*>(record)->rclBox;
        ++records.rectangleCount;
        notePlace(records, box.left, box.top);
        notePlace(records, box.right, box.bottom);
        break;
    }
    case EMR_POLYLINE16: {
        const auto* polyline = reinterpret_cast<const EMRPOLYLINE16*>(record);
        notePolyline(records, polyline->apts, polyline->cpts);
        break;
    }
    case EMR_POLYLINE: {
        const auto* polyline = reinterpret_cast<const EMRPOLYLINE*>(record);
        notePolyline(records, polyline->aptl, polyline->cptl);
        break;
    }
    // Both records share one layout in the Windows headers, so one cast serves them.
    case EMR_MOVETOEX:
    case EMR_LINETO: {
        const POINTL& end = reinterpret_cast<const EMRLINETO*>(record)->ptl;
        notePlace(records, end.x, end.y);
        break;
    }
    case EMR_SETPIXELV: {
        const POINTL& pixel = reinterpret_cast<const EMRSETPIXELV*>(record)->ptlPixel;
        notePlace(records, pixel.x, pixel.y);
        break;
    }
    default:
        break;
    }
    return 1;  // go on with the next record
}

}  // namespace

MetafileRecords readMetafileRecords(HENHMETAFILE metafile)
{
    MetafileRecords records;
    // With no device context the records are enumerated without being drawn, and no frame
    // rectangle is needed. The handle stays the caller's to delete.
    EnumEnhMetaFile(nullptr, metafile, readRecord, &records, nullptr);
    return records;
}

int tracePolylineCount(const MetafileRecords& records)
{
    // The bound is inclusive: counts of 5, 799 and 800 give 1.
    return static_cast<int>(
        std::count_if(records.polylinePointCounts.begin(), records.polylinePointCounts.end(),
                      [](std::size_t count) { return count >= kTracePolylineMinimumPoints; }));
}
