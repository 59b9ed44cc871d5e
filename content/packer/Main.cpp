// quorvane-pack: builds the loadable package from the authored content.
//   quorvane-pack --content <content folder> --out <package folder>
#include "PackSteps.h"

#include <exception>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    Pack::PackContext context;
    // Arguments are taken in pairs, and the bound i + 1 < argc keeps argv[i + 1] a real value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--content")
            context.contentDir = argv[i + 1];
        else if (option == "--out")
            context.packageDir = argv[i + 1];
    }
    // Five is the program name plus two option and value pairs. An unknown or repeated option
    // leaves one path empty, so it also ends here.
    if (context.contentDir.empty() || context.packageDir.empty() || argc != 5) {
        std::cerr << "usage: quorvane-pack --content <content folder> --out <package folder>\n";
        return 2;
    }
    try {
        // The first exception ends the run, so later steps never work on a failed step's output.
        for (const Pack::PackStep& step : Pack::PackSteps())
            step.run(context);
    } catch (const std::exception& e) {
        std::cerr << "quorvane-pack: error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
