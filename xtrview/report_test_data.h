#pragma once
// Report files for the tests: one realistic report, and a builder that
// scrambles by the written-out formulas, independent of the writer, so
// that it can also make files the writer never would.

#include "report_format.h"
#include "report_writer.h"

#include <optional>
#include <string>

// Version 1.5 without cheat, written on 5.3.1999 at 14:07, serial 258,
// key 167, the sentence "Ahoj, Drmole!" and a two-line settings text.
Zprava priklad_zpravy();

// The console text that the example prints, CR LF line ends included.
std::string vystup_prikladu();

// The example with texts that hold escape sequences and Czech letters.
Zprava zprava_s_ridicimi_znaky();

// The example's console text with its sentence and settings replaced by
// `veta` and `nastaveni` (as they are printed).
std::string vystup_s_texty(const std::string& veta, const std::string& nastaveni);

// A report file built byte by byte. `veta` is taken as it stands (add the
// terminator yourself); without `kontrolni_bajt` the right one is computed.
std::string sestav_rucne(uint8_t klic, const InfoBlok& info, const std::string& veta,
                         const std::string& nastaveni,
                         std::optional<uint8_t> kontrolni_bajt = std::nullopt);
