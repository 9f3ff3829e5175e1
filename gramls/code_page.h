#pragma once
// The editor speaks UTF-8, the grammar is code page 1250: both directions
// through iconv. Into code page 1250 every line end (LF, CR LF or CR alone,
// as the protocol counts them) becomes CR LF, the form the grammar is saved
// in, and a character the code page cannot hold is kept as one "?" for each
// UTF-16 code unit it takes, so that a byte of the stored text is always one
// position of the protocol.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A character the code page cannot hold, where it stands in the converted
// text.
struct CiziZnak {
    size_t pozice = 0;  // its first placeholder byte
    size_t delka = 1;   // its UTF-16 code units, its placeholder bytes
    std::string utf8;   // the character itself
};

// Appends `utf8` converted to `vystup`; the characters it cannot convert are
// appended to `cizi`, their positions counted in `vystup`.
void preved_do_1250(std::string_view utf8, std::string& vystup, std::vector<CiziZnak>& cizi);

// `text` of code page 1250 as UTF-8; a byte the code page leaves undefined
// becomes U+FFFD.
std::string preved_do_utf8(std::string_view text);
