#include "pdf_objects.h"

#include <zlib.h>

namespace {

// The whole zlib stream at the start of data, or nothing if it is broken.
std::string inflated(const std::string& data)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::string();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string text;
    char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? text : std::string();
}

}  // namespace

std::string pdfObjectText(const std::string& pdf)
{
    std::string text = pdf;
    for (std::size_t type = pdf.find("/ObjStm"); type != std::string::npos;
         type = pdf.find("/ObjStm", type + 1)) {
        // The stream's dictionary holds no nested one; its data starts after
        // the end of the line "stream" and zlib stops at its own end.
        const std::size_t open = pdf.rfind("<<", type);
        const std::size_t close = pdf.find(">>", type);
        const std::size_t keyword = pdf.find("stream", close);
        if (open == std::string::npos || keyword == std::string::npos ||
            pdf.substr(open, close - open).find("/FlateDecode") == std::string::npos)
            continue;
        std::size_t start = keyword + 6;
        if (start < pdf.size() && pdf[start] == '\r')
            ++start;
        if (start < pdf.size() && pdf[start] == '\n')
            ++start;
        text += '\n';
        text += inflated(pdf.substr(start));
    }
    return text;
}
