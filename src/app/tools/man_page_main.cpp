// Prints the man page, made from the command line's option table, for the
// build to install as orvane.1.
#include "picture_format.h"
#include "usage_text.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: orvane_man_page VERSION OUTPUT\n";
        return 2;
    }
    std::ofstream(argv[2], std::ios::binary) << manPage(argv[1], pictureExtensions());
    return std::ofstream(argv[2], std::ios::app) ? 0 : 1;
}
