#pragma once
// What gramconv prints on the console before its work, for the tests that
// compare its console bytes.

#include <string>

inline const std::string uvod_gramconvu =
    "\r  ----------------------------------------------------------------------------\r\n"
    "  |  Prevadec gramatiky (inteligence) Drmolu z textove do binarni podoby  |\r\n"
    "  ----------------------------------------------------------------------------\r\n"
    "  (c) Drmoli dilna, sireni volne\r\n"
    "\r\n"
    "Prevadim...\r\n";
