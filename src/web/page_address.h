#pragma once

#include "command_line.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// One part of a page's address, `name` or `name=value`, percent-decoded.
struct AddressPart {
    std::string name;
    std::optional<std::string> value;
};

// The address's parts as the command line's options of the same names
// (`amplitude=3.16` is `--amplitude=3.16`), read by the command line's own
// parser, with its messages. Only the options that set what the page shows
// belong in an address: the parameters, --auto-scale, --dynamic, --seed.
std::variant<CommandLine, UsageError> parseAddress(const std::vector<AddressPart>& parts);

// The query (without '?') that gives `parameters` and `seed` again: each
// parameter that is not its start value, in the fewest decimals that give
// the same number back (or, where no number in the option's unit converts
// to it, the nearest one), then the flags that are on, then the seed.
std::string addressQuery(const ModelParameters& parameters, std::optional<unsigned> seed);
