#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One picture offered in several formats. Each format's bytes are made when
// they are first asked for and then kept, so a format nobody pastes costs
// nothing and one pasted twice is made once.
class LazyPicture {
public:
    struct Format {
        std::string mimeType;
        std::function<std::string()> make;
    };

    explicit LazyPicture(std::vector<Format> formats);

    std::size_t formatCount() const { return formats_.size(); }
    const std::string& mimeType(std::size_t format) const { return formats_[format].mimeType; }

    // The bytes of one format, made on the first request.
    const std::string& bytes(std::size_t format);

private:
    std::vector<Format> formats_;
    std::vector<std::optional<std::string>> made_;
};
