#pragma once
// The one fatal error of every program: the exact console text and the
// exit status that ends the run. Core code throws it; main() prints the
// text and returns the status.

#include <string>

struct Chyba {
    std::string zprava;
    int status = 0;
};
