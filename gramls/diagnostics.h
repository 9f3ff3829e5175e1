#pragma once
// The diagnostics of an open grammar, as the protocol carries them:
// exactly gramlint's findings on the text as it would be saved, in its
// order, then one for each character that code page 1250 cannot hold.

#include "document.h"

#include <nlohmann/json.hpp>

#include <string>

// A position and a range of the protocol.
nlohmann::json jako_json(Pozice pozice);
nlohmann::json rozsah(Pozice od, Pozice po);

// The diagnostics of `dokument` opened as `uri`; gramlint's findings about
// the whole file name it by the path that a "file:" URI holds.
nlohmann::json najdi_diagnostiky(const Dokument& dokument, const std::string& uri);
