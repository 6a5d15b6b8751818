#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// One picture offered in several formats. A format's bytes are made each
// time they are asked for and handed over, never kept: the offer holds
// only what its formats make them from (on GTK each drawing, deflated), so
// a pasted picture takes no more memory than one on offer.
class PictureOffer {
public:
    struct Format {
        std::string mimeType;
        std::function<std::string()> make;
    };

    explicit PictureOffer(std::vector<Format> formats);

    std::size_t formatCount() const { return formats_.size(); }
    const std::string& mimeType(std::size_t format) const { return formats_[format].mimeType; }

    // The bytes of one format, made for this request.
    std::string bytes(std::size_t format) const;

private:
    std::vector<Format> formats_;
};
